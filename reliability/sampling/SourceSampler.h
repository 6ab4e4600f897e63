#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "SampleDraw.h"
#include "Sampler.h"
#include "SweepGraph.h"

// How much of a network stays joined to one source, sampled where the source sweep does not
// fit: plain samples, every link drawn with its own p, the pieces found by union-find. Each
// node's chance of being cut off and the chance that more than k nodes are, k < cap, each with
// Wilson's 95 % interval, and the expected weight joined. Rounds of samples go on until the
// interval of the chance that any node is lost is within relError, the time limit passes or
// `stop` is set; the same seed gives the same figures.
//
//   a path s-a-b, links at 0.1 and 0.2, source s -> a cut off near 0.1, b near 0.28; more than
//                                                   none lost near 0.28, more than one near 0.1
struct SampledSource {
    std::vector<SampledU> cutOff;    // by node
    std::vector<SampledU> lostOver;  // by k: more than k of the other nodes cut off
    long double expected = 0;        // the mean weight of the other nodes joined
    std::int64_t samples = 0;
    SampledU::Stop stop = SampledU::Stop::RelError;
    double seconds = 0;
};

// With `also`'s nodes, each node is drawn too: a failed node takes its links down and is cut off,
// and where the source fails every other node is; with its groups, each group too, a failed one
// taking its links down.
SampledSource SampleSource(const SweepGraph& links, std::span<const long double> linkP, int source,
                           std::span<const double> weight, int cap,
                           const SampleOptions& options = {}, const AlsoFailing& also = {});
