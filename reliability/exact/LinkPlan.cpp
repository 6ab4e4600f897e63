#include "LinkPlan.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "Limits.h"
#include "LinkReduction.h"
#include "OrderBeam.h"
#include "OrderSearch.h"

namespace {

// Edges one at a time, from `start`: each the one next to the frontier that brings the fewest new
// vertices onto it less those it lets go (ties: the one whose ends have the fewest edges left).
// Irregular cores, where breadth-first layers are wide, often take a much narrower order so.
SweepPlan GreedyPlan(const SweepGraph& graph, int start) {
    const auto n = static_cast<std::size_t>(graph.vertices);
    std::vector<std::vector<int>> around(n);
    for (std::size_t e = 0; e < graph.edges.size(); ++e) {
        around[graph.edges[e].a].push_back(static_cast<int>(e));
        around[graph.edges[e].b].push_back(static_cast<int>(e));
    }
    std::vector<int> left(n);
    for (std::size_t v = 0; v < n; ++v) left[v] = static_cast<int>(around[v].size());
    std::vector<char> entered(n, 0), done(graph.edges.size(), 0);
    std::vector<int> candidates(around[static_cast<std::size_t>(start)]), order;
    std::vector<char> listed(graph.edges.size(), 0);
    for (const int e : candidates) listed[static_cast<std::size_t>(e)] = 1;
    while (order.size() < graph.edges.size()) {
        if (candidates.empty()) {  // another piece: its first edge
            for (std::size_t e = 0; e < graph.edges.size() && candidates.empty(); ++e)
                if (!done[e]) candidates.push_back(static_cast<int>(e)), listed[e] = 1;
        }
        std::size_t best = 0;
        auto score = [&](int e) {
            const auto& edge = graph.edges[static_cast<std::size_t>(e)];
            int grows = 0;
            for (const int v : {edge.a, edge.b})
                grows += (entered[static_cast<std::size_t>(v)] ? 0 : 1) -
                         (left[static_cast<std::size_t>(v)] == 1 ? 1 : 0);
            return std::pair(grows, left[edge.a] + left[edge.b]);
        };
        for (std::size_t k = 1; k < candidates.size(); ++k)
            if (score(candidates[k]) < score(candidates[best])) best = k;
        const int e = candidates[best];
        candidates[best] = candidates.back(), candidates.pop_back();
        done[static_cast<std::size_t>(e)] = 1, order.push_back(e);
        for (const int v : {graph.edges[static_cast<std::size_t>(e)].a,
                            graph.edges[static_cast<std::size_t>(e)].b}) {
            --left[static_cast<std::size_t>(v)];
            if (entered[static_cast<std::size_t>(v)]) continue;
            entered[static_cast<std::size_t>(v)] = 1;
            for (const int f : around[static_cast<std::size_t>(v)])
                if (!listed[static_cast<std::size_t>(f)])
                    listed[static_cast<std::size_t>(f)] = 1, candidates.push_back(f);
        }
    }
    return PlanInOrder(graph, std::move(order));
}

// The narrowest of the breadth-first plan and greedy ones from a few starts: the vertices of
// fewest edges, and the one farthest from the first.
SweepPlan PlanCore(const SweepGraph& core, const std::atomic<bool>* stop,
                   const OrderListener* heard) {
    SweepPlan best = PlanSweep(core);
    if (core.edges.empty() || core.edges.size() > MaxGreedyEdges) return best;
    std::vector<int> degree(static_cast<std::size_t>(core.vertices), 0);
    for (const auto& edge : core.edges) ++degree[edge.a], ++degree[edge.b];
    std::vector<int> starts(static_cast<std::size_t>(core.vertices));
    for (int v = 0; v < core.vertices; ++v) starts[static_cast<std::size_t>(v)] = v;
    std::stable_sort(starts.begin(), starts.end(), [&](int a, int b) {
        return degree[static_cast<std::size_t>(a)] < degree[static_cast<std::size_t>(b)];
    });
    starts.resize(std::min<std::size_t>(starts.size(), 8));
    for (const int start : starts) {
        SweepPlan greedy = GreedyPlan(core, start);
        if (greedy.width < best.width) best = std::move(greedy);
    }
    return SearchOrder(core, std::move(best), stop, heard);
}

// The search makes a core's plan costly, and the analysis plans a network's links and their
// reduction, which have one core: the last few searched cores' plans are kept (for every thread:
// a plan depends on its core alone).
SweepPlan PlanCoreOnce(const SweepGraph& core, const std::atomic<bool>* stop,
                       const OrderListener* heard) {
    static std::mutex mutex;
    static std::deque<std::pair<SweepGraph, SweepPlan>> kept;
    auto same = [&](const SweepGraph& other) {
        return other.vertices == core.vertices && other.edges.size() == core.edges.size() &&
               std::equal(other.edges.begin(), other.edges.end(), core.edges.begin(),
                          [](const SweepGraph::Edge& x, const SweepGraph::Edge& y) {
                              return x.a == y.a && x.b == y.b && x.width == y.width;
                          });
    };
    {
        const std::lock_guard lock(mutex);
        for (const auto& [graph, plan] : kept)
            if (same(graph)) return plan;
    }
    SweepPlan plan = PlanCore(core, stop, heard);
    if (stop && stop->load()) return plan;  // cut short: not the plan of this core
    const std::lock_guard lock(mutex);
    kept.emplace_back(core, plan);
    if (kept.size() > 4) kept.pop_front();
    return plan;
}

}  // namespace

