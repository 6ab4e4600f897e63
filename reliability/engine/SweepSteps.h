#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "ChunkLists.h"
#include "Frontier.h"
#include "StateShards.h"
#include "SweepErrors.h"
#include "SweepPlan.h"
#include "SweepState.h"
#include "SweepTeam.h"

// One step of a frontier sweep, shared by its engines (SweepEngine.h over a dual,
// PartitionEngine.h over a network's own links): every state of a step moved into the next
// step's table, on one thread or on a team's.
//
// A table that may hold WideStepStates states or more (twice its last one's) comes in
// StepShards shards. Its states are then moved ShardsAPass shards at a time, in two passes: the
// threads first find where a run of them goes each (their successors' keys), listed by the shard
// each successor lands in; then each thread lands the values in its own shards, from the lists,
// in the states' order, and the first also takes the ends in that order. Every sum is so added
// up in the same order whatever the number of threads: the results are the same bit for bit.
// Once moved, the shards give back their memory while the next table grows. Landing a shard's
// moves together keeps its part of the table in the cache, which pays on one thread too.
// A narrow step (fewer than WideStepStates states: the 6 x 10,000 strip's few hundred) stays on
// the caller's thread.
inline constexpr std::size_t WideStepStates = std::size_t{1} << 17;
inline constexpr int StepShards = 64;
inline constexpr int ShardsAPass = 8;
inline constexpr std::size_t LandingsAhead = 8;

// Where one state goes at a step: up to two successors, each a key in the next table and a tag
// for the evaluator, and up to two ends (tags alone: the state's values leave the sweep there),
// each in the order given.
struct Moves {
    Key key[2];
    std::uint8_t tag[2], end[2];
    std::uint8_t on = 0, ends = 0;
    void To(Key successor, int what) {
        key[on] = successor;
        tag[on++] = static_cast<std::uint8_t>(what);
    }
    void End(int what) { end[ends++] = static_cast<std::uint8_t>(what); }
};

// The moves found in a group of a table's shards, between the two passes: by the thread that
// found them, and for successors, by the shard they land in. Kept from step to step.
struct MoveLists {
    struct Landing {
        Key key;
        std::uint32_t index;  // the state's, in its shard
        std::uint16_t from;   // its shard
        std::uint8_t tag;
    };
    struct Ending {
        std::uint32_t index;
        std::uint16_t from;
        std::uint8_t tag;
    };
    std::vector<ChunkLists<Landing>> landings;  // [finder], a list for each shard landed in
    std::vector<ChunkLists<Ending>> endings;    // [finder], one list
    double Bytes() const {
        double bytes = 0;
        for (const auto& lists : landings) bytes += lists.Bytes();
        for (const auto& lists : endings) bytes += lists.Bytes();
        return bytes;
    }
};

// Lands one state's values into a successor's, or ends them (into null), by `apply`: values kept
// packed are worked on unpacked. One for each thread that lands.
template <class T, class Apply>
class Lander {
  public:
    using Stored = typename StateShards<T>::Stored;
    Lander(const StateShards<T>& from, const StateShards<T>& to, Apply& apply)
        : from_(from), to_(to), apply_(apply), source_(from.Width()), target_(from.Width()) {}
    void operator()(int tag, const Stored* values, Stored* into) {
        if constexpr (std::is_same_v<Stored, T>) {
            apply_(tag, values, into);
        } else {
            from_.Load(values, source_.data());
            if (!into) return apply_(tag, source_.data(), nullptr);
            to_.Load(into, target_.data());
            apply_(tag, source_.data(), target_.data());
            to_.Store(target_.data(), into);
        }
    }

  private:
    const StateShards<T>& from_;
    const StateShards<T>& to_;
    Apply& apply_;
    std::vector<T> source_, target_;
};

// A narrow step's states moved in one pass on the caller's thread, each state's successors as it
// is met: the lists between two passes would cost more than they save at this size. Every target
// and the ends still take their values in the states' order, as RunStep's two passes add them,
// so the sums are the same bit for bit.
template <class T, class MovesOf, class Apply>
void NarrowStep(StateShards<T>& from, StateShards<T>& to, MovesOf&& movesOf, Apply&& apply) {
    Lander<T, std::remove_reference_t<Apply>> land(from, to, apply);
    for (std::size_t index = 0; index < from.Size(0); ++index) {
        Moves moves;
        movesOf(from.KeyAt(0, index), moves);
        for (int k = 0; k < moves.on; ++k)
            land(moves.tag[k], from.ValuesAt(0, index), to.Values(0, moves.key[k]));
        for (int k = 0; k < moves.ends; ++k) land(moves.end[k], from.ValuesAt(0, index), nullptr);
    }
}

