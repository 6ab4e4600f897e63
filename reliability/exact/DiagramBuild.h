#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include "Frontier.h"
#include "Limits.h"
#include "LinkDiagram.h"
#include "PartitionEngine.h"
#include "StateTable.h"
#include "SweepState.h"

// How many states' moves are found before their successors are numbered (BuildDiagram).
inline constexpr std::size_t StatesAhead = 8;

// What every diagram of a frontier sweep shares, apart from its moves: the edges taken in the
// plan's order, a level a step with a node for each state before it, found once by key, the
// budget (the diagram and the two passes' figures it will hold) checked at each step, the stop
// and the time between steps. moveOf(step, at, key, transit, next) says where a state goes at
// the step's edge, its link failing ([0]) and working ([1]): Transit::On with the next state's
// key, or an end. A state still on after the
// last step ends where `last` says; with none given, no state may be.
template <class MoveOf>
LinkDiagram BuildDiagram(const SweepGraph& graph, const SweepPlan& plan, int limit,
                         std::size_t budget, const SweepControls& controls, MoveOf&& moveOf,
                         std::optional<std::int32_t> last = std::nullopt) {
    const SweepClock clock(controls);
    // Refused at once where the plan's frontier passes what a key holds, not at that step.
    if (plan.width > limit) throw SweepTooLarge(plan.width, 0, budget);
    const std::size_t steps = plan.order.size();
    LinkDiagram diagram;
    diagram.order = plan.order;
    diagram.links = graph.edges.size();
    diagram.levels.resize(steps);
    auto table = std::make_unique<StateTable>(), next = std::make_unique<StateTable>();
    table->Index(Key{0});
    Frontier frontier(graph, plan);
    double bytes = 0;
    // What the levels still to come will hold, by the states met so far: each step's count
    // scaled by the non-crossing partitions of the frontiers ahead against its own (their sums
    // after each step), so that a diagram bound to pass its budget is refused early, not after
    // minutes.
    const std::vector<int> sizes = FrontierSizes(graph, plan);
    std::vector<double> ahead(steps + 1, 0);
    for (std::size_t step = steps; step-- > 0;)
        ahead[step] = ahead[step + 1] + (step + 1 < steps ? Catalan(sizes[step + 1]) : 0);
    const double nodeBytes = sizeof(LinkDiagram::Node) + 2 * sizeof(long double);
    double nodes = 0;
    for (std::size_t step = 0; step < steps; ++step) {
        clock.Check(step, steps);
        const Frontier::Step& at = frontier.Enter(step, limit, budget);
        diagram.width = std::max(diagram.width, at.size);
        next->Clear();
        auto& level = diagram.levels[step];
        level.resize(table->Size());
        // Each state's moves are found a few states ahead of numbering its successors, their
        // slots fetched meanwhile: the next level's table is far larger than the cache. The
        // successors are still numbered in the states' order.
        struct Found {
            Transit transit[2];
            Key key[2];
        };
        Found pending[StatesAhead];
        auto number = [&](std::size_t index) {
            const Found& found = pending[index % StatesAhead];
            std::int32_t children[2];
            for (int branch = 0; branch < 2; ++branch)
                children[branch] = found.transit[branch] == Transit::Apart    ? LinkDiagram::Apart
                                   : found.transit[branch] == Transit::Joined ? LinkDiagram::Joined
                                   : step + 1 < steps || !last
                                       ? static_cast<std::int32_t>(next->Index(found.key[branch]))
                                       : *last;
            level[index] = {children[0], children[1]};
        };
        const std::size_t states = table->Size();
        for (std::size_t index = 0; index < states; ++index) {
            Found& found = pending[index % StatesAhead];
            found.key[0] = found.key[1] = 0;
            moveOf(step, at, table->KeyAt(index), found.transit, found.key);
            for (int branch = 0; branch < 2; ++branch)
                if (found.transit[branch] == Transit::On) next->Prefetch(found.key[branch]);
            if (index + 1 >= StatesAhead) number(index + 1 - StatesAhead);
        }
        for (std::size_t index = states - std::min(states, StatesAhead - 1); index < states;
             ++index)
            number(index);
        frontier.Leave();
        bytes += static_cast<double>(level.size()) * nodeBytes;
        nodes += static_cast<double>(level.size());
        if (bytes + table->Bytes() + next->Bytes() > static_cast<double>(budget))
            throw SweepTooLarge::Passed(diagram.width, bytes + table->Bytes() + next->Bytes(),
                                        budget, step, steps);
        if (level.size() >= DiagramProjectionFrom) {
            const double more =
                static_cast<double>(level.size()) * ahead[step] / Catalan(sizes[step]);
            const double projected = bytes + more * nodeBytes;
            if (projected > DiagramProjectionSlack * static_cast<double>(budget))
                throw SweepTooLarge::Projected(plan.width, bytes, projected, budget, step, steps,
                                               clock.Seconds() * (nodes + more) / nodes);
        }
        std::swap(table, next);
    }
    if (!last && steps > 0 && table->Size() > 0)
        throw std::logic_error("a state outlived the last link");
    return diagram;
}
