// CycleConstant against a plain enumeration of cycles: no traces, no products, just walks.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "CycleConstant.h"
#include "TableFixture.h"

namespace {

using Multigraph = std::vector<std::vector<std::int32_t>>;  // symmetric multiplicities

// Simple cycles of the given length through vertices all greater than or equal to start,
// with start the smallest: each cycle is found once per direction.
long long CyclesFrom(const Multigraph& g, int start, int at, int length, int left,
                     std::vector<bool>& used) {
    const int n = static_cast<int>(g.size());
    if (left == 0) return g[at][start] ? 1 : 0;
    long long found = 0;
    for (int next = start + 1; next < n; ++next) {
        if (!g[at][next] || used[next]) continue;
        used[next] = true;
        found += CyclesFrom(g, start, next, length, left - 1, used);
        used[next] = false;
    }
    return found;
}

std::optional<CycleConstants> ShortestCycles(const Multigraph& g) {
    const int n = static_cast<int>(g.size());
    long long pairs = 0;  // two parallel edges make a cycle of length 2
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j)
            pairs += static_cast<long long>(g[i][j]) * (g[i][j] - 1) / 2;
    }
    if (pairs) return CycleConstants{static_cast<double>(pairs), 2};
    for (int length = 3; length <= 5; ++length) {
        long long walks = 0;
        std::vector<bool> used(n, false);
        for (int start = 0; start < n; ++start) {
            used[start] = true;
            walks += CyclesFrom(g, start, start, length, length - 1, used);
            used[start] = false;
        }
        if (walks) return CycleConstants{static_cast<double>(walks / 2), length};
    }
    return std::nullopt;
}

void AddEdge(Multigraph& g, int i, int j) {
    ++g[i][j];
    ++g[j][i];
}

// A stacked triangulation: each new vertex goes into a random face of the current one.
Multigraph StackedTriangulation(int n, std::mt19937& rng) {
    Multigraph g(n, std::vector<std::int32_t>(n, 0));
    std::vector<std::array<int, 3>> faces{{0, 1, 2}, {0, 1, 2}};
    AddEdge(g, 0, 1), AddEdge(g, 1, 2), AddEdge(g, 0, 2);
    for (int v = 3; v < n; ++v) {
        const auto pick = std::uniform_int_distribution<std::size_t>(0, faces.size() - 1)(rng);
        const auto [a, b, c] = faces[pick];
        AddEdge(g, v, a), AddEdge(g, v, b), AddEdge(g, v, c);
        faces[pick] = {a, b, v};
        faces.push_back({b, c, v});
        faces.push_back({a, c, v});
    }
    return g;
}

// A planar graph with all lengths of short cycles: a grid or a triangulation whose edges are
// dropped, subdivided or doubled at random, never past 100 vertices.
Multigraph RandomPlanarDual(std::mt19937& rng) {
    std::uniform_int_distribution<int> coin(0, 99);
    std::vector<std::pair<int, int>> edges;
    int n = 0;
    if (coin(rng) < 50) {
        const int rows = 2 + coin(rng) % 5, cols = 2 + coin(rng) % 5;
        n = rows * cols;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                if (c + 1 < cols) edges.emplace_back(r * cols + c, r * cols + c + 1);
                if (r + 1 < rows) edges.emplace_back(r * cols + c, (r + 1) * cols + c);
            }
        }
    } else {
        n = 4 + coin(rng) % 20;
        const Multigraph t = StackedTriangulation(n, rng);
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                if (t[i][j]) edges.emplace_back(i, j);
            }
        }
    }
    const int dropPercent = coin(rng) % 30, splitPercent = coin(rng) % 60;
    const int doublePercent = coin(rng) < 30 ? 3 : 0;
    std::vector<std::pair<int, int>> kept;
    for (auto [i, j] : edges) {
        if (coin(rng) < dropPercent) continue;
        if (coin(rng) < splitPercent && n < 100) {
            kept.emplace_back(i, n);
            kept.emplace_back(n, j);
            ++n;
        } else {
            kept.emplace_back(i, j);
            if (coin(rng) < doublePercent) kept.emplace_back(i, j);
        }
    }
    Multigraph g(n, std::vector<std::int32_t>(n, 0));
    for (auto [i, j] : kept) AddEdge(g, i, j);
    return g;
}

Multigraph RandomSimpleGraph(std::mt19937& rng) {
    const int n = std::uniform_int_distribution<int>(1, 100)(rng);
    const double degree = std::uniform_real_distribution<double>(0.5, 3.0)(rng);
    std::bernoulli_distribution edge(std::min(1.0, degree / n));
    Multigraph g(n, std::vector<std::int32_t>(n, 0));
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (edge(rng)) AddEdge(g, i, j);
        }
    }
    return g;
}

void ExpectSameAsEnumeration(const Multigraph& g) {
    const auto expected = ShortestCycles(g);
    const auto actual = CycleConstant(LoadAdjMatrix(g));
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (expected) {
        EXPECT_EQ(actual->D, expected->D);
        EXPECT_EQ(actual->C, expected->C);
    }
}

TEST(CycleConstantAgainstEnumeration, RandomPlanarDuals) {
    std::mt19937 rng(20261216);
    std::set<int> lengthsSeen;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        const Multigraph g = RandomPlanarDual(rng);
        ExpectSameAsEnumeration(g);
        const auto found = ShortestCycles(g);
        lengthsSeen.insert(found ? found->D : 0);
    }
    // The generator must reach every branch of the cascade, or the comparison proves little.
    EXPECT_EQ(lengthsSeen, (std::set<int>{0, 2, 3, 4, 5}));
}

TEST(CycleConstantAgainstEnumeration, RandomSimpleGraphs) {
    std::mt19937 rng(7);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        ExpectSameAsEnumeration(RandomSimpleGraph(rng));
    }
}

}  // namespace