// Moves every state of `from` into `to`, emptied first: movesOf(key, moves) says where a state
// goes; apply(tag, values, target) moves its values into a successor's, or ends them (target
// null). apply is called on several threads at once for different targets, and for ends on one
// thread at a time. after() runs on the caller's thread once each group of from's shards is done
// (and their memory given back): the place for a stop, the clock and the budget.
template <class T, class MovesOf, class Apply, class After>
void RunStep(StateShards<T>& from, StateShards<T>& to, SweepTeam& team, MoveLists& lists,
             const SweepControls& controls, MovesOf&& movesOf, Apply&& apply, After&& after) {
    // A table in one shard stays narrow: each state has at most two successors.
    const std::size_t wideStates = controls.wideStates ? controls.wideStates : WideStepStates;
    if (from.Shards() > 1) from.Seal();  // a narrow table keeps its slots for its next turn
    to.Reset(2 * from.Size() >= wideStates ? StepShards : 1);
    const int threads = from.Size() >= wideStates ? team.Ready() : 1;
    if (threads == 1 && from.Shards() == 1 && to.Shards() == 1) {
        NarrowStep(from, to, movesOf, apply);
        after();
        return;
    }
    const auto count = static_cast<std::size_t>(threads);
    lists.landings.resize(count);
    lists.endings.resize(count);
    for (auto& byShard : lists.landings) byShard.Reset(static_cast<std::size_t>(to.Shards()));
    for (auto& ends : lists.endings) ends.Reset(1);
    for (int group = 0; group < from.Shards(); group += ShardsAPass) {
        const int end = std::min(group + ShardsAPass, from.Shards());
        std::size_t size = 0;
        for (int at = group; at < end; ++at) size += from.Size(at);
        team.Run(threads, [&](int finder) {
            auto& landings = lists.landings[static_cast<std::size_t>(finder)];
            auto& endings = lists.endings[static_cast<std::size_t>(finder)];
            landings.Clear();
            endings.Clear();
            // The finder's run of the group's states, taken as one sequence.
            std::size_t skip = size * static_cast<std::size_t>(finder) / count,
                        left = size * static_cast<std::size_t>(finder + 1) / count - skip;
            for (int at = group; at < end && left > 0; ++at) {
                if (skip >= from.Size(at)) {
                    skip -= from.Size(at);
                    continue;
                }
                const std::size_t last = std::min(from.Size(at), skip + left);
                left -= last - skip;
                const auto shard = static_cast<std::uint16_t>(at);
                for (std::size_t index = skip; index < last; ++index) {
                    Moves moves;
                    movesOf(from.KeyAt(at, index), moves);
                    const auto state = static_cast<std::uint32_t>(index);
                    for (int k = 0; k < moves.on; ++k)
                        landings.Push(static_cast<std::size_t>(to.ShardOf(moves.key[k])),
                                      {moves.key[k], state, shard, moves.tag[k]});
                    for (int k = 0; k < moves.ends; ++k)
                        endings.Push(0, {state, shard, moves.end[k]});
                }
                skip = 0;
            }
        });
        team.Run(threads, [&](int owner) {
            Lander<T, std::remove_reference_t<Apply>> land(from, to, apply);
            for (int shard = owner; shard < to.Shards(); shard += threads)
                for (const auto& found : lists.landings)
                    found.ForEach(static_cast<std::size_t>(shard), [&](auto landings) {
                        for (std::size_t k = 0; k < landings.size(); ++k) {
                            // The slot a few moves on, fetched while this one lands.
                            if (k + LandingsAhead < landings.size())
                                to.Prefetch(shard, landings[k + LandingsAhead].key);
                            land(landings[k].tag,
                                 from.ValuesAt(landings[k].from, landings[k].index),
                                 to.Values(shard, landings[k].key));
                        }
                    });
            if (owner == 0)
                for (const auto& found : lists.endings)
                    found.ForEach(0, [&](auto endings) {
                        for (const auto& ending : endings)
                            land(ending.tag, from.ValuesAt(ending.from, ending.index), nullptr);
                    });
        });
        if (from.Shards() > 1)
            for (int at = group; at < end; ++at) from.Release(at);
        after();
    }
}

// A sweep past its budget as it goes (SweepTooLarge): the two steps' tables and the lists.
template <class T>
void CheckBytes(const SweepPlan& plan, const StateShards<T>& table, const StateShards<T>& next,
                const MoveLists& lists, std::size_t budget, std::size_t step) {
    const double bytes = table.Bytes() + next.Bytes() + lists.Bytes();
    if (bytes > static_cast<double>(budget))
        throw SweepTooLarge::Passed(plan.width, bytes, budget, step, plan.order.size());
}

// The first state's values, as the evaluator starts them (evaluator.Start(values)).
template <class T, class Evaluator>
void StartTable(StateShards<T>& table, Evaluator& evaluator) {
    std::vector<T> values(table.Width());
    evaluator.Start(values.data());
    table.Store(values.data(), table.Values(0, Key{0}));
}

// The values of the last table's one state (the empty frontier), or nothing where none is left.
template <class T>
std::vector<T> LastValues(const StateShards<T>& table) {
    if (table.Size() == 0) return {};
    std::vector<T> values(table.Width());
    table.Load(table.ValuesAt(0, 0), values.data());
    return values;
}

// The frame every sweep shares: the first state, the plan's steps in order, each one's states
// moved by RunStep with the stop, the clock and the budget checked between groups of shards, and
// the last state's values. step(index, at, frontier, run) readies the step's edge and calls
// run(movesOf, apply) once.
template <class T, class Evaluator, class Step>
std::vector<T> RunSweep(const SweepGraph& graph, const SweepPlan& plan, std::size_t width,
                        std::size_t budget, Evaluator& evaluator, const SweepControls& controls,
                        Step&& step) {
    const SweepClock clock(controls);
    Frontier frontier(graph, plan);
    StateShards<T> table(width), next(width);
    SweepTeam team(controls.threads);
    MoveLists lists;
    StartTable(table, evaluator);
    for (std::size_t index = 0; index < plan.order.size(); ++index) {
        clock.Check(index, plan.order.size());
        const Frontier::Step& at = frontier.Enter(index, MaxWidth, budget);
        step(index, at, frontier, [&](auto&& movesOf, auto&& apply) {
            RunStep(table, next, team, lists, controls, movesOf, apply, [&] {
                clock.Check();
                CheckBytes(plan, table, next, lists, budget, index);
            });
        });
        frontier.Leave();
        std::swap(table, next);
    }
    return LastValues(table);
}
