/*
 * Estimates the expected weight of joined node pairs by repeated draws on one thread. Each draw
 * leaves a union-find forest, from which every piece's weight and squares are gathered at its root
 * and turned into one sample value. Running sums of the values and their squares give the mean and
 * its normal 95 % interval after each round.
 */
#include "PairsSampler.h"

#include <cmath>
#include <random>
#include <vector>

#include "SampleDraw.h"

SampledPairs SamplePairs(const SweepGraph& links, std::span<const long double> linkP,
                         std::span<const double> weight, const SampleOptions& options,
                         const AlsoFailing& also) {
    const auto n = static_cast<std::size_t>(links.vertices);
    std::mt19937_64 random(options.seed * 0x9E3779B97F4A7C15ull + 0x9A125);
    std::uniform_real_distribution<double> uniform(0, 1);
    std::vector<int> piece(n);
    // Starts at 0 because DrawSample writes it only when node probabilities are given.
    std::vector<char> down(n, 0), struck;
    std::vector<long double> mass(n), square(n);  // by root: its nodes' weight, and their squares
    long double sum = 0, sumSquares = 0;
    SampleClock clock(options.timeLimit);
    SampledPairs found;
    for (;;) {
        for (std::int64_t s = 0; s < SampleRoundSamples; ++s) {
            DrawSample(links, linkP, also, random, uniform, piece, down, struck);
            std::fill(mass.begin(), mass.end(), 0), std::fill(square.begin(), square.end(), 0);
            for (std::size_t v = 0; v < n; ++v) {
                if (down[v]) continue;
                const long double w = weight.empty() ? 1 : static_cast<long double>(weight[v]);
                const auto root = static_cast<std::size_t>(Root(piece, static_cast<int>(v)));
                mass[root] += w, square[root] += w * w;
            }
            // A piece's pairs' products: half of its weight squared less its squares.
            long double joined = 0;
            // Entries that are not roots hold 0 and add nothing. Weights 1, 2, 3 in one piece: (36
            // - 14) / 2 = 11 = 2 + 3 + 6.
            for (std::size_t v = 0; v < n; ++v) joined += (mass[v] * mass[v] - square[v]) / 2;
            sum += joined, sumSquares += joined * joined;
        }
        found.samples += SampleRoundSamples;
        const auto count = static_cast<long double>(found.samples);
        found.expected = sum / count;
        // Rounding can push the difference just below 0, and the square root would then be NaN.
        const long double spread =
            std::sqrt(std::max(0.0L, sumSquares / count - found.expected * found.expected));
        const long double half = 1.96L * spread / std::sqrt(count);
        found.low = found.expected - half, found.high = found.expected + half;
        if (options.progress && clock.ProgressDue()) {
            options.progress({found.samples,
                              static_cast<double>(half / std::max(found.expected, 1e-300L)),
                              clock.Seconds()});
        }
        // Tested only between rounds, so at least one full round counts even when the time limit
        // is 0.
        if (half <= options.relError * found.expected || clock.Past() ||
            (options.stop && options.stop->load(std::memory_order_relaxed)))
            break;
    }
    return found;
}
