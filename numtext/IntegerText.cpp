/*
 * Reads and writes 32-bit integers as text. Reading runs once from left to right: blanks, a sign,
 * a hex prefix, then digits up to the very end, so a trailing blank is an error. Both bases gather
 * an unsigned magnitude, and the sign is applied only at the end.
 */
#include <cstdint>
#include <limits>

#include "Exception.h"
#include "NumberText.h"

namespace {

[[noreturn]] void Invalid(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    bool hex = false;
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        i += 1;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // Catches empty text as well as a sign or prefix with nothing after it, such as "-" or "$".
    if (i == n) Invalid(text);

    // Digits are summed in 64 bits and checked after each one, so nothing can wrap.
    std::uint64_t magnitude = 0;
    if (hex) {
        for (; i < n; ++i) {
            const int digit = HexDigit(text[i]);
            if (digit < 0) Invalid(text);
            magnitude = magnitude * 16 + static_cast<unsigned>(digit);
            // The check is on the value, not the length, so leading zeros are free: "$000000001"
            // is 1.
            if (magnitude > 0xFFFFFFFFu) Invalid(text);
        }
        // The 32 bits are two's complement; a minus negates within 32 bits.
        const auto bits = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }

    // The negative side reaches one further: "-2147483648" passes, "2147483648" does not.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    for (; i < n; ++i) {
        if (!IsDigit(text[i])) Invalid(text);
        magnitude = magnitude * 10 + static_cast<unsigned>(text[i] - '0');
        if (magnitude > limit) Invalid(text);
    }
    const auto bits = static_cast<std::uint32_t>(magnitude);
    // Negating unsigned avoids signed overflow: 0 - 2147483648 stays 0x80000000, which is the
    // lowest int32.
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

std::string IntToStr(std::int32_t value) {
    return std::to_string(value);
}
