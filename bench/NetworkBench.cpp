// A network's text to its minimal cuts and second-order term, end to end as the tool runs it:
// read, embed, build the dual, count. The counter "per_link" is the time per link, which stays
// flat from 10^4 to 2 * 10^6 links when every step is linear.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "CycleConstant.h"
#include "DualTable.h"
#include "Lookalikes.h"
#include "NetworkDual.h"
#include "SecondOrder.h"

namespace {

void Link(std::string& text, long a, long b) {
    text.append(std::to_string(a)).append(1, ' ').append(std::to_string(b)).append(1, '\n');
}

// A rows x cols grid of nodes; node (r, c) is r * cols + c.
std::string GridText(long rows, long cols) {
    std::string text;
    for (long r = 0; r < rows; ++r)
        for (long c = 0; c < cols; ++c) {
            const long v = r * cols + c;
            if (c + 1 < cols) Link(text, v, v + 1);
            if (r + 1 < rows) Link(text, v, v + cols);
        }
    return text;
}

// Square grids, ladders (2 x n) and strips (6 x n) of about the given number of links: the
// long ones have an outer face that borders almost every other face.
std::string SquareGrid(long links) {
    const long side = static_cast<long>(std::sqrt(links / 2.0)) + 1;
    return GridText(side, side);
}
std::string Ladder(long links) {
    return GridText(2, links / 3 + 1);
}
std::string Strip(long links) {
    return GridText(6, links / 11 + 1);
}

std::string WheelText(long rim) {
    std::string text;
    for (long v = 1; v <= rim; ++v) Link(text, 0, v), Link(text, v, v % rim + 1);
    return text;
}

void Run(benchmark::State& state, const std::string& text) {
    std::size_t links = 0;
    for (auto _ : state) {
        const NetworkDual outcome = NetworkToDual(text);
        links = outcome.network.links.size();
        const int d = outcome.bridges.empty() ? CycleConstant(*outcome.dual)->D : 1;
        const double c = outcome.bridges.empty() ? CycleConstant(*outcome.dual)->C
                                                 : static_cast<double>(outcome.bridges.size());
        benchmark::DoNotOptimize(SecondCoefficient(*outcome.dual, d, c));
    }
    state.counters["links"] = static_cast<double>(links);
    state.counters["per_link"] = benchmark::Counter(
        static_cast<double>(links),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Sizes(benchmark::internal::Benchmark* bench) {
    for (const long links : {10'000L, 100'000L, 1'000'000L, 2'000'000L}) bench->Arg(links);
    bench->Unit(benchmark::kMillisecond);
}

void BM_NetworkGrid(benchmark::State& state) {
    Run(state, SquareGrid(state.range(0)));
}
BENCHMARK(BM_NetworkGrid)->Apply(Sizes);

void BM_NetworkLadder(benchmark::State& state) {
    Run(state, Ladder(state.range(0)));
}
BENCHMARK(BM_NetworkLadder)->Apply(Sizes);

void BM_NetworkStrip(benchmark::State& state) {
    Run(state, Strip(state.range(0)));
}
BENCHMARK(BM_NetworkStrip)->Apply(Sizes);

void BM_NetworkWheel(benchmark::State& state) {
    Run(state, WheelText(state.range(0)));
}
BENCHMARK(BM_NetworkWheel)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

// The check for one-link nodes named a letter apart from another, on a star of 10^5 leaves:
// numeric ids (no slips by design), and names of letters, each a letter from the next.
void Lookalikes(benchmark::State& state, bool numeric) {
    Network network;
    network.names.Add("hub");
    for (int k = 1; k <= 100'000; ++k) {
        std::string name = numeric ? std::to_string(k * 7919) : std::string();
        for (int n = k; !numeric && name.size() < 6; n /= 26)
            name.push_back(static_cast<char>('a' + n % 26));
        network.names.Add(name);
        network.links.push_back({0, k, k});
    }
    std::vector<int> leaves(100'000);
    for (int k = 0; k < 100'000; ++k) leaves[static_cast<std::size_t>(k)] = k + 1;
    for (auto _ : state) benchmark::DoNotOptimize(::Lookalikes(network, leaves));
}
void BM_LookalikesNumeric(benchmark::State& state) {
    Lookalikes(state, true);
}
BENCHMARK(BM_LookalikesNumeric)->Unit(benchmark::kMillisecond);
void BM_LookalikesLetters(benchmark::State& state) {
    Lookalikes(state, false);
}
BENCHMARK(BM_LookalikesLetters)->Unit(benchmark::kMillisecond);
