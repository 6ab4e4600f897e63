/*
 * Writes real numbers as text, reads them back and writes them again, under each decimal
 * separator. The value read must equal the original rounded to 15 significant digits, as worked
 * out separately through the C library, and the second text must equal the first. Inputs are
 * random doubles, random extended values and short decimals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "FloatStatus.h"
#include "NumberText.h"

namespace {

// x rounded to 15 significant digits by way of 18, through the C library as an independent
// reference. The first rounding matters: an x whose digits 16 to 18 come out as "500" goes up,
// where a single rounding to 15 digits might go down.
long double RoundedTo15(long double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", std::fabs(x));  // "d.ddddddddddddddddde+X"
    // Digit k stands at index k, so 16 to 18 are the last three. Turning 500 into 501 breaks the
    // tie, and the next rounding goes up.
    if (std::string_view(text + 16, 3) == "500") text[18] = '1';
    std::snprintf(text, sizeof text, "%.14Le", std::strtold(text, nullptr));
    return std::copysign(std::strtold(text, nullptr), x);
}

void ExpectRoundTrip(long double x) {
    // Flags raised earlier must not count. RoundedTo15 runs only after the flags are checked, so
    // its own do not count either.
    std::feclearexcept(FE_ALL_EXCEPT);
    const std::string text = FloatToStr(x, DecimalSeparator());
    const long double back = StrToFloat(text, DecimalSeparator());
    const std::string again = FloatToStr(back, DecimalSeparator());
    EXPECT_TRUE(NoPendingFloatFlag()) << text;
    EXPECT_EQ(back, RoundedTo15(x)) << text;
    EXPECT_EQ(again, text);
}

class RoundTrip : public ::testing::TestWithParam<char> {
  protected:
    // The separator is global, so TearDown puts the point back.
    void SetUp() override { SetDecimalSeparator(std::string(1, GetParam())); }
    void TearDown() override { SetDecimalSeparator("."); }
};

TEST_P(RoundTrip, OfRandomDoubles) {
    std::mt19937_64 rng(42);
    for (int i = 0; i < 20000; ++i) {
        double x;
        do {
            // Random bits reach the whole range of exponents; zeros, subnormals, infinities and
            // NaNs are drawn again.
            const std::uint64_t bits = rng();
            std::memcpy(&x, &bits, sizeof x);
        } while (!std::isnormal(x));
        ExpectRoundTrip(x);
    }
}

TEST_P(RoundTrip, OfRandomExtendedValues) {
    std::mt19937_64 rng(43);
    std::uniform_int_distribution<int> exponent(-16000, 16000);
    for (int i = 0; i < 20000; ++i) {
        // Setting the top bit gives a mantissa from 1 up to 2 with all 64 bits in play.
        const long double mantissa =
            std::ldexp(static_cast<long double>(rng() | (1ull << 63)), -63);
        const long double x = std::ldexp(mantissa, exponent(rng)) * ((rng() & 1) ? -1 : 1);
        ExpectRoundTrip(x);
    }
}

TEST_P(RoundTrip, OfShortDecimals) {
    std::mt19937_64 rng(44);
    std::uniform_int_distribution<int> digits(0, 999999);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 5000; ++i) {
        const long double x = digits(rng) * std::pow(10.0L, exponent(rng));
        ExpectRoundTrip(x);
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, RoundTrip, ::testing::Values(',', '.'),
                         [](const auto& info) { return info.param == ',' ? "comma" : "point"; });

}  // namespace