SweepPlan SearchOrder(const SweepGraph& graph, SweepPlan best, const std::atomic<bool>* stop,
                      const OrderListener* heard) {
    if (best.width < OrderSearchFromWidth || graph.edges.size() > MaxGreedyEdges) return best;
    double cost = OrderCost(graph, best.order);
    const double size =
        static_cast<double>(graph.vertices) * static_cast<double>(graph.edges.size());
    auto beamFits = [&](std::size_t breadth) {
        const double work = static_cast<double>(breadth) * size;
        return work <= OrderBeamMostWork && (work <= OrderBeamWorkAState * std::exp(cost) ||
                                             (breadth <= OrderBeamAlways && work <= OrderBeamWork));
    };
    auto movesFor = [](double cost) {
        return static_cast<std::size_t>(std::clamp(std::exp(cost) * OrderSearchMovesAState,
                                                   static_cast<double>(OrderSearchMinMoves),
                                                   static_cast<double>(OrderSearchMaxMoves)));
    };
    // The most work it may take, counted as a beam's (a move is about a hundred of those): the
    // order's cost only falls, and with it what is allowed.
    constexpr double MoveWork = 100;
    double most = MoveWork * static_cast<double>(movesFor(cost)), done = 0;
    for (std::size_t breadth = OrderBeamFirst; breadth <= OrderBeamLast && beamFits(breadth);
         breadth *= 3)
        most += static_cast<double>(breadth) * size;
    auto tell = [&](double work) {
        if (heard && *heard) (*heard)(std::min(1.0, (done + work) / most));
    };
    for (std::size_t breadth = OrderBeamFirst; breadth <= OrderBeamLast && beamFits(breadth);
         breadth *= 3) {
        const double work = static_cast<double>(breadth) * size;
        SweepPlan beamed =
            BeamOrder(graph, breadth, stop, [&](std::size_t round, std::size_t rounds) {
                tell(work * static_cast<double>(round) / static_cast<double>(rounds));
            });
        if (stop && stop->load()) return best;
        done += work;
        if (const double beamCost = OrderCost(graph, beamed.order);
            beamed.width < best.width || (beamed.width == best.width && beamCost < cost))
            best = std::move(beamed), cost = beamCost;
    }
    return ImproveOrder(
        graph, std::move(best), movesFor(cost), stop,
        [&](std::size_t move, std::size_t) { tell(MoveWork * static_cast<double>(move)); });
}

