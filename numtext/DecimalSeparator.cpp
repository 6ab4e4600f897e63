#include "NumberText.h"

namespace {
char separator = '.';
}

char DecimalSeparator() {
    return separator;
}

void SetDecimalSeparator(std::string_view regional) {
    // Text is UTF-8, so only a 7-bit character stands for itself in one byte.
    const bool single = regional.size() == 1 && regional[0] > 0 && regional[0] < 0x7F;
    separator = single ? regional[0] : '.';
}
