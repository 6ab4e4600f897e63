#include <locale.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Exception.h"
#include "FloatEnvironment.h"
#include "NumberText.h"

namespace {

[[noreturn]] void Invalid(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The x87 format has bit patterns that ordinary arithmetic does not produce, and the hardware and
// the C library do not agree on their values: a non-zero exponent without the explicit integer
// bit (unnormals, pseudo-infinities, pseudo-NaNs, which the hardware treats as NaN; merely
// comparing one raises the invalid-operation flag), and a zero exponent with it (pseudo-denormals).
// They are told by their bits.
enum class Encoding { Usual, BelowNormalRange, Invalid };

Encoding Classify(long double value) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + sizeof significand,
                sizeof signAndExponent);
    const bool integerBit = (significand >> 63) != 0;
    if ((signAndExponent & 0x7FFF) == 0)
        return significand != 0 ? Encoding::BelowNormalRange : Encoding::Usual;
    return integerBit ? Encoding::Usual : Encoding::Invalid;
}

// Correctly rounded decimal-to-extended conversion of a plain "digits" or "digitsE-12" text,
// under the "C" locale whatever the process's locale is.
long double ParseDecimal(const std::string& plain) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtold_l(plain.c_str(), nullptr, cLocale);
}

struct RealParts {
    bool negative = false;
    std::string digits;      // all mantissa digits, leading zeros dropped
    std::int64_t scale = 0;  // X - F: the value is digits * 10^scale
};

// Reads the text's form; throws for anything that is not a real.
RealParts Parse(std::string_view text, char separator) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    RealParts parts;

    while (i < n && text[i] == ' ') ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) parts.negative = text[i++] == '-';

    bool sawMantissa = false;
    std::int64_t fractionDigits = 0;
    auto takeDigits = [&](bool fraction) {
        for (; i < n && IsDigit(text[i]); ++i) {
            sawMantissa = true;
            if (fraction) ++fractionDigits;
            if (!parts.digits.empty() || text[i] != '0') parts.digits += text[i];
        }
    };
    takeDigits(false);
    if (i < n && text[i] == separator) {
        sawMantissa = true;
        ++i;
        takeDigits(true);
    }
    if (!sawMantissa) Invalid(text);

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        // Digits are taken only while the magnitude is below 500; one left over is invalid.
        for (; i < n && IsDigit(text[i]) && exponent < 500; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent) exponent = -exponent;
    }

    while (i < n && text[i] == ' ') ++i;
    if (i != n) Invalid(text);
    parts.scale = exponent - fractionDigits;
    return parts;
}

}  // namespace

long double StrToFloat(std::string_view text, char separator) {
    const RealParts parts = Parse(text, separator);
    long double magnitude = 0.0L;
    if (!parts.digits.empty()) {
        FloatEnvironmentGuard guard;
        // M alone may overflow even when the scaled value would not.
        if (parts.digits.size() > LDBL_MAX_10_EXP && std::isinf(ParseDecimal(parts.digits)))
            Invalid(text);
        magnitude = ParseDecimal(parts.digits + 'e' + std::to_string(parts.scale));
        if (std::isinf(magnitude)) Invalid(text);
    }
    return parts.negative ? -magnitude : magnitude;
}

std::string FloatToStr(long double value, char separator) {
    switch (Classify(value)) {
        case Encoding::Invalid: return "NAN";
        case Encoding::BelowNormalRange: return "0";
        case Encoding::Usual: break;
    }
    FloatEnvironmentGuard guard;
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    const long double magnitude = std::fabs(value);
    if (magnitude < LDBL_MIN) return "0";  // zero, or below the normal range

    // 18 significant digits, correctly rounded: "d.ddddddddddddddddde+K".
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17);
    const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = scientific.find('e');
    if (written.ec != std::errc() || e == std::string_view::npos || e + 2 >= scientific.size())
        return "NAN";
    std::string digits;
    for (char c : scientific.substr(0, e)) {
        if (IsDigit(c)) digits += c;
    }
    int exponent = 0;  // the K of 0.d1d2... x 10^K
    const std::size_t exponentStart = e + (scientific[e + 1] == '+' ? 2 : 1);
    std::from_chars(scientific.data() + exponentStart, scientific.data() + scientific.size(),
                    exponent);
    exponent += 1;
    if (digits.size() != 18) return "NAN";

    // Then to 15 digits by the 16th alone.
    const bool roundUp = digits[15] >= '5';
    digits.resize(15);
    if (roundUp) {
        int k = 14;
        while (k >= 0 && digits[k] == '9') digits[k--] = '0';
        if (k >= 0) {
            ++digits[k];
        } else {
            digits = "1";
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    const int count = static_cast<int>(digits.size());
    std::string text = value < 0 ? "-" : "";
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            text += '0';
            text += separator;
            text.append(static_cast<std::size_t>(-exponent), '0');
            text += digits;
        } else {
            text += digits.substr(0, static_cast<std::size_t>(std::min(exponent, count)));
            if (count < exponent) text.append(static_cast<std::size_t>(exponent - count), '0');
            if (count > exponent) {
                text += separator;
                text += digits.substr(static_cast<std::size_t>(exponent));
            }
        }
    } else {
        text += digits[0];
        if (count > 1) {
            text += separator;
            text += digits.substr(1);
        }
        text += 'E';
        text += std::to_string(exponent - 1);
    }
    return text;
}
