// The tests' oracle itself.
#include <gtest/gtest.h>

#include <string>

#include "ExactUnreliability.h"

namespace {

TEST(ExactUnreliability, ATriangle) {
    const auto counts = DisconnectingSets(ReadNetwork("a b\nb c\nc a\n"));
    // One failed link leaves a path; any two cut off a node, in three ways, and all three together
    // are one more set.
    EXPECT_EQ(counts, (std::vector<std::int64_t>{0, 0, 3, 1}));
    EXPECT_NEAR(static_cast<double>(ExactUnreliability(counts, 0.1L)), 3 * 0.01 - 2 * 0.001, 1e-15);
    std::string big;
    // A path of 26 links, one above MaxExactLinks.
    for (int k = 0; k < 26; ++k) big += std::to_string(k) + " " + std::to_string(k + 1) + "\n";
    EXPECT_THROW(DisconnectingSets(ReadNetwork(big)), std::invalid_argument);
}

}  // namespace
