/*
 * Checks how figures, percentages and shares are written: how many digits are kept, when an
 * exponent appears, and which decimal separator is used. The separator passed in must win over the
 * global setting, which one test changes and puts back.
 */
#include <gtest/gtest.h>

#include <string>

#include "FigureText.h"
#include "NumberText.h"

namespace {

// The header's examples, and the separator never taken from the global one.
TEST(FigureText, WritesTheHeadersExamples) {
    EXPECT_EQ(FigureText(0.042094L, 4, ','), "0,04209");
    EXPECT_EQ(FigureText(6e-06L, 4, ','), "6e-06");
    EXPECT_EQ(FigureText(1.175L, 4, ','), "1,175");
    EXPECT_EQ(FigureText(66, 4, ','), "66");
    // PercentText drops the sign; only SignedPercentText writes it, with the percent sign.
    EXPECT_EQ(PercentText(0.071L, ','), "7,1");
    EXPECT_EQ(PercentText(0.355L, ','), "36");
    EXPECT_EQ(PercentText(-0.05L, ','), "5,0");
    EXPECT_EQ(PercentText(0.00042L, ','), "0,042");  // never "0,0" for what is not nothing
    EXPECT_EQ(PercentText(0, ','), "0,0");
    EXPECT_EQ(SignedPercentText(-0.0909L, '.'), "-9.1%");
    EXPECT_EQ(SignedPercentText(0.087L, '.'), "+8.7%");
    EXPECT_EQ(ShareText(0.3827), "38%");
    EXPECT_EQ(SignificantText(4.18522e-2L, 4, '.'), "0.04185");
    EXPECT_EQ(SignificantText(1.23456e-7L, 4, ','), "1,235E-7");
}

TEST(FigureText, TakesTheSeparatorGivenNotTheGlobalOne) {
    // A function that read the global setting would now write "0,1".
    SetDecimalSeparator(",");
    EXPECT_EQ(FigureText(0.1L, 4, '.'), "0.1");
    EXPECT_EQ(PercentText(0.071L, '.'), "7.1");
    EXPECT_EQ(SignificantText(0.5L, 4, '.'), "0.5");
    EXPECT_EQ(FloatToStr(0.5L, '.'), "0.5");
    EXPECT_EQ(FloatToStr(0.5L, DecimalSeparator()), "0,5");  // the window passes its setting
    // The setting outlives the test, so the point is restored for those that follow.
    SetDecimalSeparator(".");
}

}  // namespace
