// Any clipboard or file text: rows of cells, never a crash or undefined behaviour; cells written
// back by either writer read as themselves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "BlockText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const BlockRows rows = SplitBlock(std::string_view(reinterpret_cast<const char*>(data), size));
    if (SplitBlock(JoinBlock(rows)) != rows) std::abort();
    if (SplitBlock(JoinCsv(rows)) != rows) std::abort();
    return 0;
}
