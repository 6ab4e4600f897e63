// Any text as a network and as a dual matrix: a result or a NetworkError, never a crash or
// undefined behaviour; a network read is embedded and its dual counted.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Network.h"
#include "PlanarDual.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const Network network = ReadNetwork(text);
        const PlanarDual dual = BuildPlanarDual(network);
        if (dual.table) (void)CycleConstant(*dual.table, 10'000'000);
    } catch (const NetworkError&) {
    } catch (const WorkLimitExceeded&) {
    }
    try {
        (void)CycleConstant(ReadDualMatrix(text), 10'000'000);
    } catch (const NetworkError&) {
    } catch (const WorkLimitExceeded&) {
    }
    return 0;
}
