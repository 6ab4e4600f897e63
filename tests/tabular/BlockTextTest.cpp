// Clipboard and file texts into rows of cells, and back.
#include <gtest/gtest.h>

#include <random>

#include "BlockText.h"

namespace {

// One input and the rows expected of it; the name becomes the test's suffix, so it must be unique
// and hold only letters, digits and underscores.
struct Case {
    const char* name;
    std::string text;
    // No rows and one row with an empty cell differ: an empty text gives {}, an empty line gives
    // {""}.
    BlockRows rows;
};

class SplitBlockTest : public testing::TestWithParam<Case> {};

TEST_P(SplitBlockTest, Splits) {
    EXPECT_EQ(SplitBlock(GetParam().text), GetParam().rows);
}

// The examples of BlockText.h first, then what spreadsheets and editors produce.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitBlockTest,
    testing::Values(
        Case{"tabs", "1\t2\n3\t4\n", {{"1", "2"}, {"3", "4"}}},
        Case{"semicolons_crlf", "1;2\r\n3;4", {{"1", "2"}, {"3", "4"}}},
        Case{"quoted_csv", "\"a,b\",\"x\"\"y\"", {{"a,b", "x\"y"}}},
        Case{"blanks", "  0 1   0 \n1 0 1", {{"0", "1", "0"}, {"1", "0", "1"}}},
        Case{"empty_tab_cell", "1\t\t3", {{"1", "", "3"}}},
        Case{"empty_line", "1,2\n\n3", {{"1", "2"}, {""}, {"3"}}}, Case{"nothing", "", {}},
        Case{"open_quote", "\"open", {{"open"}}},
        Case{"cr_only", "1\t2\r3\t4\r", {{"1", "2"}, {"3", "4"}}},
        Case{"one_trailing_break_only", "1\t2\n\n", {{"1", "2"}, {""}}},
        Case{"tab_wins_over_commas", "1,5\t2\n3\t4,0", {{"1,5", "2"}, {"3", "4,0"}}},
        Case{"semicolon_wins_over_comma", "1,5;2\n3;4", {{"1,5", "2"}, {"3", "4"}}},
        Case{"separator_inside_quotes_is_no_separator", "\"1;2\",3", {{"1;2", "3"}}},
        Case{"line_break_inside_quotes", "\"a\nb\"\tc\nd\te", {{"a\nb", "c"}, {"d", "e"}}},
        Case{"ragged", "1\t2\t3\n4\n5\t6", {{"1", "2", "3"}, {"4"}, {"5", "6"}}},
        Case{"cells_keep_their_blanks", " 1 \t2", {{" 1 ", "2"}}},
        Case{"cyrillic_kept", "один\tдва", {{"один", "два"}}}, Case{"single_cell", "42", {{"42"}}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(JoinBlock, WritesTabSeparatedRowsEachEndedByABreak) {
    EXPECT_EQ(JoinBlock({{"1", "2"}, {"3", "4"}}), "1\t2\n3\t4\n");
    EXPECT_EQ(JoinCsv({{"1", "2"}, {"3", "4"}}), "1,2\r\n3,4\r\n");
    // A cell holding the separator or a quote is wrapped in quotes, its own quotes doubled: x"y is
    // written as "x""y".
    EXPECT_EQ(JoinCsv({{"a,b", "x\"y"}}), "\"a,b\",\"x\"\"y\"\r\n");
}

// Whatever the cells, both writers' texts read back as the same cells.
TEST(JoinBlock, RoundTripsAnyCells) {
    std::mt19937 rng(12);
    // Separators, quotes and both break characters are frequent here, so many cells come back
    // whole only if the writer quoted them.
    const std::string alphabet = "01 \t;,\"\r\nab-$";
    // At least one row and one column, since a row of no cells would read back as one empty cell;
    // a length of 0 makes empty cells.
    std::uniform_int_distribution<int> size(1, 4), length(0, 3), letter(0, 13);
    for (int round = 0; round < 2000; ++round) {
        const int rows = size(rng), cols = size(rng);
        BlockRows block(rows, std::vector<std::string>(cols));
        for (auto& row : block)
            for (auto& cell : row)
                for (int k = length(rng); k > 0; --k) cell += alphabet[letter(rng)];
        // A one-column block has no tab to settle the separator: a,b left unquoted would come back
        // as two cells.
        ASSERT_EQ(SplitBlock(JoinBlock(block)), block) << JoinBlock(block);
        // Semicolons need quoting here too, because a bare one outranks the commas when the
        // separator is chosen.
        ASSERT_EQ(SplitBlock(JoinCsv(block)), block) << JoinCsv(block);
    }
}

}  // namespace
