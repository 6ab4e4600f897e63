// The fast cycle counts against the formulas exactly as written: plain triple-loop products of
// the table with its transpose, the traces summed in doubles, each closing formula evaluated
// in extended precision and rounded once. The table path (orders up to 100) and the any-order
// path (DualTable) must both give the same bits, and the table path the same products.
#include <gtest/gtest.h>
#include <atomic>

#include <optional>
#include <random>
#include <set>
#include <vector>

#include "CycleConstant.h"
#include "DualTable.h"
#include "MatrixStore.h"
#include "SecondOrder.h"

namespace {

using Square = std::vector<std::vector<std::int64_t>>;

struct Written {
    std::optional<CycleConstants> result;
    Square square, cube;  // empty when the products were not formed
};

// The written cascade on a 0-based table.
Written WrittenFormulas(const Square& a) {
    const int n = static_cast<int>(a.size());
    Written out;
    long double s2 = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) s2 += static_cast<long double>(a[i][j]) * (a[i][j] - 1);
    if (const double c2 = static_cast<double>(s2 / 4.0L); c2 != 0.0) {
        out.result = CycleConstants{c2, 2};
        return out;
    }
    Square b(n, std::vector<std::int64_t>(n, 0)), m = b;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k) b[i][j] += a[i][k] * a[j][k];
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k) m[i][j] += b[i][k] * a[j][k];
    out.square = b, out.cube = m;

    double t3 = 0;
    for (int i = 0; i < n; ++i) t3 += static_cast<double>(m[i][i]);
    if (const double c3 = static_cast<double>(static_cast<long double>(t3) / 6.0L); c3 != 0.0) {
        out.result = CycleConstants{c3, 3};
        return out;
    }
    double t4 = 0, s = 0;
    int cnt = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            t4 += static_cast<double>(b[i][j] * b[j][i]);
            if (j != i) s += static_cast<double>(b[i][j]), cnt += a[i][j] != 0;
        }
    const long double t4x = t4, sx = s;
    if (const double c4 = static_cast<double>(((t4x - cnt) - 2.0L * sx) / 8.0L); c4 != 0.0) {
        out.result = CycleConstants{c4, 4};
        return out;
    }
    double t5 = 0, w = 0;
    for (int i = 0; i < n; ++i) {
        double d = 0;
        for (int j = 0; j < n; ++j) {
            t5 += static_cast<double>(m[i][j] * b[j][i]);
            d += static_cast<double>(a[i][j]);
        }
        w += (d - 2) * static_cast<double>(m[i][i]);
    }
    const long double t5x = t5, t3x = t3, wx = w;
    if (const double c5 = static_cast<double>(((t5x - 5.0L * t3x) - 5.0L * wx) / 10.0L); c5 != 0.0)
        out.result = CycleConstants{c5, 5};
    return out;
}

DualTable ToDualTable(const Square& a) {
    DualTable table(static_cast<int>(a.size()));
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < a.size(); ++j)
            table.Add(static_cast<int>(i + 1), static_cast<int>(j + 1),
                      static_cast<std::int32_t>(a[i][j]));
    return table;
}

enum class Kind { Symmetric, Asymmetric, WithDiagonal, Girth5, SmallIntegers };

// A random table of the kind; sparse enough at large orders to leave short cycles rare, so
// that every step of the cascade is reached across the rounds.
Square RandomTable(Kind kind, int n, std::mt19937& rng) {
    Square a(n, std::vector<std::int64_t>(n, 0));
    const double degree = std::uniform_real_distribution<double>(0.3, 4.0)(rng);
    std::bernoulli_distribution one(std::min(1.0, degree / std::max(n, 1)));
    std::uniform_int_distribution<int> small(-2, 3);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            switch (kind) {
                case Kind::Symmetric:
                    if (j > i && one(rng)) a[i][j] = a[j][i] = 1;
                    break;
                case Kind::Asymmetric:
                    if (j != i && one(rng)) a[i][j] = 1;
                    break;
                case Kind::WithDiagonal:
                    if (one(rng)) a[i][j] = 1;
                    break;
                case Kind::SmallIntegers:
                    if (one(rng)) a[i][j] = small(rng);
                    break;
                case Kind::Girth5: break;
            }
        }
    }
    if (kind == Kind::Girth5 && n >= 5) {
        // A ring of pentagons: prism rungs, every other one subdivided (orders 5k/2).
        const int k = 2 * (n / 5);
        auto edge = [&](int i, int j) { a[i][j] = a[j][i] = 1; };
        for (int i = 0; i < k; ++i) {
            edge(i, (i + 1) % k), edge(k + i, k + (i + 1) % k);
            if (i % 2)
                edge(i, k + i);
            else
                edge(i, 2 * k + i / 2), edge(2 * k + i / 2, k + i);
        }
    }
    return a;
}

void ExpectSame(const std::optional<CycleConstants>& actual,
                const std::optional<CycleConstants>& expected, const char* path) {
    ASSERT_EQ(actual.has_value(), expected.has_value()) << path;
    if (!expected) return;
    EXPECT_EQ(actual->D, expected->D) << path;
    // Bit for bit, not merely close.
    EXPECT_EQ(actual->C, expected->C) << path;
}

