#pragma once

#include <QString>

// The window speaks Russian, the tool English; the pictures speak as their program does.
enum class PictureLanguage { Russian, English };

// A number as the language writes it: "0,1" or "0.1".
inline QString PictureNumber(double value, PictureLanguage language, int digits = 4) {
    QString text = QString::number(value, 'g', digits);
    if (language == PictureLanguage::Russian) text.replace(u'.', u',');
    return text;
}
