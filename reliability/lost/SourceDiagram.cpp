#include "SourceDiagram.h"

#include <algorithm>
#include <unordered_map>

#include "SourceMove.h"

using namespace source_move;

SourceDiagram BuildSourceDiagram(const SweepGraph& links, const SweepPlan& plan, int source,
                                 std::size_t budget, double perState,
                                 const SweepControls& controls) {
    const std::size_t steps = plan.order.size();
    const double stateBytes = SourceStateBytes + perState;
    if (plan.width > MaxMarkedWidth ||
        1.5 * plan.States() * stateBytes > 3 * static_cast<double>(budget))
        throw SweepTooLarge(plan.width, 1.5 * plan.States() * stateBytes, budget);
    SweepClock clock(controls);
    SourceDiagram diagram;
    diagram.source = source;
    diagram.vertices = links.vertices;
    diagram.order = plan.order;
    diagram.onLink.assign(static_cast<std::size_t>(links.vertices), 0);
    for (const auto& edge : links.edges)
        diagram.onLink[static_cast<std::size_t>(edge.a)] =
            diagram.onLink[static_cast<std::size_t>(edge.b)] = 1;
    Frontier frontier(links, plan);
    diagram.at.resize(steps);
    diagram.leavingNodes.resize(steps);
    diagram.sourceAt.assign(steps, -1);
    diagram.levels.resize(steps + 1);
    diagram.levels[0].keys = {0};
    std::vector<int> nodes;  // on the frontier, by position
    for (std::size_t s = 0; s < steps; ++s) {
        clock.Check(s, steps);
        const Frontier::Step& at = diagram.at[s] = frontier.Enter(s, MaxMarkedWidth, budget);
        for (std::size_t k = 0; k < at.entering.size(); ++k) {
            nodes.push_back(at.entering[k]);
            if (at.entering[k] == source) diagram.sourceAt[s] = at.before + static_cast<int>(k);
        }
        for (const int q : at.leaving)
            diagram.leavingNodes[s].push_back(nodes[static_cast<std::size_t>(q)]);
        for (const int q : at.leaving) nodes.erase(nodes.begin() + q);
        frontier.Leave();

        SourceDiagram::Level& here = diagram.levels[s];
        SourceDiagram::Level& there = diagram.levels[s + 1];
        const auto size = static_cast<std::size_t>(at.size);
        here.next.resize(2 * here.keys.size());
        here.to.resize(2 * here.keys.size() * size);
        std::unordered_map<Key, std::int32_t> index;
        for (std::size_t i = 0; i < here.keys.size(); ++i)
            for (const bool works : {false, true}) {
                const Moved moved = Move(here.keys[i], at, works, diagram.sourceAt[s]);
                auto [slot, fresh] =
                    index.try_emplace(moved.key, static_cast<std::int32_t>(there.keys.size()));
                if (fresh) {
                    there.keys.push_back(moved.key);
                    // Refused as soon as the states kept pass the budget, not after the step.
                    if (diagram.bytes + static_cast<double>(there.keys.size()) * stateBytes >
                        static_cast<double>(budget))
                        throw SweepTooLarge::Passed(plan.width, diagram.bytes, budget, s, steps);
                }
                here.next[2 * i + works] = slot->second;
                std::copy(moved.to, moved.to + size, here.to.begin() + (2 * i + works) * size);
            }
        diagram.bytes += static_cast<double>(there.keys.size()) * stateBytes +
                         static_cast<double>(here.to.size());
    }
    return diagram;
}
