/*
 * Formats figures through printf into a local buffer and then swaps the point for the caller's
 * separator. A percentage too small for one decimal is passed on to FigureText, while
 * SignificantText rounds by way of text and leaves the final form to FloatToStr.
 */
#include "FigureText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "NumberText.h"

namespace {

std::string WithSeparator(std::string text, char separator) {
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

}  // namespace

std::string FigureText(long double value, int digits, char separator) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*Lg", digits, value);
    return WithSeparator(text, separator);
}

std::string PercentText(long double fraction, char separator) {
    const long double percent = std::fabs(fraction) * 100;
    // A narrower figure keeps two digits of its own, never "0.0" for what is not nothing.
    if (percent > 0 && percent < 0.1L) return FigureText(percent, 2, separator);
    char text[64];
    // The decimals go by the percentage before rounding, so 9.96 prints as "10.0" and 10.4 as
    // "10".
    std::snprintf(text, sizeof text, "%.*Lf", percent < 10 ? 1 : 0, percent);
    return WithSeparator(text, separator);
}

std::string SignedPercentText(long double fraction, char separator) {
    char text[64];
    std::snprintf(text, sizeof text, "%+.1Lf%%", fraction * 100);
    return WithSeparator(text, separator);
}

std::string ShareText(double share) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f%%", share * 100);
    return text;
}

std::string SignificantText(long double value, int digits, char separator) {
    char text[64];
    // One digit stands before the point, hence digits - 1 after it.
    std::snprintf(text, sizeof text, "%.*Le", digits - 1, value);
    return FloatToStr(std::strtold(text, nullptr), separator);
}
