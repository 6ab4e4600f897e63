#pragma once

#include <QString>

#include "FigureText.h"

// The window speaks Russian, the tool English; the pictures speak as their program does, and
// write numbers with the separator their program uses (the window's regional one, the tool's ".").
enum class PictureLanguage { Russian, English };

// A number with `digits` significant digits: "0,1" or "0.1".
inline QString PictureNumber(double value, char separator, int digits = 4) {
    return QString::fromStdString(FigureText(value, digits, separator));
}
