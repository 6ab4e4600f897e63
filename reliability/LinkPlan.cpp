#include "LinkPlan.h"

#include <stdexcept>
#include <utility>

#include "LinkReduction.h"

SweepPlan PlanLinks(const SweepGraph& links) {
    SweepPlan plain = PlanSweep(links);
    if (plain.width <= 3) return plain;
    LinkReduction reduction;
    try {
        reduction = ReduceLinks(links);
    } catch (const std::invalid_argument&) {  // in pieces
        return plain;
    }
    // What each id made by a step stands for: its two parts, taken one after the other.
    const auto n = static_cast<std::size_t>(links.vertices);
    std::vector<std::pair<int, int>> parts(static_cast<std::size_t>(reduction.edges), {-1, -1});
    std::vector<std::vector<int>> hanging(n);  // by node: the spurs' ids that hang from it
    std::vector<std::pair<int, int>> ends;     // by id
    for (const auto& edge : links.edges) ends.push_back({edge.a, edge.b});
    auto other = [&](int id, int v) {
        const auto [a, b] = ends[static_cast<std::size_t>(id)];
        return a == v ? b : a;
    };
    for (const LinkReduction::Step& step : reduction.steps) {
        using Kind = LinkReduction::Step::Kind;
        if (step.kind == Kind::Leaf) {
            hanging[static_cast<std::size_t>(other(step.a, step.node))].push_back(step.a);
            continue;
        }
        parts.push_back({step.a, step.b});
        ends.push_back(step.kind == Kind::Parallel
                           ? ends[static_cast<std::size_t>(step.a)]
                           : std::pair{other(step.a, step.node), other(step.b, step.node)});
    }
    std::vector<int> roots;  // the core's edges in its plan's order, or the one node left
    for (const int k : PlanSweep(reduction.graph).order)
        roots.push_back(reduction.kept[static_cast<std::size_t>(k)]);
    std::vector<int> order;
    std::vector<char> seen(n, 0);
    std::vector<int> stack;  // ids still to spread, the next on top
    auto arrive = [&](int v) {
        if (seen[static_cast<std::size_t>(v)]) return;
        seen[static_cast<std::size_t>(v)] = 1;
        const auto& spurs = hanging[static_cast<std::size_t>(v)];
        stack.insert(stack.end(), spurs.rbegin(), spurs.rend());
    };
    auto spread = [&] {
        while (!stack.empty()) {
            const int id = stack.back();
            stack.pop_back();
            if (id < reduction.edges) {
                order.push_back(id);
                arrive(ends[static_cast<std::size_t>(id)].first);
                arrive(ends[static_cast<std::size_t>(id)].second);
            } else {
                const auto [a, b] = parts[static_cast<std::size_t>(id)];
                stack.push_back(b), stack.push_back(a);
            }
        }
    };
    if (roots.empty()) {  // everything reduced onto one node: its spurs are the whole network
        std::vector<char> gone(n, 0);
        for (const auto& step : reduction.steps)
            if (step.node >= 0) gone[static_cast<std::size_t>(step.node)] = 1;
        for (std::size_t v = 0; v < n; ++v)
            if (!gone[v]) {
                arrive(static_cast<int>(v)), spread();
                break;
            }
    }
    for (const int root : roots) stack.push_back(root), spread();
    if (order.size() != links.edges.size()) return plain;  // cannot happen: every id is spread
    SweepPlan spreadPlan = PlanInOrder(links, std::move(order));
    return spreadPlan.width < plain.width ? spreadPlan : plain;
}
