// The exact sweep on grids and a long strip, as the tool runs it from the network's text. The
// record runs, of many minutes each, are RecordBench.cpp's (make bench-records).
#include <benchmark/benchmark.h>

#include "GridSweeps.h"

namespace {

void BM_SweepGrid10AtThreeP(benchmark::State& state) {
    Unreliability(state, 10, 10, {0.1L, 0.01L, 0.001L});
}
BENCHMARK(BM_SweepGrid10AtThreeP)->Unit(benchmark::kMillisecond);

void BM_SweepGrid12(benchmark::State& state) {
    Unreliability(state, 12, 12, {0.1L});
}
BENCHMARK(BM_SweepGrid12)->Unit(benchmark::kMillisecond)->Iterations(1);

// On one thread and on two, in one run (the threads give the same U bit for bit).
void BM_SweepGrid14(benchmark::State& state) {
    Unreliability(state, 14, 14, {0.1L}, static_cast<int>(state.range(0)));
}
// A minute a run: once is enough, whatever the repetitions asked of the others.
BENCHMARK(BM_SweepGrid14)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);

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

void BM_CountConnectedGrid12(benchmark::State& state) {
    CountConnected(state, 12);
}
BENCHMARK(BM_CountConnectedGrid12)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CountConnectedGrid13(benchmark::State& state) {
    CountConnected(state, 13);
}
BENCHMARK(BM_CountConnectedGrid13)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

}  // namespace
