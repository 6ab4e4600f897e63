// Any text as a network and as a dual matrix: a result or a NetworkError, never a crash or
// undefined behaviour; a network read is embedded, its dual counted, swept and its cuts listed
// within small budgets, and so is any matrix that can be a dual.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Cuts.h"
#include "CycleConstant.h"
#include "DualShape.h"
#include "FrontierSweep.h"
#include "Network.h"
#include "NetworkDual.h"
#include "NetworkText.h"

namespace {

constexpr std::size_t Budget = std::size_t{16} << 20;

void Sweep(const SweepGraph& graph) {
    try {
        const SweepPlan plan = PlanSweep(graph);
        const long double ps[] = {0.1L, 1e-9L, 1.0L};
        (void)SweepUnreliability(graph, plan, ps, Budget);
        if (graph.Links() <= 64) (void)SweepPolynomial(graph, plan, Budget);
    } catch (const SweepTooLarge&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const NetworkDual outcome = NetworkToDual(text);
        if (outcome.dual) {
            const auto constants = CycleConstant(*outcome.dual, 10'000'000);
            Sweep(DualGraph(*outcome.dual, static_cast<std::int64_t>(outcome.bridges.size())));
            const int d = outcome.bridges.empty() ? (constants ? constants->D : 0) : 1;
            (void)NetworkLinks(outcome, d, 20, 5, 0.1L);
        }
    } catch (const NetworkError&) {
    } catch (const WorkLimitExceeded&) {
    }
    try {  // the same bytes as a network file of any format: GraphML and GML by igraph
        (void)ReadAnyNetwork(text);
    } catch (const NetworkError&) {
    }
    try {
        const DualTable table = ReadDualMatrix(text);
        const auto constants = CycleConstant(table, 10'000'000);
        if (!FirstNonDualCell(table)) {
            Sweep(DualGraph(table));
            if (constants) (void)DualLinks(table, constants->D, 20, 5, 0.1L);
        }
    } catch (const NetworkError&) {
    } catch (const WorkLimitExceeded&) {
    }
    return 0;
}
