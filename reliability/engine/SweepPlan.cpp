#include "SweepPlan.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <queue>

#include "SweepErrors.h"
#include "SweepState.h"

double Catalan(int width) {
    double catalan = 1;  // C(2w, w) / (w + 1)
    for (int k = 0; k < width; ++k) catalan = catalan * 2 * (2 * k + 1) / (k + 2);
    return catalan;
}

double SweepPlan::States() const {
    return Catalan(width);
}

double SweepPlan::Bytes(std::size_t values) const {
    // Each state its key, its values and its slot (a shard at most 70 % full, about half on
    // average); the next step's table grows while the last one's shards are given back, so the
    // two overlap by about half of one (SweepSteps.h).
    return 1.5 * States() * (sizeof(Key) + 2 * sizeof(std::uint32_t) + static_cast<double>(values));
}

namespace {

using Around = std::vector<std::vector<int>>;

// The other end of edge e from v.
int Across(const SweepGraph& graph, int e, int v) {
    return graph.edges[e].a == v ? graph.edges[e].b : graph.edges[e].a;
}

// Positions by breadth-first layers, the hub (if any) first. Each search starts from a vertex of
// least degree, or, with `far`, from the vertex a search from there reaches last (a
// pseudo-peripheral one): a long strip is then swept from one end, a column at a time.
std::vector<int> Layers(const SweepGraph& graph, const Around& around, int hub, bool far) {
    const auto n = around.size();
    std::vector<int> position(n, -1);
    int placed = 0;
    if (hub >= 0) position[hub] = placed++;
    std::vector<int> reached(n, 0);
    int search = 0;
    while (placed < static_cast<int>(n)) {
        int start = -1;
        for (std::size_t v = 0; v < n; ++v)
            if (position[v] < 0 && (start < 0 || around[v].size() < around[start].size()))
                start = static_cast<int>(v);
        if (far) {
            ++search;
            std::queue<int> queue;
            queue.push(start);
            reached[start] = search;
            while (!queue.empty()) {
                start = queue.front();
                queue.pop();
                for (const int e : around[start]) {
                    const int w = Across(graph, e, start);
                    if (position[w] < 0 && reached[w] != search) reached[w] = search, queue.push(w);
                }
            }
        }
        std::queue<int> queue;
        queue.push(start);
        position[start] = placed++;
        while (!queue.empty()) {
            const int v = queue.front();
            queue.pop();
            for (const int e : around[v]) {
                const int w = Across(graph, e, v);
                if (position[w] < 0) position[w] = placed++, queue.push(w);
            }
        }
    }
    return position;
}

// The edges in order of their later end, then their earlier one, and the widest frontier.
SweepPlan PlanFrom(const SweepGraph& graph, const std::vector<int>& position) {
    SweepPlan plan;
    plan.order.resize(graph.edges.size());
    std::iota(plan.order.begin(), plan.order.end(), 0);
    auto rank = [&](int e) {
        const int a = position[graph.edges[e].a], b = position[graph.edges[e].b];
        return std::pair(std::max(a, b), std::min(a, b));
    };
    std::stable_sort(plan.order.begin(), plan.order.end(),
                     [&](int x, int y) { return rank(x) < rank(y); });
    return PlanInOrder(graph, std::move(plan.order));
}

}  // namespace

SweepPlan PlanInOrder(const SweepGraph& graph, std::vector<int> order) {
    SweepPlan plan;
    plan.order = std::move(order);
    for (const int size : FrontierSizes(graph, plan)) plan.width = std::max(plan.width, size);
    return plan;
}

std::vector<int> FrontierSizes(const SweepGraph& graph, const SweepPlan& plan) {
    const auto n = static_cast<std::size_t>(graph.vertices);
    std::vector<int> sizes;
    std::vector<int> last(n, -1), seen(n, 0);
    for (std::size_t step = 0; step < plan.order.size(); ++step) {
        const auto& edge = graph.edges[plan.order[step]];
        last[edge.a] = last[edge.b] = static_cast<int>(step);
    }
    int size = 0;
    for (std::size_t step = 0; step < plan.order.size(); ++step) {
        const auto& edge = graph.edges[plan.order[step]];
        for (const int v : {edge.a, edge.b})
            if (!seen[v]) seen[v] = 1, ++size;
        sizes.push_back(size);
        for (const int v : {edge.a, edge.b})
            if (last[v] == static_cast<int>(step) && seen[v] == 1) seen[v] = 2, --size;
    }
    return sizes;
}

SweepPlan PlanSweep(const SweepGraph& graph) {
    const auto n = static_cast<std::size_t>(graph.vertices);
    Around around(n);
    for (std::size_t e = 0; e < graph.edges.size(); ++e) {
        around[graph.edges[e].a].push_back(static_cast<int>(e));
        around[graph.edges[e].b].push_back(static_cast<int>(e));
    }
    // Breadth-first layers: on a planar dual the frontier is about one layer wide. The vertex of
    // most edges (the outer face of a network drawn in the plane, which borders every face on the
    // rim) comes first and is left out of the layers: reached early, it would bring the whole rim
    // into the frontier at once. Of the two starts, the narrower order is kept.
    int hub = -1;
    for (std::size_t v = 0; v < n; ++v)
        if (hub < 0 || around[v].size() > around[hub].size()) hub = static_cast<int>(v);
    if (hub >= 0 && around[hub].size() <= 4) hub = -1;
    SweepPlan best = PlanFrom(graph, Layers(graph, around, hub, false));
    SweepPlan far = PlanFrom(graph, Layers(graph, around, hub, true));
    return far.width < best.width ? far : best;
}

void CheckFits(const SweepPlan& plan, std::size_t values, std::size_t budget) {
    if (plan.width > MaxWidth || plan.Bytes(values) > static_cast<double>(budget))
        throw SweepTooLarge(plan.width, plan.Bytes(values), budget);
}
