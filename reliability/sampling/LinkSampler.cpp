#include "LinkSampler.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

#include "MinimumCuts.h"

namespace {

using Clock = std::chrono::steady_clock;

// Samples a batch, batches a round: the interval is looked at between rounds.
constexpr std::int64_t BatchSamples = 2048, RoundBatches = 16;

// What a batch of samples found: how many fell apart, and for each link how many of those it
// would have rescued, had it not failed (rescues empty where they are not counted).
struct Counts {
    std::int64_t failures = 0;
    std::vector<std::int64_t> rescues;
};

// A batch's samples; its generator is seeded by its number alone.
// Nodes fail too where `nodeP` gives them a p (empty: none fails), and groups of links where
// `groups` gives some.
Counts Batch(const SweepGraph& links, std::span<const long double> linkP,
             std::span<const long double> nodeP, const RiskGroups* groups,
             const std::vector<char>& terminals, bool rescues, std::uint64_t seed,
             std::int64_t batch) {
    std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(batch));
    std::uniform_real_distribution<double> uniform(0, 1);
    const std::size_t m = links.edges.size();
    std::vector<int> piece(static_cast<std::size_t>(links.vertices));
    std::vector<char> failed(m, 0), down(nodeP.size(), 0), cut(groups ? m : 0, 0);
    Counts counts;
    if (rescues) counts.rescues.assign(m, 0);
    for (std::int64_t s = 0; s < BatchSamples; ++s) {
        std::iota(piece.begin(), piece.end(), 0);
        auto root = [&](int v) {
            while (piece[v] != v) v = piece[v] = piece[piece[v]];
            return v;
        };
        for (std::size_t v = 0; v < nodeP.size(); ++v)
            down[v] = uniform(random) < static_cast<double>(nodeP[v]);
        auto up = [&](int v) { return down.empty() || !down[static_cast<std::size_t>(v)]; };
        if (groups) {
            std::fill(cut.begin(), cut.end(), 0);
            for (std::size_t g = 0; g < groups->size(); ++g)
                if (uniform(random) < static_cast<double>(groups->p[g]))
                    for (const int e : groups->links[g]) cut[static_cast<std::size_t>(e)] = 1;
        }
        for (std::size_t e = 0; e < m; ++e) {
            failed[e] = uniform(random) < static_cast<double>(linkP[e]) || (groups && cut[e]);
            if (failed[e] || !up(links.edges[e].a) || !up(links.edges[e].b)) continue;
            const int a = root(links.edges[e].a), b = root(links.edges[e].b);
            if (a != b) piece[a] = b;
        }
        // The pieces that hold a terminal (every node where none are marked), two at most.
        // A failed node is no piece; a failed terminal, or no node up at all, is lost.
        int first = -1, second = -1;
        bool more = false, lost = false;
        for (int v = 0; v < links.vertices && !more && !lost; ++v) {
            if (!terminals.empty() && !terminals[static_cast<std::size_t>(v)]) continue;
            if (!up(v)) {
                lost = !terminals.empty();
                continue;
            }
            const int r = root(v);
            if (first < 0 || r == first) {
                first = r;
            } else if (second < 0 || r == second) {
                second = r;
            } else {
                more = true;
            }
        }
        lost = lost || first < 0;
        if (second < 0 && !lost) continue;  // joined
        ++counts.failures;
        if (lost) continue;
        // Parted into exactly two: a failed link between them would have joined them.
        if (!rescues || more) continue;
        for (std::size_t e = 0; e < m; ++e)
            if (failed[e]) {
                const int a = root(links.edges[e].a), b = root(links.edges[e].b);
                if ((a == first && b == second) || (a == second && b == first)) ++counts.rescues[e];
            }
    }
    return counts;
}

}  // namespace

