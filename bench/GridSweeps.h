#pragma once

// The sweeps the benchmarks time on the n x n grid's dual (and a strip's), with their width,
// threads and peak memory: make bench's and the record runs' (RecordBench.cpp) alike.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>
#include <vector>

#include "FrontierSweep.h"
#include "NetworkDual.h"
#include "NetworkTexts.h"

inline SweepGraph GraphOf(long rows, long cols) {
    const NetworkDual outcome = NetworkToDual(GridText(rows, cols));
    return DualGraph(*outcome.dual, static_cast<std::int64_t>(outcome.bridges.size()));
}

// The process's peak resident memory so far, in MB: the largest run's yet. Given where a run is
// the largest so far (the benchmarks run in the order below).
inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

inline void Unreliability(benchmark::State& state, long rows, long cols,
                          std::vector<long double> ps, int threads = 1) {
    const SweepGraph graph = GraphOf(rows, cols);
    const SweepPlan plan = PlanSweep(graph);
    SweepControls controls;
    controls.threads = threads;
    for (auto _ : state)
        benchmark::DoNotOptimize(SweepUnreliability(graph, plan, ps, ToolSweepBudget, controls));
    state.counters["links"] = static_cast<double>(graph.Links());
    state.counters["width"] = plan.width;
    state.counters["threads"] = threads;
    state.counters["peak_MB"] = PeakMegabytes();
}

// The exact count of connected spanning subgraphs of the n x n grid (OEIS A359992, known to
// n = 15): one sweep of the dual, counted modulo primes, on two threads. At 16 the frontier
// passes the sweep's sixteen positions: the run says so.
inline void CountConnected(benchmark::State& state, long n) {
    const SweepGraph graph = GraphOf(n, n);
    const SweepPlan plan = PlanSweep(graph);
    SweepControls controls;
    controls.threads = 2;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(DualConnectedCount(graph, plan, ToolSweepBudget, controls));
        } catch (const SweepTooLarge& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    state.counters["width"] = plan.width;
    if (n >= 15) state.counters["peak_MB"] = PeakMegabytes();
}
