// The diagram's table of a level's states: numbered in the order first met, found again by key
// across its growth, and empty again after Clear.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "StateTable.h"

namespace {

TEST(StateTable, ExamplesOfItsHeader) {
    StateTable table;
    const Key k1 = 0b10001, k2 = 0b1000;
    EXPECT_EQ(table.Index(k1), 0u);
    EXPECT_EQ(table.Index(k2), 1u);
    EXPECT_EQ(table.Index(k1), 0u);
    EXPECT_EQ(table.Size(), 2u);
    EXPECT_EQ(table.KeyAt(1), k2);
}

// Keys that crowd the same slots (equal low bits, or the empty state's 0) and random ones, many
// times the first table's slots: each keeps its first number, before and after a Clear.
TEST(StateTable, KeysKeepTheirNumbersAsItGrows) {
    std::mt19937_64 random(7);
    std::vector<Key> keys{0};
    for (Key k = 1; k <= 3000; ++k) keys.push_back(k << 40);
    for (int k = 0; k < 20000; ++k) keys.push_back(random());
    StateTable table;
    for (int round = 0; round < 2; ++round) {
        table.Clear();
        for (std::size_t k = 0; k < keys.size(); ++k) ASSERT_EQ(table.Index(keys[k]), k);
        for (std::size_t k = keys.size(); k-- > 0;) {
            table.Prefetch(keys[k]);
            ASSERT_EQ(table.Index(keys[k]), k);
            ASSERT_EQ(table.KeyAt(k), keys[k]);
        }
        EXPECT_EQ(table.Size(), keys.size());
    }
}

}  // namespace
