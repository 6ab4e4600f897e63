// U sampled to a 1 % interval on networks too wide for the exact sweep, from the network's text
// as the tool reads it: the 6 x 10,000 strip, the 300 x 300 grid and the Delaunay triangulation
// of 20,000 random points, at the p where U is rare and where it is not. Each run is timed whole:
// the cuts listed, the walks counted, the samples drawn on every core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "NetworkDual.h"
#include "NetworkTexts.h"
#include "Sampler.h"

namespace {

void Sample(benchmark::State& state, const std::string& text, long double p) {
    const NetworkDual outcome = NetworkToDual(text);
    const SweepGraph graph =
        DualGraph(*outcome.dual, static_cast<std::int64_t>(outcome.bridges.size()));
    SampledU u;
    for (auto _ : state) {
        const SampleModel model(graph);
        u = SampleUnreliability(model, p);
    }
    state.counters["links"] = static_cast<double>(graph.Links());
    state.counters["U"] = static_cast<double>(u.U);
    state.counters["halfwidth%"] = u.HalfWidth() * 100;
    state.counters["samples"] = static_cast<double>(u.samples);
    if (u.stop != SampledU::Stop::RelError) state.SkipWithError("the time limit passed");
}

const std::string& Strip() {
    static const std::string text = GridText(6, 10000);
    return text;
}
const std::string& Grid300() {
    static const std::string text = GridText(300, 300);
    return text;
}
const std::string& Delaunay() {
    static const std::string text = FileText(DELAUNAY_EDGES);
    return text;
}

void BM_SampleStrip(benchmark::State& state) {
    Sample(state, Strip(), std::pow(10.0L, -state.range(0)));
}
BENCHMARK(BM_SampleStrip)->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_SampleGrid300(benchmark::State& state) {
    Sample(state, Grid300(), std::pow(10.0L, -state.range(0)));
}
BENCHMARK(BM_SampleGrid300)->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_SampleDelaunay20000(benchmark::State& state) {
    Sample(state, Delaunay(), std::pow(10.0L, -state.range(0)));
}
BENCHMARK(BM_SampleDelaunay20000)->Arg(2)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond);

// The peer the union of cuts was chosen over: the permutation ("turnip") method of Elperin,
// Gertsbakh and Lomonosov. With one p for every link, a sample is a random order of the links;
// r is how many fail, in that order, before the failed ones first hold a dual cycle; its value
// is P(at least r of the m links fail). Unbiased, but its relative variance is about
// binomial(m, D) / C, so it needs millions of samples of O(m) each where a union of cuts needs
// two thousand of O(pm). The counter `samples_for_1%` is what a 1 % interval would take.
void Permutation(benchmark::State& state, long rows, long cols, long double p) {
    const NetworkDual outcome = NetworkToDual(GridText(rows, cols));
    const DualMultigraph graph = *SpreadLinks(DualGraph(*outcome.dual, 0));
    const auto m = static_cast<int>(graph.links.size());
    std::vector<long double> atLeast(static_cast<std::size_t>(m) + 2, 0);
    for (int k = m; k >= 0; --k)
        atLeast[static_cast<std::size_t>(k)] =
            atLeast[static_cast<std::size_t>(k) + 1] +
            std::exp(std::lgamma(m + 1.0L) - std::lgamma(k + 1.0L) - std::lgamma(m - k + 1.0L) +
                     k * std::log(p) + (m - k) * std::log1p(-p));
    SampleRandom random(1);
    std::vector<int> order(static_cast<std::size_t>(m)),
        parent(static_cast<std::size_t>(graph.vertices));
    long double sum = 0, squares = 0;
    long n = 0;
    for (auto _ : state) {
        for (int k = 0; k < m; ++k) order[static_cast<std::size_t>(k)] = k;
        for (int v = 0; v < graph.vertices; ++v) parent[static_cast<std::size_t>(v)] = v;
        auto root = [&](int v) {
            while (parent[static_cast<std::size_t>(v)] != v)
                v = parent[static_cast<std::size_t>(v)] =
                    parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(v)])];
            return v;
        };
        int r = 0;
        for (int k = m - 1; k >= 0; --k) {
            std::uniform_int_distribution<int> pick(0, k);
            std::swap(order[static_cast<std::size_t>(k)],
                      order[static_cast<std::size_t>(pick(random))]);
            const DualEdge& end =
                graph.links[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
            const int a = end.a, b = end.b;
            ++r;
            const int ra = root(a), rb = root(b);
            if (ra == rb) break;
            parent[static_cast<std::size_t>(ra)] = rb;
        }
        const long double value = atLeast[static_cast<std::size_t>(r)];
        sum += value, squares += value * value, ++n;
    }
    const long double mean = sum / n, relative = (squares / n - mean * mean) / (mean * mean);
    state.counters["samples_for_1%"] = static_cast<double>(3.84L * relative / 1e-4L);
}

void BM_PermutationPeerGrid10x12(benchmark::State& state) {
    Permutation(state, 10, 12, std::pow(10.0L, -state.range(0)));
}
BENCHMARK(BM_PermutationPeerGrid10x12)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);

void BM_SampleGrid10x12(benchmark::State& state) {
    Sample(state, GridText(10, 12), std::pow(10.0L, -state.range(0)));
}
BENCHMARK(BM_SampleGrid10x12)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
