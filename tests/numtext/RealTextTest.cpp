/*
 * Checks the conversion between long double and text both ways: FloatToStr against exact strings,
 * StrToFloat against exact values and refusals. The parameterized tests run once with a comma and
 * once with a point as separator, from tables written for the comma that Local translates. The
 * separator is state shared through SetDecimalSeparator, so every test that changes it puts the
 * point back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "Exception.h"
#include "FloatStatus.h"
#include "NumberText.h"

namespace {

// Every table is written with "," as the separator; run under ".", the two trade places.
std::string UnderSeparator(std::string text, char separator) {
    if (separator == ',') return text;
    for (char& c : text) {
        // Swapped in one pass, so a point just written is not turned back. Refusals stay refusals:
        // "0.5", wrong under a comma, becomes "0,5", wrong under a point.
        if (c == ',')
            c = '.';
        else if (c == '.')
            c = ',';
    }
    return text;
}

class RealText : public ::testing::TestWithParam<char> {
  protected:
    void SetUp() override {
        SetDecimalSeparator(std::string(1, GetParam()));
        std::feclearexcept(FE_ALL_EXCEPT);
    }
    void TearDown() override { SetDecimalSeparator("."); }
    std::string Local(const std::string& text) const { return UnderSeparator(text, GetParam()); }
};

TEST_P(RealText, OutputInTheGeneralFormat) {
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {0.5L, "0,5"},
        {1.0L, "1"},
        {-3.0L, "-3"},
        {2.25L, "2,25"},
        {1234567.0L, "1234567"},
        {0.0001L, "0,0001"},
        {0.00001L, "1E-5"},
        {1.5e-7L, "1,5E-7"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {0.1 + 0.2, "0,3"},
        {999999999999999.0L, "999999999999999"},
        {999999999999999.5L, "1E15"},
        {1e15L, "1E15"},
        {123456789012345678.0L, "1,23456789012346E17"},
        {-0.00012L, "-0,00012"},
        {0.000099999999999999995L, "0,0001"},
        {1e100L, "1E100"},
        {std::numeric_limits<long double>::max(), "1,18973149535723E4932"},
        {std::numeric_limits<long double>::min(), "3,36210314311209E-4932"},
        {std::numeric_limits<long double>::denorm_min(), "0"},
        {std::numeric_limits<long double>::infinity(), "INF"},
        {-std::numeric_limits<long double>::infinity(), "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
        {-std::numeric_limits<long double>::quiet_NaN(), "NAN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatToStr(c.value, DecimalSeparator()), Local(c.text)) << c.text;
        EXPECT_TRUE(NoPendingFloatFlag()) << c.text;
    }
}

// Spaces around the number are skipped, digits may be absent on either side of the separator or on
// both, and an exponent without digits counts as zero. 1E-4999, too small for a long double, reads
// as 0.
TEST_P(RealText, InputOfValidTexts) {
    const struct {
        const char* text;
        long double value;
    } cases[] = {
        {" 1,5 ", 1.5L},       {",5", 0.5L},
        {"5,", 5.0L},          {"1,5e3", 1500.0L},
        {"-1,5E-3", -0.0015L}, {"1E", 1.0L},
        {"1E+", 1.0L},         {"1e-", 1.0L},
        {",", 0.0L},           {"+7", 7.0L},
        {"0,1", 0.1L},         {"1E-4999", 0.0L},
        {"1E4932", 1e4932L},   {"0000000000000000000000000001", 1.0L},
        {"1E-4940", 1e-4940L}, {"0,000000000000000000000000000000000000000000001E45", 1.0L},
        {"1E0499", 1e499L},
    };
    for (const auto& c : cases) {
        const long double value = StrToFloat(Local(c.text), DecimalSeparator());
        EXPECT_EQ(value, c.value) << c.text;
        // EXPECT_EQ holds 0 and -0 equal, so the sign is compared apart.
        EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.text;
        EXPECT_TRUE(NoPendingFloatFlag()) << c.text;
    }
    const long double negativeZero = StrToFloat(Local("-,"), DecimalSeparator());
    EXPECT_EQ(negativeZero, 0.0L);
    EXPECT_TRUE(std::signbit(negativeZero));
}

// The exponent has its own bound: 1E-4999 reads as zero in the test above, while 1E-5000 is
// refused. 1E4999 and 2E4932 are refused because they exceed the largest long double, about
// 1.19E4932.
TEST_P(RealText, InputRefusesWithTheWholeTextInTheMessage) {
    const char* const texts[] = {"0.5",    "1 000",  "1,2,3", "1E 3", "INF",    "NAN",
                                 "",       " ",      "-",     "E5",   "1E5000", "1E-5000",
                                 "1E4999", "2E4932", "- 1",   "1 ,5", "1E3,5",  "++1",
                                 "1e+-3",  "\t1",    "0x10",  "$10",  "1#5"};
    for (const char* raw : texts) {
        const std::string text = Local(raw);
        try {
            StrToFloat(text, DecimalSeparator());
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
        }
        EXPECT_TRUE(NoPendingFloatFlag()) << text;
    }
}

TEST_P(RealText, MantissaTooLargeForTheFormatIsRefusedEvenWhenScaledDown) {
    const std::string digits = "1" + std::string(5000, '0');
    // The value would be 10, well in range, but the digits alone stand for 1E5000, beyond a long
    // double before the exponent is applied.
    EXPECT_THROW(StrToFloat(digits + Local(",") + "E-4999", DecimalSeparator()), EConvertError);
    EXPECT_EQ(StrToFloat(Local("," + digits.substr(0, 4000)), DecimalSeparator()), 0.1L);
}

INSTANTIATE_TEST_SUITE_P(Separators, RealText, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "comma" : "point"; });

// Lays out the 80-bit x87 format: a 64-bit significand whose top bit is the explicit integer bit,
// then 15 exponent bits and the sign. It needs a little-endian machine whose long double has that
// layout.
long double FromBits(std::uint64_t significand, std::uint16_t signAndExponent) {
    long double value = 0;
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<char*>(&value) + sizeof significand, &signAndExponent,
                sizeof signAndExponent);
    return value;
}

// Bit patterns arithmetic never makes (found by fuzzing: they once sent the output past its
// buffer, or wrote digits that read back as another value).
TEST(RealText, OutputOfInvalidEncodingsIsNan) {
    // A plain TEST does not run the fixture's SetUp, so the flags are cleared here.
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(FloatToStr(FromBits(0x1234, 0x3FFF), DecimalSeparator()), "NAN");  // unnormal
    EXPECT_EQ(FloatToStr(FromBits(0, 0x7FFF), DecimalSeparator()), "NAN");       // pseudo-infinity
    EXPECT_EQ(FloatToStr(FromBits(0x4000000000000000, 0xFFFF), DecimalSeparator()),
              "NAN");  // pseudo-NaN
    // The same magnitude as the smallest normal number, which the table above writes out in full;
    // with a zero exponent field it is written as 0.
    EXPECT_EQ(FloatToStr(FromBits(0x8000000000000000, 0x0000), DecimalSeparator()),
              "0");  // pseudo-denormals
    EXPECT_EQ(FloatToStr(FromBits(0xFFFFFFFFFF004001, 0x0000), DecimalSeparator()), "0");
    EXPECT_TRUE(NoPendingFloatFlag());
}

// An implausible separator: nothing may pass by the machine's own locale.
TEST(DecimalSeparator, IsTheOnlyOneAcceptedAndWritten) {
    SetDecimalSeparator("#");
    EXPECT_EQ(DecimalSeparator(), '#');
    EXPECT_EQ(StrToFloat("1#5", DecimalSeparator()), 1.5L);
    EXPECT_EQ(FloatToStr(2.25L, DecimalSeparator()), "2#25");
    EXPECT_EQ(FloatToStr(1.5e-7L, DecimalSeparator()), "1#5E-7");
    EXPECT_THROW(StrToFloat("1.5", DecimalSeparator()), EConvertError);
    EXPECT_THROW(StrToFloat("1,5", DecimalSeparator()), EConvertError);
    SetDecimalSeparator(".");
}

// One character means one ASCII byte here: "\xC2\xB7" is a single character in UTF-8 but two
// bytes, and "\x80" is one byte outside ASCII.
TEST(DecimalSeparator, FallsBackToPointForAnythingButOneCharacter) {
    for (const char* setting : {"", "..", ",,", "\xC2\xB7", "\x80"}) {
        // The comma goes in first, so that the point found afterwards must come from the fallback.
        SetDecimalSeparator(",");
        SetDecimalSeparator(setting);
        EXPECT_EQ(DecimalSeparator(), '.') << setting;
    }
    SetDecimalSeparator(",");
    EXPECT_EQ(DecimalSeparator(), ',');
    SetDecimalSeparator(".");
}

}  // namespace
