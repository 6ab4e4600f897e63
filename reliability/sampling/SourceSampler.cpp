#include "SourceSampler.h"

#include <algorithm>
#include <random>

#include "LinkSampler.h"
#include "SampleDraw.h"

SampledSource SampleSource(const SweepGraph& links, std::span<const long double> linkP, int source,
                           std::span<const double> weight, int cap, const SampleOptions& options,
                           const AlsoFailing& also) {
    const auto n = static_cast<std::size_t>(links.vertices);
    const auto caps = static_cast<std::size_t>(std::max(cap, 1));
    std::vector<std::int64_t> cut(n, 0), over(caps, 0);
    long double joinedWeight = 0;
    std::mt19937_64 random(options.seed * 0x9E3779B97F4A7C15ull + 0x5EED);
    std::uniform_real_distribution<double> uniform(0, 1);
    std::vector<int> piece(n);
    std::vector<char> down(n, 0), struck;  // by node and by link, in this sample
    SampleClock clock(options.timeLimit);
    SampledSource found;
    // Every link certain to work or to fail: one sample is the answer.
    auto sure = [](long double p) { return p <= 0 || p >= 1; };
    const bool certain =
        std::all_of(linkP.begin(), linkP.end(), sure) &&
        std::all_of(also.nodeP.begin(), also.nodeP.end(), sure) &&
        (!also.groups || std::all_of(also.groups->p.begin(), also.groups->p.end(), sure));
    for (;;) {
        const std::int64_t round = certain ? 1 : SampleRoundSamples;
        for (std::int64_t s = 0; s < round; ++s) {
            DrawSample(links, linkP, also, random, uniform, piece, down, struck);
            auto root = [&](int v) { return Root(piece, v); };
            const int home = root(source);
            const bool sourceDown = down[static_cast<std::size_t>(source)];
            std::size_t lost = 0;
            for (std::size_t v = 0; v < n; ++v) {
                if (static_cast<int>(v) == source) continue;
                if (sourceDown || down[v] || root(static_cast<int>(v)) != home) {
                    ++cut[v], ++lost;
                } else {
                    joinedWeight += weight.empty() ? 1.0L : static_cast<long double>(weight[v]);
                }
            }
            for (std::size_t k = 0; k < std::min(lost, caps); ++k) ++over[k];
        }
        found.samples += round;
        if (certain) {
            found.stop = SampledU::Stop::Exact;
            break;
        }
        SampledU any;
        Wilson(any, over[0], found.samples);
        if (options.progress && clock.ProgressDue()) {
            options.progress({found.samples, any.HalfWidth(), clock.Seconds()});
        }
        if (over[0] > 0 && any.HalfWidth() <= options.relError) break;
        if (clock.Past()) {
            found.stop = SampledU::Stop::TimeLimit;
            break;
        }
        if (options.stop && options.stop->load(std::memory_order_relaxed)) {
            found.stop = SampledU::Stop::Stopped;
            break;
        }
    }
    found.cutOff.resize(n), found.lostOver.resize(caps);
    for (std::size_t v = 0; v < n; ++v) Wilson(found.cutOff[v], cut[v], found.samples);
    for (std::size_t k = 0; k < caps; ++k) Wilson(found.lostOver[k], over[k], found.samples);
    found.expected = joinedWeight / static_cast<long double>(found.samples);
    found.seconds = clock.Seconds();
    for (SampledU& figure : found.cutOff) figure.stop = found.stop, figure.seconds = found.seconds;
    for (SampledU& figure : found.lostOver)
        figure.stop = found.stop, figure.seconds = found.seconds;
    return found;
}
