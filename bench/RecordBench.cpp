// The record runs, apart from make bench (make bench-records): the 15 x 15 grid's U at one p,
// and the exact count of connected spanning subgraphs of the 15 x 15 and 16 x 16 grids
// (OEIS A359992), each of many minutes and gigabytes.
#include "GridSweeps.h"

namespace {

void BM_SweepGrid15(benchmark::State& state) {
    Unreliability(state, 15, 15, {0.1L}, 2);
}
BENCHMARK(BM_SweepGrid15)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

void BM_CountConnectedGrid15(benchmark::State& state) {
    CountConnected(state, 15);
}
BENCHMARK(BM_CountConnectedGrid15)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

void BM_CountConnectedGrid16(benchmark::State& state) {
    CountConnected(state, 16);
}
BENCHMARK(BM_CountConnectedGrid16)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

}  // namespace