void Compare(const Square& a) {
    const Written written = WrittenFormulas(a);
    const int n = static_cast<int>(a.size());
    ExpectSame(CycleConstant(ToDualTable(a)), written.result, "any order");
    if (n > MaxOrder) return;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) AdjMatrix[i][j] = static_cast<std::int32_t>(a[i - 1][j - 1]);
    ExpectSame(CycleConstant(n), written.result, "tables");
    if (written.square.empty()) return;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            ASSERT_EQ(AdjSquare[i][j], written.square[i - 1][j - 1]) << i << "," << j;
            ASSERT_EQ(AdjCube[i][j], written.cube[i - 1][j - 1]) << i << "," << j;
        }
}

TEST(CycleConstantDifferential, EveryKindOfTableAtEveryStep) {
    std::mt19937 rng(1216);
    std::set<std::pair<int, int>> reached;  // (kind, D or 0)
    for (int round = 0; round < 400; ++round) {
        const Kind kind = static_cast<Kind>(round % 5);
        const int n = std::uniform_int_distribution<int>(0, round % 7 == 0 ? 160 : MaxOrder)(rng);
        SCOPED_TRACE(testing::Message() << "round " << round << " order " << n);
        const Square a = RandomTable(kind, n, rng);
        Compare(a);
        const auto result = WrittenFormulas(a).result;
        reached.insert({static_cast<int>(kind), result ? result->D : 0});
    }
    // The comparison proves little unless the tables reach the deep steps of the cascade.
    for (int d : {0, 3, 4, 5}) EXPECT_TRUE(reached.count({0, d})) << "symmetric, D " << d;
    for (int d : {3, 4}) EXPECT_TRUE(reached.count({1, d})) << "asymmetric, D " << d;
    EXPECT_TRUE(reached.count({3, 5})) << "girth 5";
}

TEST(CycleConstantDifferential, FixedTablesAllPaths) {
    // The 4-cycle with one arc removed (0.5, 4), the transitive triangle (1/6, 3), a diagonal
    // one with nothing else (no result: a(a-1) = 0, and a loop alone is no short cycle).
    for (const Square& a : {Square{{0, 1, 0, 1}, {1, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 0, 0}},
                            Square{{0, 1, 1}, {0, 0, 1}, {0, 0, 0}}, Square{{1, 0}, {0, 0}}}) {
        Compare(a);
    }
}

TEST(DualTable, LargeOrdersAreExactWhereThirtyTwoBitsWouldWrap) {
    // A star of 10,000 faces: the hub's row meets every other, AdjSquare[hub][hub] = 9,999 and
    // T4 = 9,999^2 + ... ; no cycle at all.
    const int n = 10000;
    DualTable star(n);
    for (int j = 2; j <= n; ++j) star.Add(1, j, 1);
    for (int i = 2; i <= n; ++i) star.Add(i, 1, 1);
    EXPECT_FALSE(CycleConstant(star).has_value());

    // A wheel of 10,000: the rim's triangles, one per rim edge.
    DualTable wheel(n);
    for (int i = 1; i <= n; ++i) {
        if (i == 1) {
            for (int j = 2; j <= n; ++j) wheel.Add(1, j, 1);
            continue;
        }
        const int prev = i == 2 ? n : i - 1, next = i == n ? 2 : i + 1;
        int row[3] = {1, std::min(prev, next), std::max(prev, next)};
        for (int j : row) wheel.Add(i, j, 1);
    }
    const auto result = CycleConstant(wheel);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->D, 3);
    EXPECT_EQ(result->C, n - 1);
}

TEST(DualTable, StopsAtItsStepLimit) {
    DualTable k(60);
    for (int i = 1; i <= 60; ++i)
        for (int j = 1; j <= 60; ++j) k.Add(i, j, i != j);
    EXPECT_THROW(CycleConstant(k, 1000), WorkLimitExceeded);
    EXPECT_TRUE(CycleConstant(k).has_value());
    // A stop set ends the count at its next steps, however far its limit; the second order's
    // counts alike.
    const std::atomic<bool> stop{true};
    EXPECT_THROW(CycleConstant(k, UINT64_MAX, &stop), CountStopped);
    EXPECT_THROW(CycleCount(k, 4, UINT64_MAX, &stop), CountStopped);
    EXPECT_THROW(SecondCoefficient(k, 3, 34220, UINT64_MAX, &stop), CountStopped);
}

TEST(DualTable, RefusesCellsOutOfOrder) {
    DualTable table(3);
    table.Add(1, 2, 1);
    EXPECT_THROW(table.Add(1, 1, 1), std::invalid_argument);
    EXPECT_THROW(table.Add(1, 4, 1), std::invalid_argument);
    table.Add(3, 1, 1);
    EXPECT_THROW(table.Add(2, 1, 1), std::invalid_argument);
    EXPECT_EQ(table.RowBegin(2), table.RowEnd(2));
    EXPECT_EQ(table.NonZeros(), 2u);
}

}  // namespace
