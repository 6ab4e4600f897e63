#pragma once

#include <cstdint>
#include <span>

#include "SampleDraw.h"
#include "Sampler.h"
#include "SweepGraph.h"

// The expected number of pairs of nodes joined by working links (or of the pairs' products of
// weights), sampled: plain samples of the links and, where `also` gives them, the nodes (a failed
// node is joined to none) and the shared-risk groups, the pieces by union-find. Rounds of samples
// go on until the 95 % interval's half-width is within relError of the mean, the time limit passes
// or `stop` is set; the same seed gives the same figures.
//
//   a path a-b-c at 0.1 and 0.2 -> near 0.9 + 0.8 + 0.72 = 2.42 pairs
struct SampledPairs {
    long double expected = 0, low = 0, high = 0;  // the mean, and its 95 % interval
    std::int64_t samples = 0;
};

SampledPairs SamplePairs(const SweepGraph& links, std::span<const long double> linkP,
                         std::span<const double> weight, const SampleOptions& options = {},
                         const AlsoFailing& also = {});
