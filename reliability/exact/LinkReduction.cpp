/*
 * Turns a network's links into a graph, shrinks that graph by taking out vertices with one or two
 * neighbours and merging parallel edges, and replays the same steps on failure probabilities. The
 * shrinking looks at the graph alone, so one reduction serves any probabilities. Ids bind the two
 * halves: each merged edge's id is its index in the replay's array, so steps must be replayed in
 * the order they were recorded.
 */
#include "LinkReduction.h"

#include <map>
#include <stdexcept>

SweepGraph LinksGraph(const Network& network) {
    SweepGraph graph;
    graph.vertices = static_cast<int>(network.names.size());
    graph.edges.reserve(network.links.size());
    for (const Link& link : network.links) {
        // Edges keep the links' order, so edge e is link e; a loop would make a node its own
        // neighbour in ReduceLinks.
        if (link.u == link.v) throw std::invalid_argument("a link from a node to itself");
        graph.edges.push_back({link.u, link.v, 1});
    }
    return graph;
}

LinkReduction ReduceLinks(const SweepGraph& graph) {
    LinkReduction reduction;
    const auto n = static_cast<std::size_t>(graph.vertices);
    reduction.edges = static_cast<int>(graph.edges.size());
    int nextId = reduction.edges;
    // Each vertex's neighbours, each by the one edge between them; parallel edges merge as they
    // come.
    std::vector<std::map<int, int>> around(n);
    std::vector<std::pair<int, int>> ends(graph.edges.size());
    auto join = [&](int u, int v, int id) {
        const auto at = around[u].find(v);
        if (at == around[u].end()) {
            around[u][v] = id, around[v][u] = id;
            return;
        }
        reduction.steps.push_back({LinkReduction::Step::Kind::Parallel, at->second, id});
        around[u][v] = around[v][u] = nextId++;
    };
    for (std::size_t e = 0; e < graph.edges.size(); ++e)
        join(graph.edges[e].a, graph.edges[e].b, static_cast<int>(e));

    std::vector<char> gone(n, 0);
    std::size_t left = n;
    std::vector<int> work;
    for (std::size_t v = 0; v < n; ++v) work.push_back(static_cast<int>(v));
    // Stops at one vertex, since the last one has no neighbours, which the loop would take for a
    // disconnected network.
    while (!work.empty() && left > 1) {
        const int v = work.back();
        work.pop_back();
        // A vertex may be stacked more than once, so one already gone is skipped. One with three
        // or more neighbours is stacked again when a neighbour goes.
        if (gone[v] || around[v].size() > 2) continue;
        if (around[v].empty()) throw std::invalid_argument("the network is not connected");
        const auto [u, e1] = *around[v].begin();
        if (around[v].size() == 1) {
            reduction.steps.push_back({LinkReduction::Step::Kind::Leaf, e1, -1, v});
            around[u].erase(v);
            work.push_back(u);
        } else {
            const auto [w, e2] = *std::next(around[v].begin());
            reduction.steps.push_back({LinkReduction::Step::Kind::Series, e1, e2, v});
            around[u].erase(v), around[w].erase(v);
            // The series edge takes its id before join can merge it with an edge already between u
            // and w, as the replay appends them in that order.
            join(u, w, nextId++);
            work.push_back(u), work.push_back(w);
        }
        around[v].clear();
        gone[v] = 1, --left;
    }

    std::vector<int> number(n, -1);
    for (std::size_t v = 0; v < n; ++v)
        if (!gone[v]) number[v] = reduction.graph.vertices++;
    for (std::size_t v = 0; v < n; ++v)
        for (const auto& [u, id] : around[v])
            if (!gone[v] && static_cast<int>(v) < u) {
                reduction.graph.edges.push_back({number[v], number[u], 1});
                reduction.kept.push_back(id);
            }
    return reduction;
}

ReducedOdds ApplyReduction(const LinkReduction& reduction, std::span<const long double> failure) {
    std::vector<long double> f(failure.begin(), failure.end());
    // Links without a given probability never fail, and the first merged edge lands at index
    // reduction.edges.
    f.resize(static_cast<std::size_t>(reduction.edges), 0);
    ReducedOdds odds;
    // Adds an independent way to be cut off: 0.1, then 0.2, gives 0.1 + 0.9 * 0.2 = 0.28.
    auto outright = [&](long double a) { odds.outright += (1 - odds.outright) * a; };
    for (const LinkReduction::Step& step : reduction.steps) {
        const long double fa = f[static_cast<std::size_t>(step.a)];
        switch (step.kind) {
            case LinkReduction::Step::Kind::Parallel:
                f.push_back(fa * f[static_cast<std::size_t>(step.b)]);
                break;
            case LinkReduction::Step::Kind::Leaf: outright(fa); break;
            case LinkReduction::Step::Kind::Series: {
                // Both fail: the node between is cut off. Else the two act as one edge, which
                // fails when exactly one of them does.
                const long double fb = f[static_cast<std::size_t>(step.b)];
                const long double both = fa * fb;
                outright(both);
                // Given that not both fail: 0.1 and 0.2 give 0.26 / 0.98. Where both are certain
                // to fail, the division would be by zero, so the edge gets 1.
                f.push_back(both < 1 ? (fa * (1 - fb) + fb * (1 - fa)) / (1 - both) : 1);
                break;
            }
        }
    }
    for (const int id : reduction.kept) odds.failure.push_back(f[static_cast<std::size_t>(id)]);
    return odds;
}
