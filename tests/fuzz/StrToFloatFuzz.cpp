// Any text under either separator: a finite value or the conversion error, no pending
// floating-point flag, and a value written back reads as the same text again (or below the
// normal range, as "0").
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Exception.h"
#include "NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    SetDecimalSeparator((data[0] & 1) ? "," : ".");
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::feclearexcept(FE_ALL_EXCEPT);
    try {
        const long double value = StrToFloat(text, DecimalSeparator());
        if (!std::isfinite(value)) std::abort();
        const std::string written = FloatToStr(value, DecimalSeparator());
        const long double back = StrToFloat(written, DecimalSeparator());
        const std::string again = FloatToStr(back, DecimalSeparator());
        if (again != written && !(again == "0" && std::fabs(back) < LDBL_MIN)) std::abort();
    } catch (const EConvertError& error) {
        if (error.Message() != "'" + text + "' is not a valid floating point value") std::abort();
    }
    if (std::fetestexcept(FE_ALL_EXCEPT) != 0) std::abort();
    return 0;
}
