// The cycle counts on planar duals of each shortest-cycle length, and on a long cycle where
// every step of the cascade runs: on the tables (orders up to 100) and at any order.
#include <benchmark/benchmark.h>

#include "CycleConstant.h"
#include "DualTable.h"
#include "MatrixStore.h"
#include "PlanarDuals.h"

namespace {

using Generator = Edges (*)(int);

// Fills the shared matrix from row and column 1, both ways for each edge. Only the n x n block is
// cleared: cells beyond it keep what an earlier benchmark left, so the count must be given this
// same n.
void LoadAdjMatrix(const Edges& edges) {
    const int n = OrderOf(edges);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) AdjMatrix[i][j] = 0;
    for (auto [a, b] : edges) AdjMatrix[a][b] = AdjMatrix[b][a] = 1;
}

// The graph is made and loaded before the loop, so that only the count is timed.
void RunTables(benchmark::State& state, Generator generate) {
    const Edges edges = generate(static_cast<int>(state.range(0)));
    const int n = OrderOf(edges);
    LoadAdjMatrix(edges);
    for (auto _ : state) {
        auto result = CycleConstant(n);
        benchmark::DoNotOptimize(result);
    }
    // Counted once more outside the timing, as the loop's result is gone by now. D shows as 0
    // where the count finds none.
    const auto result = CycleConstant(n);
    state.counters["order"] = n;
    state.counters["D"] = result ? result->D : 0;
}

// The same measurement on a DualTable, which is passed to the count directly instead of through
// the shared matrix, so orders above 100 can run.
void RunAnyOrder(benchmark::State& state, Generator generate) {
    const DualTable table = TableOf(generate(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto result = CycleConstant(table);
        benchmark::DoNotOptimize(result);
    }
    const auto result = CycleConstant(table);
    state.counters["order"] = table.Order();
    state.counters["ones"] = static_cast<double>(table.NonZeros());
    state.counters["D"] = result ? result->D : 0;
}

// Fixes the second argument, because a Generator takes only an int.
Edges DenseHalf(int n) {
    return Dense(n, 0.5);
}

// The Arg reaches the generator through state.range(0); the order reported is the one read back
// from its edges.
BENCHMARK_CAPTURE(RunTables, triangulation, StackedTriangulation)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunTables, grid, Grid)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunTables, pentagons, PentagonRing)->Arg(100)->Unit(benchmark::kMicrosecond);
// Three lengths, to show how the time grows with the cycle.
BENCHMARK_CAPTURE(RunTables, long_cycle, LongCycle)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunTables, dense, DenseHalf)->Arg(100)->Unit(benchmark::kMicrosecond);

// Expands to chained calls on the registration before it, so it must stand between that and the
// semicolon.
#define ORDERS ->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)
BENCHMARK_CAPTURE(RunAnyOrder, triangulation, StackedTriangulation) ORDERS;
BENCHMARK_CAPTURE(RunAnyOrder, wheel, Wheel) ORDERS;
BENCHMARK_CAPTURE(RunAnyOrder, grid, Grid) ORDERS;
BENCHMARK_CAPTURE(RunAnyOrder, pentagons, PentagonRing) ORDERS;
BENCHMARK_CAPTURE(RunAnyOrder, long_cycle, LongCycle) ORDERS;
// Written out instead of using ORDERS because it stops at 1000.
BENCHMARK_CAPTURE(RunAnyOrder, dense, DenseHalf)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

// The matrix is loaded once and the products are rebuilt in each pass. They are not returned, so
// ClobberMemory makes the compiler treat the writes to memory as seen. The order passed is the Arg
// itself, not one read back from the edges as in RunTables.
void BM_BuildProducts(benchmark::State& state) {
    LoadAdjMatrix(StackedTriangulation(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        BuildProducts(static_cast<int>(state.range(0)));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BuildProducts)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
