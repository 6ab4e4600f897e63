/*
 * Estimates by plain random sampling how often link failures split a network or part its
 * terminals, with a 95 % interval around the share found. SampleLinks runs rounds of sixteen
 * batches over several threads, adds up the failures once the threads have joined, has Wilson turn
 * the totals into figures and then decides whether to go on. What Batch returns depends only on
 * its arguments, so a round finds the same failures however many threads share it.
 */
#include "LinkSampler.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Samples a batch, batches a round: the interval is looked at between rounds.
constexpr std::int64_t BatchSamples = 2048, RoundBatches = 16;

// Failures among a batch's samples; the batch's generator is seeded by its number alone.
std::int64_t Batch(const SweepGraph& links, std::span<const long double> linkP,
                   const std::vector<char>& terminals, std::uint64_t seed, std::int64_t batch) {
    // A batch number used twice under one seed would repeat the same samples and make the interval
    // narrower than it should be, so SampleLinks numbers batches on from round to round.
    std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(batch));
    std::uniform_real_distribution<double> uniform(0, 1);
    std::vector<int> piece(static_cast<std::size_t>(links.vertices));
    std::int64_t failures = 0;
    for (std::int64_t s = 0; s < BatchSamples; ++s) {
        std::iota(piece.begin(), piece.end(), 0);
        // Each step also points the node at its grandparent, which shortens later searches in the
        // same sample.
        auto root = [&](int v) {
            while (piece[v] != v) v = piece[v] = piece[piece[v]];
            return v;
        };
        int pieces = links.vertices;
        for (std::size_t e = 0; e < links.edges.size(); ++e) {
            // uniform lies in [0, 1), so a link with probability 0 never fails and one with
            // probability 1 always does.
            if (uniform(random) < static_cast<double>(linkP[e])) continue;  // failed
            const int a = root(links.edges[e].a), b = root(links.edges[e].b);
            if (a != b) piece[a] = b, --pieces;
        }
        if (terminals.empty()) {
            failures += pieces > 1;
            continue;
        }
        // The terminals are together when they share the first one's root; the break keeps a
        // sample from counting more than once.
        int joined = -1;
        for (std::size_t v = 0; v < terminals.size(); ++v)
            if (terminals[v]) {
                const int r = root(static_cast<int>(v));
                if (joined >= 0 && r != joined) {
                    ++failures;
                    break;
                }
                joined = r;
            }
    }
    return failures;
}

// Wilson's score interval at 95 % for `failures` of `samples`.
void Wilson(SampledU& result, std::int64_t failures, std::int64_t samples) {
    // samples must be above zero. With no failure among 32768 samples, middle and half are equal,
    // so low is about 0 and high about 0.000117: the interval keeps a width even where U is 0.
    const long double z = 1.959963984540054L, n = static_cast<long double>(samples);
    const long double share = static_cast<long double>(failures) / n;
    const long double middle = (share + z * z / (2 * n)) / (1 + z * z / n);
    const long double half =
        z / (1 + z * z / n) * std::sqrt(share * (1 - share) / n + z * z / (4 * n * n));
    result.U = share, result.samples = samples;
    result.low = std::max(0.0L, middle - half), result.high = std::min(1.0L, middle + half);
}

}  // namespace

SampledU SampleLinks(const SweepGraph& links, std::span<const long double> linkP,
                     const SampleOptions& options, const std::vector<char>& terminals) {
    const auto start = Clock::now();
    SampledU result;
    result.estimator = SampledU::Estimator::Plain;
    if (std::all_of(linkP.begin(), linkP.end(), [](long double p) { return p == 0; })) {
        result.stop = SampledU::Stop::Exact;
        result.estimator = SampledU::Estimator::None;
        return result;
    }
    const int threads = options.threads > 0
                            ? options.threads
                            : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::int64_t failures = 0, batches = 0;
    auto lastProgress = start;
    for (const std::int64_t round = RoundBatches;;) {
        std::vector<std::int64_t> found(static_cast<std::size_t>(round), 0);
        std::atomic<std::int64_t> next{0};
        auto work = [&] {
            // fetch_add gives each batch to one thread, and each batch has its own slot in found,
            // so the results need no lock.
            for (std::int64_t b; (b = next.fetch_add(1)) < round;) {
                if (options.stop && options.stop->load()) return;
                found[static_cast<std::size_t>(b)] =
                    Batch(links, linkP, terminals, options.seed, batches + b);
            }
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
        for (std::thread& thread : pool) thread.join();
        // A stop may have left batches undone, and their zeros would pass for no failures, so the
        // whole round is dropped and result keeps the figures of the last full one.
        if (options.stop && options.stop->load()) {
            result.stop = SampledU::Stop::Stopped;
            break;
        }
        failures = std::accumulate(found.begin(), found.end(), failures);
        batches += round;
        Wilson(result, failures, batches * BatchSamples);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // Narrow enough only once the interval is, on both sides of U.
        if (failures > 0 && (result.high - result.low) / (2 * result.U) <= options.relError) {
            result.stop = SampledU::Stop::RelError;
            break;
        }
        // The clock is read only between rounds, so a run can pass its limit by the length of a
        // round.
        if (seconds >= options.timeLimit) {
            result.stop = SampledU::Stop::TimeLimit;
            break;
        }
        if (options.progress &&
            std::chrono::duration<double>(Clock::now() - lastProgress).count() >= 0.5) {
            lastProgress = Clock::now();
            options.progress({result.samples, failures > 0 ? result.HalfWidth() : 0, seconds});
        }
    }
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}
