// Any text: a value or the conversion error, never a crash or undefined behaviour; a value
// written back reads as itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Exception.h"
#include "NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const std::int32_t value = StrToInt(text);
        if (StrToInt(IntToStr(value)) != value) std::abort();
    } catch (const EConvertError& error) {
        if (error.Message() != "'" + text + "' is not a valid integer value") std::abort();
    }
    return 0;
}
