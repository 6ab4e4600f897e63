/*
 * Grows the diagram level by level from a single empty state: each step, a link's or a group's,
 * takes every state both ways, failing and working, and equal successors share one number in the
 * next level. Link steps get their moves from Move; group steps keep the partition and only record
 * a failure as a bit. The levels store partition keys alone, while the groups down sit in `down`,
 * parallel to the current level's keys and dropped at the end. Bytes are summed on the way, so
 * that a sweep too large for the budget throws instead of running on.
 */
#include "SourceDiagram.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "GroupSlots.h"
#include "Limits.h"
#include "SourceMove.h"
#include "WideKey.h"

using namespace source_move;

SourceDiagram BuildSourceDiagram(const SweepGraph& links, const SweepPlan& plan, int source,
                                 std::size_t budget, double perState, const SweepControls& controls,
                                 const std::vector<std::vector<int>>& groups) {
    const std::size_t linkSteps = plan.order.size();
    const double stateBytes = SourceStateBytes + perState;
    // Half as much again as the plan's states is held against three times the budget, so this
    // refuses once States() * stateBytes passes twice the budget.
    if (plan.width > MaxMarkedWidth ||
        1.5 * plan.States() * stateBytes > 3 * static_cast<double>(budget))
        throw SweepTooLarge(plan.width, 1.5 * plan.States() * stateBytes, budget);
    const GroupSlots slots = PlanGroupSlots(plan, links.edges.size(), groups, MaxOpenGroups);
    std::size_t groupSteps = 0;
    for (const auto& opened : slots.opening) groupSteps += opened.size();
    // 3 links and 1 group make 4 steps and 5 levels, the last level holding only end states with
    // no moves.
    const std::size_t steps = linkSteps + groupSteps;
    SweepClock clock(controls);
    SourceDiagram diagram;
    diagram.source = source;
    diagram.vertices = links.vertices;
    diagram.onLink.assign(static_cast<std::size_t>(links.vertices), 0);
    for (const auto& edge : links.edges)
        diagram.onLink[static_cast<std::size_t>(edge.a)] =
            diagram.onLink[static_cast<std::size_t>(edge.b)] = 1;
    Frontier frontier(links, plan);
    diagram.order.reserve(steps);
    diagram.at.reserve(steps);
    diagram.leavingNodes.reserve(steps);
    diagram.sourceAt.reserve(steps);
    // Sized once, before any step: `step` keeps references to two neighbouring levels while it
    // fills them, and growing the vector would leave them dangling.
    diagram.levels.resize(steps + 1);
    diagram.levels[0].keys = {0};
    std::vector<std::uint64_t> down{0}, nextDown;  // by state of the level: its groups down
    std::vector<int> nodes;                        // on the frontier, by position
    // What the levels still to come will hold, by the states met so far: each level's count
    // scaled by the room of the levels ahead against its own (the non-crossing partitions of its
    // frontier times its open groups' states), so that a diagram bound to pass its budget is
    // refused early.
    std::vector<double> room;  // by level
    {
        const std::vector<int> sizes = FrontierSizes(links, plan);
        int open = 0;
        for (std::size_t s = 0; s < linkSteps; ++s) {
            // An opening group takes the previous link's frontier size, doubled for each group
            // already open: with 5 partitions and none open, two groups opening give rooms of 5
            // and 10, and the link after them its own partitions times 4.
            for (std::size_t g = 0; g < slots.opening[s].size(); ++g)
                room.push_back(std::ldexp(Catalan(s == 0 ? 0 : sizes[s - 1]), open++));
            room.push_back(std::ldexp(Catalan(sizes[s]), open));
            open -= std::popcount(slots.ending[s]);
        }
    }
    std::vector<double> ahead(steps + 1, 0);
    // Sums from the last step back, each level's own room included.
    for (std::size_t s = steps; s-- > 0;) ahead[s] = ahead[s + 1] + room[s];
    std::size_t level = 0;
    // One level: each state's two successors and where its pieces go.
    auto step = [&](const Frontier::Step& at, int element, auto&& moveOf) {
        clock.Check(level, steps);
        SourceDiagram::Level& here = diagram.levels[level];
        SourceDiagram::Level& there = diagram.levels[level + 1];
        const auto size = static_cast<std::size_t>(at.size);
        here.next.resize(2 * here.keys.size());
        here.to.resize(2 * here.keys.size() * size);
        nextDown.clear();
        // The states numbered by their keys: the partition's alone where no group fails (a
        // narrower table), else with the groups down beside it.
        auto number = [&](auto index, auto keyOf) {
            for (std::size_t i = 0; i < here.keys.size(); ++i)
                for (const bool works : {false, true}) {
                    // A fresh copy for each way, as moveOf edits it: a bit set when the group
                    // fails must not carry over to the working way.
                    std::uint64_t groupsDown = down[i];
                    const Moved moved = moveOf(here.keys[i], works, groupsDown);
                    // States are numbered by first arrival; a key met again keeps its earlier
                    // number and adds no state.
                    auto [slot, fresh] = index.try_emplace(
                        keyOf(moved.key, groupsDown), static_cast<std::int32_t>(there.keys.size()));
                    if (fresh) {
                        there.keys.push_back(moved.key);
                        nextDown.push_back(groupsDown);
                        // Refused as soon as the states kept pass the budget, not after the step.
                        if (diagram.bytes + static_cast<double>(there.keys.size()) * stateBytes >
                            static_cast<double>(budget))
                            throw SweepTooLarge::Passed(plan.width, diagram.bytes, budget, level,
                                                        steps);
                    }
                    here.next[2 * i + works] = slot->second;
                    // The layout To() reads: with size 3, state 2 working starts at (2 * 2 + 1) *
                    // 3 = 15.
                    std::copy(moved.to, moved.to + size, here.to.begin() + (2 * i + works) * size);
                }
        };
        if (groupSteps == 0)
            number(std::unordered_map<Key, std::int32_t>{},
                   [](Key key, std::uint64_t) { return key; });
        else
            number(std::unordered_map<WideKey, std::int32_t, WideKeyHash>{},
                   [](Key key, std::uint64_t down) { return WideKey{down} << 64 | key; });
        diagram.bytes += static_cast<double>(there.keys.size()) * stateBytes +
                         static_cast<double>(here.to.size());
        // Needs a step after this one, since the last level has no room entry to scale by. With
        // room 50 and 400 ahead, the new level's states are counted 8 times over.
        if (there.keys.size() >= DiagramProjectionFrom && level + 1 < steps) {
            const double projected = diagram.bytes + static_cast<double>(there.keys.size()) *
                                                         ahead[level + 1] / room[level + 1] *
                                                         stateBytes;
            if (projected > DiagramProjectionSlack * static_cast<double>(budget))
                throw SweepTooLarge::Projected(
                    plan.width, diagram.bytes, projected, budget, level, steps,
                    clock.Seconds() * projected / std::max(1.0, diagram.bytes));
        }
        diagram.order.push_back(element);
        down.swap(nextDown);
        ++level;
    };
    const int m = static_cast<int>(links.edges.size());
    for (std::size_t s = 0; s < linkSteps; ++s) {
        // Each group its first link opens: decided first, nothing else changing.
        for (const auto& [g, bit] : slots.opening[s]) {
            // No node enters or leaves, so each piece goes to itself and the key stays; the two
            // successors differ only in the group's bit.
            Frontier::Step& same = diagram.at.emplace_back();
            same.before = same.size = static_cast<int>(nodes.size());
            diagram.leavingNodes.emplace_back();
            diagram.sourceAt.push_back(-1);
            step(same, m + g, [&, bit = bit](Key key, bool works, std::uint64_t& groupsDown) {
                Moved moved;
                moved.key = key;
                for (int piece = 0; piece < same.size; ++piece) moved.to[piece] = piece;
                if (!works) groupsDown |= bit;
                return moved;
            });
        }
        const Frontier::Step& at =
            diagram.at.emplace_back(frontier.Enter(s, MaxMarkedWidth, budget));
        // A position on the frontier, entering nodes following those already there: 3 before and
        // the source entering second gives 4.
        int sourceAt = -1;
        for (std::size_t k = 0; k < at.entering.size(); ++k) {
            nodes.push_back(at.entering[k]);
            if (at.entering[k] == source) sourceAt = at.before + static_cast<int>(k);
        }
        diagram.sourceAt.push_back(sourceAt);
        std::vector<int>& leaving = diagram.leavingNodes.emplace_back();
        // The nodes are all read before the first erase shifts positions; the erases themselves
        // rely on at.leaving running from the highest position down.
        for (const int q : at.leaving) leaving.push_back(nodes[static_cast<std::size_t>(q)]);
        for (const int q : at.leaving) nodes.erase(nodes.begin() + q);
        frontier.Leave();
        const std::uint64_t of = slots.of[s], ending = slots.ending[s];
        if (of != 0) {
            SourceDiagram::Level& here = diagram.levels[level];
            here.linkDown.resize(down.size());
            // Read before the step runs, while `down` still matches this level's states and the
            // ending groups' bits are still set.
            for (std::size_t i = 0; i < down.size(); ++i) here.linkDown[i] = (down[i] & of) != 0;
        }
        step(at, plan.order[s], [&](Key key, bool works, std::uint64_t& groupsDown) {
            // Down with any of its groups; their slots freed after their last link.
            const bool up = works && (groupsDown & of) == 0;
            // Cleared only after `up` has used the bits, so a group's last link still feels its
            // failure. From then on, states that differed only in that group share a key and
            // become one.
            groupsDown &= ~ending;
            return Move(key, at, up, sourceAt);
        });
    }
    return diagram;
}
