// One line of an edge list into its fields: the header's examples, and what is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LinkLine.h"

namespace {

struct Case {
    const char* name;
    std::string line;
    std::vector<std::string> fields;
};

class LinkLineTest : public testing::TestWithParam<Case> {};

TEST_P(LinkLineTest, SplitsAsSpreadsheetsWrite) {
    // Starts with a stale field, so the test also shows that SplitLinkLine replaces the contents,
    // down to none for a line with only a comment.
    std::vector<std::string> fields{"left over"};
    SplitLinkLine(GetParam().line, fields);
    EXPECT_EQ(fields, GetParam().fields);
}

// What separates depends on the line. In 1,2 the comma parts two fields, but in 105 61 0,0613 the
// blanks do and the comma stays in the number; a semicolon likewise leaves 0,25 whole. Empty
// columns are dropped at the end and kept in the middle, where they hold a place. Case names use
// only letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Lines, LinkLineTest,
    testing::Values(
        Case{"blanks_and_a_comment", "a b  # note", {"a", "b"}},
        Case{"a_comma", "s11, s12", {"s11", "s12"}}, Case{"a_semicolon", "s12;s13", {"s12", "s13"}},
        Case{"a_semicolon_and_a_tab", " s12 ;\ts14 ", {"s12", "s14"}},
        Case{"quoted_csv", "\"Nizhny Novgorod\",\"Kazan\"", {"Nizhny Novgorod", "Kazan"}},
        Case{"tabs", "Nizhny Novgorod\tKazan\r", {"Nizhny Novgorod", "Kazan"}},
        Case{"unquoted_csv_empty_columns", "Nizhny Novgorod,Kazan,,", {"Nizhny Novgorod", "Kazan"}},
        Case{
            "a_comma_inside_quotes", "\"SURANET, Georgia Tech\" x", {"SURANET, Georgia Tech", "x"}},
        Case{"a_quote_within", "\"a\"\"b\" c", {"a\"b", "c"}},
        Case{"a_hash_inside_quotes", "\"#1\" \"#2\" # two", {"#1", "#2"}},
        Case{"three_names", "1 2 3", {"1", "2", "3"}},
        Case{"a_decimal_comma_after_blanks", "105 61 0,0613", {"105", "61", "0,0613"}},
        Case{"a_decimal_comma_after_tabs",
             "Nizhny Novgorod\tKazan\t0,5",
             {"Nizhny Novgorod", "Kazan", "0,5"}},
        Case{"a_comma_between_digits_parts_two", "1,2", {"1", "2"}},
        Case{"decimal_commas_in_semicolons",
             "\"Узел А\";\"Узел Б\";0,25",
             {"Узел А", "Узел Б", "0,25"}},
        Case{"an_empty_middle_column", "a,,b", {"a", "", "b"}},
        Case{"only_a_comment", "   # nothing", {}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(LinkLine, RefusesWhatIsNoField) {
    std::vector<std::string> fields;
    // In the last line the comma comes too late: b already touches the closing quote.
    for (const auto& [line, what] : std::vector<std::pair<std::string, std::string>>{
             {"\"a b", "a quote is not closed"},
             {"\"a\"b c", "text after a closing quote"},
             {"\"a\"b,c", "text after a closing quote"}}) {
        try {
            SplitLinkLine(line, fields);
            // Reached only when nothing was thrown; an exception of another type leaves the loop
            // and fails the test.
            ADD_FAILURE() << line;
        } catch (const LinkLineError& error) {
            EXPECT_EQ(error.what, what) << line;
        }
    }
}

}  // namespace
