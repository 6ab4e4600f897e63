// The cascade at its most expensive: 0/1 tables with no cycle of length 2 to 5 (a single long
// cycle), so that both products and all four counts run.
#include <benchmark/benchmark.h>

#include "CycleConstant.h"
#include "MatrixStore.h"

namespace {

void LoadLongCycle(int n) {
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) AdjMatrix[i][j] = 0;
    }
    for (int i = 1; i <= n; ++i) {
        const int next = i % n + 1;
        AdjMatrix[i][next] = AdjMatrix[next][i] = 1;
    }
}

void BM_CycleConstant(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    LoadLongCycle(n);
    for (auto _ : state) {
        auto result = CycleConstant(n);
        benchmark::DoNotOptimize(result);
    }
    if (CycleConstant(n)) state.SkipWithError("the table has a short cycle");
    state.counters["multiply-adds"] = 2.0 * n * n * n;
}
BENCHMARK(BM_CycleConstant)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_BuildProducts(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    LoadLongCycle(n);
    for (auto _ : state) {
        BuildProducts(n);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BuildProducts)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
