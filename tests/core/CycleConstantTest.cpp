/*
 * Checks CycleConstant against tables whose shortest cycles can be counted by hand, and some with
 * asymmetric or extreme entries. One parameterised body serves every row: it loads the row's
 * table, then asks for the length D and the number C. Only the order is passed on; the entries
 * travel through the shared table, so loading has to come first. Plain tests cover the order limit
 * and the wide diagonal sum.
 */
#include <gtest/gtest.h>

#include <optional>

#include "CycleConstant.h"
#include "TableFixture.h"

namespace {

struct Case {
    const char* name;
    std::vector<std::vector<std::int32_t>> table;
    // Empty means CycleConstant must give no result, not that the row goes unchecked.
    std::optional<CycleConstants> expected;
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

// The count comes before the length: Result(20, 3) means twenty triangles.
std::optional<CycleConstants> Result(double c, int d) {
    return CycleConstants{c, d};
}
constexpr std::nullopt_t None = std::nullopt;

class CycleConstantTable : public ::testing::TestWithParam<Case> {};

TEST_P(CycleConstantTable, GivesTheShortestCyclesAndTheirNumber) {
    const int n = LoadAdjMatrix(GetParam().table);
    const auto result = CycleConstant(n);
    const auto& expected = GetParam().expected;
    // An ASSERT, because going on without a result would dereference an empty optional below.
    ASSERT_EQ(result.has_value(), expected.has_value());
    if (expected) {
        EXPECT_EQ(result->D, expected->D);
        EXPECT_EQ(result->C, expected->C);  // exact: the counts are rounded once, the same way
    }
}

// In these three solids the shortest cycles are exactly the faces, which gives the expected
// counts: 20 triangles, 6 squares and 12 pentagons.
const char* const Icosahedron =
    "1-2 1-3 1-4 1-5 1-6 2-3 2-6 2-7 2-8 3-4 3-8 3-9 4-5 4-9 4-10 5-6 5-10 5-11 6-7 6-11 7-8 "
    "7-11 7-12 8-9 8-12 9-10 9-12 10-11 10-12 11-12";
const char* const Cube = "1-2 1-4 1-5 2-3 2-6 3-4 3-7 4-8 5-6 5-8 6-7 7-8";
const char* const Dodecahedron =
    "1-2 1-10 1-11 2-3 2-12 3-4 3-13 4-5 4-14 5-6 5-15 6-7 6-16 7-8 7-17 8-9 8-18 9-10 9-19 "
    "10-20 11-13 11-19 12-14 12-20 13-15 14-16 15-17 16-18 17-19 18-20";

// Length 2 sums a(a-1) over all cells and divides by 4, so a pair of 3s gives (6 + 6) / 4 = 3. The
// diagonal takes part: 1 and -1 there give (0 + 2) / 4 = 0.5. Asymmetric tables can give
// fractions, as with the transitive triangle, whose trace of 1 is divided by 6. The six-cycle has
// no result because the search ends at length 5.
INSTANTIATE_TEST_SUITE_P(
    Tables, CycleConstantTable,
    ::testing::Values(
        Case{"two_parallel_edges", ParseRows("0 2 / 2 0"), Result(1, 2)},
        Case{"three_parallel_edges", ParseRows("0 3 / 3 0"), Result(3, 2)},
        Case{"four_parallel_edges", ParseRows("0 4 / 4 0"), Result(6, 2)},
        Case{"triangle_with_doubled_edge", ParseRows("0 2 1 / 2 0 1 / 1 1 0"), Result(1, 2)},
        Case{"triangle", ParseRows("0 1 1 / 1 0 1 / 1 1 0"), Result(1, 3)},
        Case{"tetrahedron", ParseRows("0 1 1 1 / 1 0 1 1 / 1 1 0 1 / 1 1 1 0"), Result(4, 3)},
        Case{"octahedron",
             ParseRows("0 0 1 1 1 1 / 0 0 1 1 1 1 / 1 1 0 0 1 1 / 1 1 0 0 1 1 / 1 1 1 1 0 0 / "
                       "1 1 1 1 0 0"),
             Result(8, 3)},
        Case{"icosahedron", FromEdges(12, Icosahedron), Result(20, 3)},
        Case{"four_cycle", ParseRows("0 1 0 1 / 1 0 1 0 / 0 1 0 1 / 1 0 1 0"), Result(1, 4)},
        Case{"cube", FromEdges(8, Cube), Result(6, 4)},
        Case{"five_cycle", FromEdges(5, "1-2 2-3 3-4 4-5 5-1"), Result(1, 5)},
        Case{"dodecahedron", FromEdges(20, Dodecahedron), Result(12, 5)},
        Case{"six_cycle", FromEdges(6, "1-2 2-3 3-4 4-5 5-6 6-1"), None},
        Case{"tree", FromEdges(7, "1-2 1-3 2-4 2-5 3-6 3-7"), None},
        Case{"all_zero", ParseRows("0 0 0 / 0 0 0 / 0 0 0"), None},
        Case{"order_one", ParseRows("0"), None}, Case{"order_zero", {}, None},
        Case{"opposite_diagonal_ones", ParseRows("1 0 / 0 -1"), Result(0.5, 2)},
        Case{"opposite_diagonal_twos", ParseRows("2 0 / 0 -2"), Result(2, 2)},
        Case{"pair_of_minus_ones", ParseRows("0 -1 / -1 0"), Result(1, 2)},
        Case{"asymmetric_double_arc", ParseRows("0 2 / 0 0"), Result(0.5, 2)},
        Case{"asymmetric_single_arc", ParseRows("0 1 / 0 0"), None},
        Case{"asymmetric_directed_triangle", ParseRows("0 1 0 / 0 0 1 / 1 0 0"), None},
        Case{"asymmetric_transitive_triangle", ParseRows("0 1 1 / 0 0 1 / 0 0 0"),
             Result(static_cast<double>(1.0L / 6.0L), 3)},
        Case{"four_cycle_less_one_arc", ParseRows("0 1 0 1 / 1 0 1 0 / 0 1 0 1 / 1 0 0 0"),
             Result(0.5, 4)},
        // 65536, 256, 16, 4, 2 and 2 give a(a-1) summing to exactly 2^32: a 32-bit sum would
        // wrap to zero and send a table of large entries on to the products.
        Case{"sum_of_pairs_at_two_to_the_32", ParseRows("0 65536 256 / 16 0 4 / 2 2 0"),
             Result(1073741824.0, 2)},
        Case{"extreme_entries", ParseRows("-2147483648 2147483647 / 2147483647 -2147483648"),
             Result(static_cast<double>((2.0L * 2147483648.0L * 2147483649.0L +
                                         2.0L * 2147483647.0L * 2147483646.0L) /
                                        4.0L),
                    2)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CycleConstant, RefusesAnOrderAboveTheCapacity) {
    EXPECT_THROW(CycleConstant(MaxOrder + 1), std::out_of_range);
}

TEST(DiagonalSum, IsExactWhereThirtyTwoBitsWouldWrap) {
    // Twice 2147483647 plus 2 is 2^32, which 32 bits would reduce to 0; twice the lowest value is
    // -2^32 and would vanish likewise.
    const std::vector<std::int32_t> large{2147483647, 2147483647, 2};
    EXPECT_EQ(DiagonalSum(large), 4294967296LL);
    const std::vector<std::int32_t> wrapsToZero{-2147483647 - 1, -2147483647 - 1};
    EXPECT_EQ(DiagonalSum(wrapsToZero), -4294967296LL);
    EXPECT_EQ(DiagonalSum({}), 0);
}

}  // namespace
