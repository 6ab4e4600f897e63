// The exact sweep on grids and a long strip, as the tool runs it from the network's text.
#include <benchmark/benchmark.h>

#include <string>

#include "FrontierSweep.h"
#include "NetworkDual.h"
#include "NetworkTexts.h"

namespace {

SweepGraph GraphOf(long rows, long cols) {
    const NetworkDual outcome = NetworkToDual(GridText(rows, cols));
    return DualGraph(*outcome.dual, static_cast<std::int64_t>(outcome.bridges.size()));
}

void Unreliability(benchmark::State& state, long rows, long cols, std::vector<long double> ps) {
    const SweepGraph graph = GraphOf(rows, cols);
    const SweepPlan plan = PlanSweep(graph);
    for (auto _ : state) benchmark::DoNotOptimize(SweepUnreliability(graph, plan, ps));
    state.counters["links"] = static_cast<double>(graph.Links());
    state.counters["width"] = plan.width;
}

void BM_SweepGrid10AtThreeP(benchmark::State& state) {
    Unreliability(state, 10, 10, {0.1L, 0.01L, 0.001L});
}
BENCHMARK(BM_SweepGrid10AtThreeP)->Unit(benchmark::kMillisecond);

void BM_SweepGrid12(benchmark::State& state) {
    Unreliability(state, 12, 12, {0.1L});
}
BENCHMARK(BM_SweepGrid12)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SweepGrid14(benchmark::State& state) {
    Unreliability(state, 14, 14, {0.1L});
}
// A minute a run: once is enough, whatever the repetitions asked of the others.
BENCHMARK(BM_SweepGrid14)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

void BM_SweepStrip6x10000(benchmark::State& state) {
    Unreliability(state, 6, 10000, {0.1L});
}
BENCHMARK(BM_SweepStrip6x10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SweepPolynomialGrid10(benchmark::State& state) {
    const SweepGraph graph = GraphOf(10, 10);
    const SweepPlan plan = PlanSweep(graph);
    for (auto _ : state) benchmark::DoNotOptimize(SweepPolynomial(graph, plan));
    state.counters["width"] = plan.width;
}
BENCHMARK(BM_SweepPolynomialGrid10)->Unit(benchmark::kMillisecond)->Iterations(1);

// The exact count of connected spanning subgraphs of the n x n grid (OEIS A359992, known to
// n = 15): one sweep of the dual, counted modulo primes. From 15 on the frontier passes the
// sweep's sixteen positions: the run says so.
void CountConnected(benchmark::State& state, long n) {
    const SweepGraph graph = GraphOf(n, n);
    const SweepPlan plan = PlanSweep(graph);
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(DualConnectedCount(graph, plan));
        } catch (const SweepTooLarge& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    state.counters["width"] = plan.width;
}

void BM_CountConnectedGrid12(benchmark::State& state) {
    CountConnected(state, 12);
}
BENCHMARK(BM_CountConnectedGrid12)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CountConnectedGrid13(benchmark::State& state) {
    CountConnected(state, 13);
}
BENCHMARK(BM_CountConnectedGrid13)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

void BM_CountConnectedGrid15(benchmark::State& state) {
    CountConnected(state, 15);
}
BENCHMARK(BM_CountConnectedGrid15)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

void BM_CountConnectedGrid16(benchmark::State& state) {
    CountConnected(state, 16);
}
BENCHMARK(BM_CountConnectedGrid16)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

}  // namespace
