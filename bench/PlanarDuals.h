#pragma once

// Planar graphs of a given order with each length of shortest cycle, as the duals users type:
// a stacked triangulation (D = 3), a wheel (D = 3, one face meeting all others), a grid
// (D = 4), a ring of pentagons (D = 5) and one long cycle (no cycle of length 2 to 5).
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "DualTable.h"

using Edges = std::vector<std::pair<int, int>>;  // 1-based

inline Edges StackedTriangulation(int n) {
    std::mt19937 rng(n);
    Edges edges{{1, 2}, {2, 3}, {1, 3}};
    std::vector<std::array<int, 3>> faces{{1, 2, 3}, {1, 2, 3}};
    for (int v = 4; v <= n; ++v) {
        const auto pick = std::uniform_int_distribution<std::size_t>(0, faces.size() - 1)(rng);
        const auto [a, b, c] = faces[pick];
        edges.insert(edges.end(), {{a, v}, {b, v}, {c, v}});
        faces[pick] = {a, b, v};
        faces.push_back({b, c, v});
        faces.push_back({a, c, v});
    }
    return edges;
}

inline Edges Wheel(int n) {
    Edges edges;
    for (int v = 2; v <= n; ++v) edges.push_back({1, v}), edges.push_back({v, v == n ? 2 : v + 1});
    return edges;
}

// The nearest grid of order at most n.
inline Edges Grid(int n) {
    const int side = static_cast<int>(std::sqrt(n));
    Edges edges;
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
            const int v = r * side + c + 1;
            if (c + 1 < side) edges.push_back({v, v + 1});
            if (r + 1 < side) edges.push_back({v, v + side});
        }
    return edges;
}

// Prism rungs, every other one subdivided: every face a pentagon (order 5k/2 for even k).
inline Edges PentagonRing(int n) {
    const int k = 2 * (n / 5);
    Edges edges;
    for (int i = 0; i < k; ++i) {
        edges.push_back({i + 1, (i + 1) % k + 1});
        edges.push_back({k + i + 1, k + (i + 1) % k + 1});
        if (i % 2) {
            edges.push_back({i + 1, k + i + 1});
        } else {
            edges.push_back({i + 1, 2 * k + i / 2 + 1});
            edges.push_back({2 * k + i / 2 + 1, k + i + 1});
        }
    }
    return edges;
}

inline Edges LongCycle(int n) {
    Edges edges;
    for (int v = 1; v <= n; ++v) edges.push_back({v, v % n + 1});
    return edges;
}

// Every other cell of the upper triangle set, mirrored: a dense 0/1 table.
inline Edges Dense(int n, double share) {
    std::mt19937 rng(n);
    std::bernoulli_distribution pick(share);
    Edges edges;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (pick(rng)) edges.push_back({i, j});
    return edges;
}

inline int OrderOf(const Edges& edges) {
    int n = 0;
    for (auto [a, b] : edges) n = std::max({n, a, b});
    return n;
}

// The symmetric table of the edges, row by row.
inline DualTable TableOf(const Edges& edges) {
    const int n = OrderOf(edges);
    std::vector<std::vector<int>> rows(n + 1);
    for (auto [a, b] : edges) rows[a].push_back(b), rows[b].push_back(a);
    DualTable table(n);
    for (int i = 1; i <= n; ++i) {
        std::sort(rows[i].begin(), rows[i].end());
        for (int j : rows[i]) table.Add(i, j, 1);
    }
    return table;
}