namespace {

// The run of SampleLinks, with each link's rescues counted where asked.
// `outright`: the chance that the network falls apart before any sampled link counts (bridges,
// SampleLinks), which the stop's relative error is of U's share.
SampledU Run(const SweepGraph& links, std::span<const long double> linkP,
             std::span<const long double> nodeP, const SampleOptions& options,
             const std::vector<char>& terminals, std::vector<std::int64_t>* rescues,
             std::int64_t* apart = nullptr, long double outright = 0,
             const RiskGroups* groups = nullptr) {
    const auto start = Clock::now();
    SampledU result;
    result.estimator = SampledU::Estimator::Plain;
    auto never = [](long double p) { return p == 0; };
    if (std::all_of(linkP.begin(), linkP.end(), never) &&
        std::all_of(nodeP.begin(), nodeP.end(), never) &&
        (!groups || std::all_of(groups->p.begin(), groups->p.end(), never))) {
        result.stop = SampledU::Stop::Exact;
        result.estimator = SampledU::Estimator::None;
        return result;
    }
    const int threads = options.threads > 0
                            ? options.threads
                            : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::int64_t failures = 0, batches = 0;
    // The first round is heard of at once: a run of under half a second says how far it is too.
    auto lastProgress = start - std::chrono::seconds(1);
    for (const std::int64_t round = RoundBatches;;) {
        std::vector<Counts> found(static_cast<std::size_t>(round));
        std::atomic<std::int64_t> next{0};
        auto work = [&] {
            for (std::int64_t b; (b = next.fetch_add(1)) < round;) {
                if (options.stop && options.stop->load()) return;
                found[static_cast<std::size_t>(b)] =
                    Batch(links, linkP, nodeP, groups, terminals, rescues != nullptr, options.seed,
                          batches + b);
            }
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
        for (std::thread& thread : pool) thread.join();
        if (options.stop && options.stop->load()) {
            result.stop = SampledU::Stop::Stopped;
            break;
        }
        for (const Counts& counts : found) {
            failures += counts.failures;
            for (std::size_t e = 0; rescues && e < counts.rescues.size(); ++e)
                (*rescues)[e] += counts.rescues[e];
        }
        batches += round;
        Wilson(result, failures, batches * BatchSamples);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // The interval's half-width relative to the whole U, bridges and all.
        const long double rest = 1 - outright;
        const bool any = failures > 0 || outright > 0;
        const double halfWidth = any ? static_cast<double>(rest * (result.high - result.low) /
                                                           (2 * (outright + rest * result.U)))
                                     : 0;
        // Heard of before the stop is decided: a short run is long work too, told point by point.
        if (options.progress &&
            std::chrono::duration<double>(Clock::now() - lastProgress).count() >= 0.5) {
            lastProgress = Clock::now();
            options.progress({result.samples, halfWidth, seconds});
        }
        // Narrow enough only once the interval is, on both sides of U.
        if (any && halfWidth <= options.relError) {
            result.stop = SampledU::Stop::RelError;
            break;
        }
        if (seconds >= options.timeLimit) {
            result.stop = SampledU::Stop::TimeLimit;
            break;
        }
    }
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (apart) *apart = failures;
    return result;
}

}  // namespace

void Wilson(SampledU& result, std::int64_t failures, std::int64_t samples) {
    const long double z = 1.959963984540054L, n = static_cast<long double>(samples);
    const long double share = static_cast<long double>(failures) / n;
    const long double middle = (share + z * z / (2 * n)) / (1 + z * z / n);
    const long double half =
        z / (1 + z * z / n) * std::sqrt(share * (1 - share) / n + z * z / (4 * n * n));
    result.U = share, result.samples = samples;
    result.low = std::max(0.0L, middle - half), result.high = std::min(1.0L, middle + half);
}

SampledU SampleLinks(const SweepGraph& links, std::span<const long double> linkP,
                     const SampleOptions& options, const std::vector<char>& terminals) {
    // A bridge fails on its own: one that parts the terminals parts them outright, one that does
    // not never matters. Only the other links are sampled, U = A + (1 - A) U', so that U is
    // never below what the bridges alone give, and their share carries no noise.
    const std::vector<char> none(links.edges.size(), 0);
    const std::vector<int> bridges = BridgesWithout(links, none);
    if (bridges.empty()) return Run(links, linkP, {}, options, terminals, nullptr);
    const std::vector<int> parting =
        terminals.empty() ? bridges : BridgesWithout(links, none, terminals);
    long double whole = 1;  // no parting bridge fails
    for (const int e : parting) whole *= 1 - linkP[static_cast<std::size_t>(e)];
    std::vector<long double> rest(linkP.begin(), linkP.end());
    for (const int e : bridges) rest[static_cast<std::size_t>(e)] = 0;
    SampledU u = Run(links, rest, {}, options, terminals, nullptr, nullptr, 1 - whole);
    for (long double* figure : {&u.U, &u.low, &u.high}) *figure = 1 - whole + whole * *figure;
    return u;
}

SampledImportance SampleLinkImportance(const SweepGraph& links, std::span<const long double> linkP,
                                       const SampleOptions& options,
                                       const std::vector<char>& terminals) {
    SampledImportance found;
    std::vector<std::int64_t> rescues(links.edges.size(), 0);
    std::int64_t apart = 0;
    found.U = Run(links, linkP, {}, options, terminals, &rescues, &apart);
    const std::int64_t n = found.U.samples;
    for (std::size_t e = 0; e < rescues.size(); ++e) {
        SampledU perfect, birnbaum;
        if (n > 0) {
            // U less the samples this link rescues; dU/dp is what it rescues over its p.
            Wilson(perfect, apart - rescues[e], n);
            Wilson(birnbaum, rescues[e], n);
            const long double p = linkP[e];
            for (long double* figure : {&birnbaum.U, &birnbaum.low, &birnbaum.high})
                *figure = p > 0 ? *figure / p : 0;
        }
        perfect.stop = birnbaum.stop = found.U.stop;
        found.perfectU.push_back(perfect);
        found.birnbaum.push_back(birnbaum);
    }
    return found;
}

SampledU SampleElements(const SweepGraph& links, std::span<const long double> linkP,
                        std::span<const long double> nodeP, const SampleOptions& options,
                        const std::vector<char>& terminals, const RiskGroups* groups) {
    // No bridge is taken out: with its nodes, a bridge may part nothing.
    return Run(links, linkP, nodeP, options, terminals, nullptr, nullptr, 0,
               groups && !groups->empty() ? groups : nullptr);
}