SweepPlan PlanLinks(const SweepGraph& links, const std::atomic<bool>* stop,
                    const OrderListener* heard) {
    SweepPlan plain = PlanSweep(links);
    if (plain.width <= 3) return plain;
    LinkReduction reduction;
    try {
        reduction = ReduceLinks(links);
    } catch (const std::invalid_argument&) {  // in pieces
        return plain;
    }
    const auto n = static_cast<std::size_t>(links.vertices);
    // What each id made by a step stands for: its two parts, and the node between them (a
    // series'); a bundle's parts run between the same two nodes.
    struct Part {
        int a = -1, b = -1, node = -1;
    };
    std::vector<Part> parts(static_cast<std::size_t>(reduction.edges));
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
        const bool series = step.kind == Kind::Series;
        parts.push_back({step.a, step.b, series ? step.node : -1});
        ends.push_back(series ? std::pair{other(step.a, step.node), other(step.b, step.node)}
                              : ends[static_cast<std::size_t>(step.a)]);
    }
    std::vector<int> roots;  // the core's edges in its plan's order, or the one node left
    for (const int k : PlanCoreOnce(reduction.graph, stop, heard).order)
        roots.push_back(reduction.kept[static_cast<std::size_t>(k)]);
    std::vector<int> order;
    std::vector<char> seen(n, 0);
    // Ids still to spread, the next on top, each from the end it starts at: a chain is taken
    // from one end to the other, so that one of its nodes at a time is on the frontier.
    std::vector<std::pair<int, int>> stack;
    auto arrive = [&](int v) {
        if (seen[static_cast<std::size_t>(v)]) return;
        seen[static_cast<std::size_t>(v)] = 1;
        const auto& spurs = hanging[static_cast<std::size_t>(v)];
        for (auto spur = spurs.rbegin(); spur != spurs.rend(); ++spur) stack.push_back({*spur, v});
    };
    auto spread = [&] {
        while (!stack.empty()) {
            const auto [id, from] = stack.back();
            stack.pop_back();
            if (id < reduction.edges) {
                order.push_back(id);
                arrive(from), arrive(other(id, from));
                continue;
            }
            const Part part = parts[static_cast<std::size_t>(id)];
            if (part.node < 0) {  // a bundle: one of its links after the other
                stack.push_back({part.b, from}), stack.push_back({part.a, from});
            } else {  // a chain: the part at `from` first, on through the node between
                const bool aFirst = other(part.a, part.node) == from;
                stack.push_back({aFirst ? part.b : part.a, part.node});
                stack.push_back({aFirst ? part.a : part.b, from});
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
    for (const int root : roots) {
        const auto [a, b] = ends[static_cast<std::size_t>(root)];
        stack.push_back({root, seen[static_cast<std::size_t>(b)] && !seen[a] ? b : a});
        spread();
    }
    if (order.size() != links.edges.size()) return plain;  // cannot happen: every id is spread
    SweepPlan spreadPlan = PlanInOrder(links, std::move(order));
    return spreadPlan.width < plain.width ? spreadPlan : plain;
}

int OpenGroups(const SweepPlan& plan, const std::vector<std::vector<int>>& groups) {
    std::vector<int> change(plan.order.size() + 1, 0);
    std::vector<int> at(plan.order.size());
    for (std::size_t step = 0; step < plan.order.size(); ++step)
        at[static_cast<std::size_t>(plan.order[step])] = static_cast<int>(step);
    for (const std::vector<int>& group : groups) {
        if (group.empty()) continue;
        int first = static_cast<int>(plan.order.size()), last = -1;
        for (const int e : group)
            first = std::min(first, at[static_cast<std::size_t>(e)]),
            last = std::max(last, at[static_cast<std::size_t>(e)]);
        ++change[static_cast<std::size_t>(first)], --change[static_cast<std::size_t>(last) + 1];
    }
    int open = 0, most = 0;
    for (const int each : change) most = std::max(most, open += each);
    return most;
}

SweepPlan PlanLinksWithGroups(const SweepGraph& links, const std::vector<std::vector<int>>& groups,
                              const std::atomic<bool>* stop, const OrderListener* heard) {
    // Two searches, each heard as half of the work.
    OrderListener firstHalf, secondHalf;
    if (heard && *heard) {
        firstHalf = [heard](double share) { (*heard)(share / 2); };
        secondHalf = [heard](double share) { (*heard)(0.5 + share / 2); };
    }
    SweepPlan plain = PlanLinks(links, stop, firstHalf ? &firstHalf : nullptr);
    // Past what a state holds, no plan at all.
    auto cost = [&](const SweepPlan& plan) {
        const int open = OpenGroups(plan, groups);
        if (plan.width > MaxElementWidth || open > MaxOpenGroups)
            return std::numeric_limits<double>::infinity();
        return plan.width * std::log(3.0) + open * std::log(2.0);
    };
    // Ties: each group's links joined end to end, so that an order that keeps the frontier
    // narrow keeps them together too.
    SweepGraph tied = links;
    for (const std::vector<int>& group : groups)
        for (std::size_t k = 1; k < group.size(); ++k) {
            const auto& from = links.edges[static_cast<std::size_t>(group[k - 1])];
            const auto& to = links.edges[static_cast<std::size_t>(group[k])];
            if (from.b != to.a) tied.edges.push_back({from.b, to.a, 1});
        }
    if (tied.edges.size() == links.edges.size()) return plain;
    const SweepPlan withTies = PlanLinks(tied, stop, secondHalf ? &secondHalf : nullptr);
    std::vector<int> order;
    for (const int e : withTies.order)
        if (static_cast<std::size_t>(e) < links.edges.size()) order.push_back(e);
    SweepPlan close = PlanInOrder(links, std::move(order));
    return cost(close) < cost(plain) ? close : plain;
}
