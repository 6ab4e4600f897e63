// A network's text to its minimal cuts, end to end: read, embed, build the dual, count.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "CycleConstant.h"
#include "Network.h"
#include "PlanarDual.h"

namespace {

// A square grid with about the given number of links.
std::string GridText(long links) {
    const int side = static_cast<int>(std::sqrt(links / 2.0)) + 1;
    std::string text;
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
            const long v = static_cast<long>(r) * side + c;
            if (c + 1 < side) text += std::to_string(v) + ' ' + std::to_string(v + 1) + '\n';
            if (r + 1 < side) text += std::to_string(v) + ' ' + std::to_string(v + side) + '\n';
        }
    return text;
}

std::string WheelText(long rim) {
    std::string text;
    for (long v = 1; v <= rim; ++v)
        text += "0 " + std::to_string(v) + '\n' + std::to_string(v) + ' ' +
                std::to_string(v % rim + 1) + '\n';
    return text;
}

void Run(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        const Network network = ReadNetwork(text);
        const PlanarDual dual = BuildPlanarDual(network);
        auto cuts = !dual.bridges.empty() ? std::nullopt : CycleConstant(*dual.table);
        benchmark::DoNotOptimize(cuts);
        state.counters["links"] = static_cast<double>(network.links.size());
    }
}

void BM_NetworkGrid(benchmark::State& state) {
    Run(state, GridText(state.range(0)));
}
BENCHMARK(BM_NetworkGrid)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(2000000)
    ->Unit(benchmark::kMillisecond);

void BM_NetworkWheel(benchmark::State& state) {
    Run(state, WheelText(state.range(0)));
}
BENCHMARK(BM_NetworkWheel)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
