#pragma once

#include <string>

// Figures for people to read, as every display of both programs writes them: the separator is
// passed in, never read from a global, so that a worker thread formats what the thread that
// asked for it would have. With "," as the separator:
//
//   FigureText(0.042094, 4, ',')        -> "0,04209"       FigureText(6e-06, 4, ',') -> "6e-06"
//   FigureText(1.175, 4, ',')           -> "1,175"         FigureText(66, 4, ',')    -> "66"
//   PercentText(0.071, ',')             -> "7,1"           PercentText(0.355, ',')   -> "36"
//   PercentText(0.00042, ',')           -> "0,042"         PercentText(0, ',')       -> "0,0"
//   SignedPercentText(-0.0909, '.')     -> "-9.1%"         SignedPercentText(0.087, '.') -> "+8.7%"
//   ShareText(0.3827)                   -> "38%"
//   SignificantText(4.18522e-2, 4, '.') -> "0.04185" (FloatToStr of the value rounded to 4 digits)

// The general format with `digits` significant digits (printf's %g): plain from 1e-4 up to
// 10^digits, otherwise with an exponent.
std::string FigureText(long double value, int digits, char separator);

// A fraction as a percentage without its sign: one decimal below 10 %, none from there on, two
// significant digits below 0.1 %.
std::string PercentText(long double fraction, char separator);

// A fraction as a signed percentage with one decimal and the percent sign.
std::string SignedPercentText(long double fraction, char separator);

// A share as a whole percentage with the percent sign.
std::string ShareText(double share);

// The value rounded to `digits` significant digits, then written as FloatToStr writes it (the
// tool's plain form, "1E-5" past its range): what an interval of 1 % can hold.
std::string SignificantText(long double value, int digits, char separator);
