/*
 * Gathers the cells above the diagonal into an undirected adjacency, ranks the vertices by
 * removing one of smallest remaining degree at a time, then keeps each edge only at its
 * lower-ranked end. The neighbours of v lie in [start[v], start[v + 1]) of other and value, and
 * the result is laid out the same way. Ranks are distinct, so each edge is kept exactly once and
 * the arrows form no cycle.
 */
#include "Degeneracy.h"

#include <algorithm>

OrientedGraph OrientByDegeneracy(const DualTable& table) {
    const int n = table.Order();
    // Undirected adjacency from the upper triangle.
    std::vector<std::size_t> degree(static_cast<std::size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i)
        for (std::size_t cell = table.RowBegin(i); cell < table.RowEnd(i); ++cell)
            if (table.Col(cell) > i) ++degree[i - 1], ++degree[table.Col(cell) - 1];
    std::vector<std::size_t> start(static_cast<std::size_t>(n) + 1, 0);
    for (int v = 0; v < n; ++v) start[v + 1] = start[v] + degree[v];
    std::vector<int> other(start[n]);
    std::vector<std::int32_t> value(start[n]);
    std::vector<std::size_t> fill(start.begin(), start.end() - 1);
    for (int i = 1; i <= n; ++i)
        for (std::size_t cell = table.RowBegin(i); cell < table.RowEnd(i); ++cell) {
            const int j = table.Col(cell);
            if (j <= i) continue;
            other[fill[i - 1]] = j - 1, value[fill[i - 1]++] = table.Value(cell);
            other[fill[j - 1]] = i - 1, value[fill[j - 1]++] = table.Value(cell);
        }

    // Smallest-last removal with buckets of the remaining degree: linear in the edges.
    std::vector<std::size_t> remaining(degree.begin(), degree.end() - 1);
    // An empty table has no largest element to dereference.
    const std::size_t top = n > 0 ? *std::max_element(remaining.begin(), remaining.end()) : 0;
    std::vector<std::vector<int>> buckets(top + 1);
    for (int v = 0; v < n; ++v) buckets[remaining[v]].push_back(v);
    std::vector<int> rank(static_cast<std::size_t>(n), -1);
    std::size_t lowest = 0;
    for (int removed = 0; removed < n;) {
        while (buckets[lowest].empty()) ++lowest;
        const int v = buckets[lowest].back();
        buckets[lowest].pop_back();
        // A vertex whose degree drops is pushed again and its old entry stays. One that went from
        // 3 to 2 is taken from bucket 2 and skipped when met in bucket 3.
        if (rank[v] >= 0 || remaining[v] != lowest) continue;  // a stale entry
        rank[v] = removed++;
        for (std::size_t e = start[v]; e < start[v + 1]; ++e) {
            const int w = other[e];
            if (rank[w] >= 0) continue;
            buckets[--remaining[w]].push_back(w);
            lowest = std::min(lowest, remaining[w]);
        }
    }

    OrientedGraph graph;
    graph.begin.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int v = 0; v < n; ++v) {
        std::size_t out = 0;
        for (std::size_t e = start[v]; e < start[v + 1]; ++e) out += rank[other[e]] > rank[v];
        graph.begin[v + 1] = graph.begin[v] + out;
        graph.maxOut = std::max(graph.maxOut, static_cast<int>(out));
    }
    graph.head.resize(graph.begin[n]);
    graph.weight.resize(graph.begin[n]);
    for (int v = 0; v < n; ++v) {
        std::size_t at = graph.begin[v];
        for (std::size_t e = start[v]; e < start[v + 1]; ++e)
            if (rank[other[e]] > rank[v]) graph.head[at] = other[e], graph.weight[at++] = value[e];
    }
    return graph;
}
