// The exact sweep on grids and a long strip, as the tool runs it from the network's text.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>

#include "FrontierSweep.h"
#include "NetworkDual.h"
#include "NetworkTexts.h"

namespace {

SweepGraph GraphOf(long rows, long cols) {
    const NetworkDual outcome = NetworkToDual(GridText(rows, cols));
    return DualGraph(*outcome.dual, static_cast<std::int64_t>(outcome.bridges.size()));
}

// The process's peak resident memory so far, in MB: the largest run's yet. Given where a run is
// the largest so far (the benchmarks run in the order below).
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Unreliability(benchmark::State& state, long rows, long cols, std::vector<long double> ps,
                   int threads = 1) {
    const SweepGraph graph = GraphOf(rows, cols);
    const SweepPlan plan = PlanSweep(graph);
    SweepControls controls;
    controls.threads = threads;
    for (auto _ : state)
        benchmark::DoNotOptimize(SweepUnreliability(graph, plan, ps, DefaultSweepBudget, controls));
    state.counters["links"] = static_cast<double>(graph.Links());
    state.counters["width"] = plan.width;
    state.counters["threads"] = threads;
    state.counters["peak_MB"] = PeakMegabytes();
}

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

void BM_SweepGrid15(benchmark::State& state) {
    Unreliability(state, 15, 15, {0.1L}, 2);
}
BENCHMARK(BM_SweepGrid15)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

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
// n = 15): one sweep of the dual, counted modulo primes, on two threads. At 16 the frontier
// passes the sweep's sixteen positions: the run says so.
void CountConnected(benchmark::State& state, long n) {
    const SweepGraph graph = GraphOf(n, n);
    const SweepPlan plan = PlanSweep(graph);
    SweepControls controls;
    controls.threads = 2;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(DualConnectedCount(graph, plan, DefaultSweepBudget, controls));
        } catch (const SweepTooLarge& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    state.counters["width"] = plan.width;
    if (n >= 15) state.counters["peak_MB"] = PeakMegabytes();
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
