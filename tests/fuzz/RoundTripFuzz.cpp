// Any 80-bit pattern, the invalid encodings of the x87 format included: FloatToStr never
// fails, and what it writes for a finite value reads back to a value that writes the same text
// (or "0", where the 15-digit rounding fell below the normal range).
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10) return 0;
    long double value = 0;
    std::memcpy(&value, data, 10);
    SetDecimalSeparator(size > 10 && (data[10] & 1) ? "," : ".");
    std::feclearexcept(FE_ALL_EXCEPT);
    const std::string text = FloatToStr(value, DecimalSeparator());
    if (text.empty()) std::abort();
    if (text != "INF" && text != "-INF" && text != "NAN") {
        // Rounded to 15 digits, the smallest normal values read back below the normal range,
        // which writes as "0".
        const long double back = StrToFloat(text, DecimalSeparator());
        const std::string again = FloatToStr(back, DecimalSeparator());
        if (again != text && !(again == "0" && std::fabs(back) < LDBL_MIN)) std::abort();
    }
    if (std::fetestexcept(FE_ALL_EXCEPT) != 0) std::abort();
    return 0;
}
