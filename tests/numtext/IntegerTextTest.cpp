/*
 * Checks the conversion between text and 32-bit integers in both directions. Accepted texts are
 * compared by value and refused ones by the exact error message; the two directions are then
 * joined in a round trip at the ends of the range.
 */
#include <gtest/gtest.h>

#include <string>

#include "Exception.h"
#include "NumberText.h"

namespace {

struct IntCase {
    std::string text;
    std::int32_t value;
};

class StrToIntReads : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrToIntReads, TheValue) {
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

// Hex digits fill the 32 bits as they are, so $FFFFFFFF is -1, and leading zeros do not count
// towards the size. The minimum is written -2147483647 - 1 because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntReads,
    ::testing::Values(IntCase{" 12", 12}, IntCase{"+12", 12}, IntCase{"012", 12},
                      IntCase{"$1F", 31}, IntCase{"0x1F", 31}, IntCase{"x1f", 31},
                      IntCase{"X1f", 31}, IntCase{"0X1f", 31}, IntCase{"0", 0}, IntCase{"-0", 0},
                      IntCase{"$FFFFFFFF", -1}, IntCase{"$000000000000FFFFFFFF", -1},
                      IntCase{"-$10", -16}, IntCase{"-$80000000", -2147483647 - 1},
                      IntCase{"$7FFFFFFF", 2147483647}, IntCase{"2147483647", 2147483647},
                      IntCase{"-2147483648", -2147483647 - 1},
                      IntCase{"-00002147483648", -2147483647 - 1}));

class StrToIntRefuses : public ::testing::TestWithParam<std::string> {};

TEST_P(StrToIntRefuses, WithTheWholeTextInTheMessage) {
    const std::string& text = GetParam();
    try {
        StrToInt(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
        // The text is quoted unchanged, blanks and control characters included.
        EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
    }
}

// A leading blank is accepted, but a trailing one, a tab or a line break is not. $100000000 needs
// 33 bits.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntRefuses,
                         ::testing::Values("2147483648", "-2147483649", "99999999999999999999",
                                           "$100000000", "12 ", "1,0", "1.0", "1e3", "- 5", "+-5",
                                           "", " ", "-", "+", "$", "0x", "x", "-$", "$G", "0x1FG",
                                           "\t12", "12\n", "１２", "--1"));

TEST(IntToStr, WritesPlainDecimal) {
    EXPECT_EQ(IntToStr(7), "7");
    EXPECT_EQ(IntToStr(-12), "-12");
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToStr(2147483647), "2147483647");
}

TEST(IntegerText, RoundTripsAtTheEnds) {
    // Both ends of the range are included, where negating or overflowing would show.
    for (std::int32_t v : {-2147483647 - 1, -1, 0, 1, 150, 2147483647})
        EXPECT_EQ(StrToInt(IntToStr(v)), v);
}

}  // namespace
