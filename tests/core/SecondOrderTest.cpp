// The next term's coefficient where its formulas give none.
#include <gtest/gtest.h>

#include <algorithm>

#include "SecondOrder.h"

namespace {

TEST(SecondOrder, NoneForDFiveOrZero) {
    DualTable pentagon(5);
    for (int i = 1; i <= 5; ++i) {
        const int a = i == 1 ? 5 : i - 1, b = i == 5 ? 1 : i + 1;
        pentagon.Add(i, std::min(a, b), 1);
        pentagon.Add(i, std::max(a, b), 1);
    }
    EXPECT_FALSE(SecondCoefficient(pentagon, 5, 1).has_value());
    EXPECT_FALSE(SecondCoefficient(pentagon, 0, 1).has_value());
}

// One rule for both programs: an estimate of 1 or more (or below 0) is no probability, but for
// a network already in pieces, whose P = 1 is exact.
TEST(SecondOrder, WhichEstimatesAreProbabilities) {
    EXPECT_TRUE(IsProbability(0.044L, 2));
    EXPECT_TRUE(IsProbability(0, 2));
    EXPECT_FALSE(IsProbability(1.175L, 2));  // the house's P2 at p = 0.45
    EXPECT_FALSE(IsProbability(1, 2));
    EXPECT_FALSE(IsProbability(-0.01L, 1));
    EXPECT_TRUE(IsProbability(1, 0));
}

}  // namespace
