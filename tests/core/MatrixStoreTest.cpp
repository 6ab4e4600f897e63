/*
 * Checks BuildProducts, which fills AdjSquare and AdjCube from the leading block of AdjMatrix. The
 * three tables are shared by the tests and keep what earlier calls left, so a test that reads
 * results first loads its matrix and builds. Block then copies the results out, to be compared
 * with rows written as text or with an earlier copy.
 */
#include <gtest/gtest.h>

#include "MatrixStore.h"
#include "TableFixture.h"

namespace {

std::vector<std::vector<std::int32_t>> Block(const Table& table, int n) {
    std::vector<std::vector<std::int32_t>> block(n, std::vector<std::int32_t>(n));
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) block[i - 1][j - 1] = table[i][j];
    }
    return block;
}

struct ProductCase {
    const char* name;
    const char* matrix;
    const char* square;
    const char* cube;
};

class Products : public ::testing::TestWithParam<ProductCase> {};

TEST_P(Products, AreTakenWithTheTranspose) {
    const int n = LoadAdjMatrix(ParseRows(GetParam().matrix));
    BuildProducts(n);
    EXPECT_EQ(Block(AdjSquare, n), ParseRows(GetParam().square));
    EXPECT_EQ(Block(AdjCube, n), ParseRows(GetParam().cube));
}

// The cube is the square times the transpose again. For asymmetric_path the square has 1 at (1, 1)
// and (2, 2), the transpose at (2, 1) and (3, 2); only row 2 meets a match, which leaves 1 at (2,
// 1).
INSTANTIATE_TEST_SUITE_P(
    Tables, Products,
    ::testing::Values(ProductCase{"triangle", "0 1 1 / 1 0 1 / 1 1 0", "2 1 1 / 1 2 1 / 1 1 2",
                                  "2 3 3 / 3 2 3 / 3 3 2"},
                      // The product with the transpose, not the true square (which would be zero).
                      ProductCase{"asymmetric_arc", "0 1 / 0 0", "1 0 / 0 0", "0 0 / 0 0"},
                      ProductCase{"asymmetric_path", "0 1 0 / 0 0 1 / 0 0 0",
                                  "1 0 0 / 0 1 0 / 0 0 0", "0 0 0 / 1 0 0 / 0 0 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Products, OfASmallerOrderLeaveTheRestOfALargerOneAlone) {
    LoadAdjMatrix(FromEdges(5, "1-2 2-3 3-4 4-5 5-1 1-3"));
    BuildProducts(5);
    const auto square5 = Block(AdjSquare, 5);
    const auto cube5 = Block(AdjCube, 5);

    LoadAdjMatrix(ParseRows("0 1 1 / 1 0 1 / 1 1 0"));
    BuildProducts(3);
    EXPECT_EQ(Block(AdjSquare, 3), ParseRows("2 1 1 / 1 2 1 / 1 1 2"));
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) {
            // Cells outside the leading 3 by 3 block must still hold the results of order 5.
            if (i <= 3 && j <= 3) continue;
            EXPECT_EQ(AdjSquare[i][j], square5[i - 1][j - 1]) << i << "," << j;
            EXPECT_EQ(AdjCube[i][j], cube5[i - 1][j - 1]) << i << "," << j;
        }
    }
}

TEST(Products, OfOrderZeroOrBelowComputeNothing) {
    LoadAdjMatrix(ParseRows("0 1 1 / 1 0 1 / 1 1 0"));
    BuildProducts(3);
    const auto square = Block(AdjSquare, 3);
    const auto cube = Block(AdjCube, 3);
    // Changes the input, so that a build which did run would alter the tables and be noticed.
    AdjMatrix[1][2] = AdjMatrix[2][1] = 0;
    // The last value is the lowest int, written as a difference because 2147483648 does not fit an
    // int.
    for (int n : {0, -1, -2147483647 - 1}) {
        BuildProducts(n);
        EXPECT_EQ(Block(AdjSquare, 3), square);
        EXPECT_EQ(Block(AdjCube, 3), cube);
    }
}

TEST(Products, AboveTheCapacityAreRefused) {
    EXPECT_THROW(BuildProducts(MaxOrder + 1), std::out_of_range);
}

}  // namespace
