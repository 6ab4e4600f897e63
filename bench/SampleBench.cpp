// U sampled to a 1 % interval on networks too wide for the exact sweep, from the network's text
// as the tool reads it: the 6 x 10,000 strip, the 300 x 300 grid and the Delaunay triangulation
// of 20,000 random points, at the p where U is rare and where it is not. Each run is timed whole:
// the cuts listed, the walks counted, the samples drawn on every core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "NetworkDual.h"
#include "Sampler.h"

namespace {

std::string GridText(long rows, long cols) {
    std::string text;
    auto link = [&](long a, long b) {
        text.append(std::to_string(a)).append(1, ' ').append(std::to_string(b)).append(1, '\n');
    };
    for (long r = 0; r < rows; ++r)
        for (long c = 0; c < cols; ++c) {
            if (c + 1 < cols) link(r * cols + c, r * cols + c + 1);
            if (r + 1 < rows) link(r * cols + c, (r + 1) * cols + c);
        }
    return text;
}

std::string FileText(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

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

}  // namespace
