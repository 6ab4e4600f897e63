// Any integers at all, of any order the tables hold: a result or no result, and under the
// sanitizers never undefined behaviour.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "CycleConstant.h"
#include "MatrixStore.h"

namespace {

TEST(CycleConstantOnArbitraryTables, AlwaysGivesAResultOrNone) {
    std::mt19937 rng(31337);
    const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    const std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    std::uniform_int_distribution<std::int32_t> any(lowest, highest);
    std::uniform_int_distribution<std::int32_t> small(-2, 2);
    std::uniform_int_distribution<int> kind(0, 9);
    for (int round = 0; round < 300; ++round) {
        const int n = std::uniform_int_distribution<int>(0, MaxOrder)(rng);
        const int mix = kind(rng);
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j) {
                const int pick = kind(rng);
                AdjMatrix[i][j] = pick < mix  ? (pick & 1 ? 0 : 1)
                                  : pick == 9 ? any(rng)
                                  : pick == 8 ? highest
                                              : small(rng);
            }
        }
        const auto result = CycleConstant(n);
        if (result) {
            EXPECT_NE(result->C, 0.0);
            EXPECT_TRUE(result->D >= 2 && result->D <= 5) << result->D;
        }
    }
}

// Tables that reach the products only when every entry is 0 or 1; BuildProducts alone must
// still be defined on anything, wrapping like 32-bit arithmetic.
TEST(BuildProductsOnArbitraryTables, WrapsInsteadOfOverflowing) {
    for (int i = 1; i <= MaxOrder; ++i) {
        for (int j = 1; j <= MaxOrder; ++j)
            AdjMatrix[i][j] = std::numeric_limits<std::int32_t>::max();
    }
    BuildProducts(MaxOrder);
    // 100 * (2^31 - 1)^2 modulo 2^32, as a signed 32-bit value: 100.
    EXPECT_EQ(AdjSquare[1][1], 100);
}

}  // namespace
