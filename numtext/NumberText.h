#pragma once

// The four number text forms of the window: integers in and out, reals in and out, over UTF-8
// text. Only the space counts as a blank. Reals use the one decimal separator set below and
// never the C library's locale. Examples, with "," as the separator:
//
//   StrToInt     " 12", "+12", "012"  -> 12        "$1F", "0x1F", "x1f" -> 31
//                "$FFFFFFFF"          -> -1        "-$10"               -> -16
//                "-2147483648"        -> -2147483648
//                "2147483648", "$100000000", "12 ", "1,0", "1e3", "- 5", "+-5", "", " "
//                                     -> EConvertError "'<text>' is not a valid integer value"
//   IntToStr     7 -> "7"    -12 -> "-12"    0 -> "0"
//   StrToFloat   " 1,5 " -> 1.5     ",5" -> 0.5      "5," -> 5        "1,5e3" -> 1500
//                "-1,5E-3" -> -0.0015   "1E", "1E+" -> 1   "," -> 0   "-," -> -0
//                "1E-4999" -> 0
//                "0.5", "1 000", "1,2,3", "1E 3", "INF", "", "1E4999", "2E4932", "1E5000"
//                                     -> EConvertError "'<text>' is not a valid floating point
//                                     value"
//   FloatToStr   0, -0 -> "0"    0.5 -> "0,5"    -3 -> "-3"    0.0001 -> "0,0001"
//                0.00001 -> "1E-5"    1.5e-7 -> "1,5E-7"    1/3 -> "0,333333333333333"
//                999999999999999 -> "999999999999999"    1e15 -> "1E15"
//                123456789012345678 -> "1,23456789012346E17"    inf -> "INF"    nan -> "NAN"

#include <cstdint>
#include <string>
#include <string_view>

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "real text needs the 80-bit extended format with a 64-bit significand");

// Decimal text of a 32-bit integer, or "$", "x", "X", "0x", "0X" and up to eight significant
// hex digits read as two's complement. Throws EConvertError.
std::int32_t StrToInt(std::string_view text);
std::string IntToStr(std::int32_t value);

// Digits with an optional `separator` and an optional exponent whose digits are taken while the
// magnitude is below 500. Throws EConvertError, also when the value overflows; underflow gives
// a subnormal or zero. Leaves the floating-point environment as it found it.
long double StrToFloat(std::string_view text, char separator);

// The general format with 15 significant digits and `separator`: plain from 0.0001 up to 10^15,
// otherwise with an exponent. Leaves the floating-point environment as it found it.
std::string FloatToStr(long double value, char separator);

// The window's decimal separator, from its regional settings, which it passes to both real forms:
// "." until set.
char DecimalSeparator();
// Takes the regional setting's text; anything but one 7-bit character falls back to ".".
void SetDecimalSeparator(std::string_view regional);
