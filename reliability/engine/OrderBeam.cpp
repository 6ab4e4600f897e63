#include "OrderBeam.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <unordered_set>

#include "OrderSearch.h"

namespace {

struct Partial {
    std::vector<std::uint64_t> taken;  // a bit a vertex
    std::vector<std::uint16_t> left;   // by vertex taken: its neighbours still to come
    std::vector<int> front;            // the vertices taken with a neighbour still to come
    std::uint64_t key = 0;             // the set taken, hashed (a random word a vertex, xored)
    int frontier = 0;
    double cost = 0;
    int history = -1;  // its last step in the history of steps
};

struct Step {
    int vertex, before;  // the vertex taken, and the step before it (-1: the first)
};

struct Child {
    double cost;
    int frontier;
    std::uint64_t key;
    int parent, vertex;
};

bool Has(const std::vector<std::uint64_t>& bits, int v) {
    return (bits[static_cast<std::size_t>(v) / 64] >> (v % 64)) & 1U;
}

}  // namespace

SweepPlan BeamOrder(const SweepGraph& graph, std::size_t beam, const std::atomic<bool>* stop,
                    const std::function<void(std::size_t, std::size_t)>& heard) {
    const auto n = static_cast<std::size_t>(graph.vertices);
    if (n == 0 || graph.edges.empty()) return PlanSweep(graph);
    std::vector<std::vector<int>> near(n);  // neighbours, once each
    std::vector<std::vector<int>> links(n);
    for (std::size_t e = 0; e < graph.edges.size(); ++e) {
        const auto [a, b, width] = graph.edges[e];
        (void)width;
        // A loop is listed once, at its one vertex.
        links[static_cast<std::size_t>(a)].push_back(static_cast<int>(e));
        if (a != b) links[static_cast<std::size_t>(b)].push_back(static_cast<int>(e));
        if (a != b)
            near[static_cast<std::size_t>(a)].push_back(b),
                near[static_cast<std::size_t>(b)].push_back(a);
    }
    for (auto& list : near) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    std::mt19937_64 random(n);
    std::vector<std::uint64_t> word(n);
    for (auto& w : word) w = random();
    const std::vector<double> weight = FrontierWeights(n + 1);

    std::vector<Step> history;
    std::vector<Partial> kept(1), made;
    kept[0].taken.assign((n + 63) / 64, 0);
    kept[0].left.assign(n, 0);
    std::vector<Child> children;
    std::vector<char> tried(n, 0);
    std::unordered_set<std::uint64_t> seen;
    std::vector<int> next;
    for (std::size_t round = 0; round < n; ++round) {
        if (stop && stop->load(std::memory_order_relaxed)) return PlanSweep(graph);
        if (heard) heard(round, n);
        children.clear();
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const Partial& at = kept[k];
            // The next vertex: one next to the taken ones, any where none is taken yet (or the
            // graph is in pieces).
            next.clear();
            for (const int v : at.front)
                for (const int u : near[static_cast<std::size_t>(v)])
                    if (!Has(at.taken, u) && !tried[static_cast<std::size_t>(u)])
                        tried[static_cast<std::size_t>(u)] = 1, next.push_back(u);
            if (next.empty())
                for (std::size_t v = 0; v < n; ++v)
                    if (!Has(at.taken, static_cast<int>(v))) next.push_back(static_cast<int>(v));
            for (const int v : next) {
                tried[static_cast<std::size_t>(v)] = 0;
                int frontier = at.frontier, ahead = 0;
                for (const int u : near[static_cast<std::size_t>(v)]) {
                    if (!Has(at.taken, u))
                        ++ahead;
                    else if (at.left[static_cast<std::size_t>(u)] == 1)
                        --frontier;
                }
                // While its links come in, the vertex is on the frontier with all before it.
                const double cost = at.cost + weight[static_cast<std::size_t>(at.frontier + 1)];
                if (ahead > 0) ++frontier;
                children.push_back({cost, frontier, at.key ^ word[static_cast<std::size_t>(v)],
                                    static_cast<int>(k), v});
            }
        }
        auto cheaper = [](const Child& x, const Child& y) {
            return x.cost != y.cost           ? x.cost < y.cost
                   : x.frontier != y.frontier ? x.frontier < y.frontier
                   : x.parent != y.parent     ? x.parent < y.parent
                                              : x.vertex < y.vertex;
        };
        // The cheapest few times the beam in order first: the rest is sorted only where those
        // hold too few different sets.
        const auto cut = static_cast<long>(std::min(children.size(), 3 * beam));
        std::nth_element(children.begin(), children.begin() + cut, children.end(), cheaper);
        std::sort(children.begin(), children.begin() + cut, cheaper);
        // Made in place of those two rounds back, their storage taken again.
        std::size_t count = 0;
        seen.clear();
        for (std::size_t c = 0; c < children.size() && count < beam; ++c) {
            if (c == static_cast<std::size_t>(cut))
                std::sort(children.begin() + cut, children.end(), cheaper);
            const Child& child = children[c];
            if (!seen.insert(child.key).second) continue;
            if (made.size() == count) made.emplace_back();
            Partial& grown = made[count++];
            grown = kept[static_cast<std::size_t>(child.parent)];
            const auto v = static_cast<std::size_t>(child.vertex);
            grown.taken[v / 64] |= std::uint64_t{1} << (v % 64);
            grown.left[v] = 0;
            for (const int u : near[v]) {
                if (!Has(grown.taken, u))
                    ++grown.left[v];
                else
                    --grown.left[static_cast<std::size_t>(u)];
            }
            std::erase_if(grown.front,
                          [&](int u) { return grown.left[static_cast<std::size_t>(u)] == 0; });
            if (grown.left[v] > 0) grown.front.push_back(child.vertex);
            grown.key = child.key, grown.frontier = child.frontier, grown.cost = child.cost;
            history.push_back({child.vertex, grown.history});
            grown.history = static_cast<int>(history.size()) - 1;
        }
        made.resize(count);
        std::swap(kept, made);
    }
    std::vector<int> vertices;
    for (int at = kept.front().history; at >= 0; at = history[static_cast<std::size_t>(at)].before)
        vertices.push_back(history[static_cast<std::size_t>(at)].vertex);
    std::reverse(vertices.begin(), vertices.end());
    // Each vertex's links to those before it, the ones they have fewest links left to first, so
    // that they leave the frontier soonest.
    std::vector<int> place(n), remaining(n);
    for (std::size_t k = 0; k < n; ++k)
        place[static_cast<std::size_t>(vertices[k])] = static_cast<int>(k);
    for (std::size_t v = 0; v < n; ++v) remaining[v] = static_cast<int>(links[v].size());
    std::vector<int> order;
    for (const int v : vertices) {
        std::vector<int> back;
        for (const int e : links[static_cast<std::size_t>(v)]) {
            const auto& edge = graph.edges[static_cast<std::size_t>(e)];
            const int u = edge.a == v ? edge.b : edge.a;
            if (u == v || place[static_cast<std::size_t>(u)] < place[static_cast<std::size_t>(v)])
                back.push_back(e);
        }
        std::stable_sort(back.begin(), back.end(), [&](int x, int y) {
            auto far = [&](int e) {
                const auto& edge = graph.edges[static_cast<std::size_t>(e)];
                return remaining[static_cast<std::size_t>(edge.a == v ? edge.b : edge.a)];
            };
            return far(x) < far(y);
        });
        for (const int e : back) {
            order.push_back(e);
            const auto& edge = graph.edges[static_cast<std::size_t>(e)];
            --remaining[static_cast<std::size_t>(edge.a)];
            if (edge.b != edge.a) --remaining[static_cast<std::size_t>(edge.b)];
        }
    }
    return PlanInOrder(graph, std::move(order));
}
