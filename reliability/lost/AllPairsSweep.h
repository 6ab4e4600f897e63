#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "SweepErrors.h"
#include "SweepGraph.h"
#include "SweepPlan.h"

// The sources one pass down carries side by side: their states' moves looked up once for all.
inline constexpr std::size_t AllPairsBatch = 32;

// Every pair's chance of being parted (two-terminal unreliability), each link failing with its
// own p, from one diagram of the plain partitions (SourceDiagram.h with no source) rather than a
// source's diagram for every node. One pass up gives, for each state and each two of its pieces,
// the chance that they end apart. Then, for each node u, a pass down from where u enters carries
// u's piece: where a node v leaves, u and v are apart in the same piece never, in two pieces as
// the pass up says, and for certain where u's piece has closed. A pair is read in the pass of
// the node that enters first, where the other is still to leave. One pass carries AllPairsBatch
// sources side by side, those that enter next to each other; the passes are shared among the
// controls' threads; the sources done are the progress. Nodes on no link are parted from all.
//
// With shared-risk `groups` (SourceDiagram.h), `linkP` is by element, the links' then the
// groups'.
//
//   the path a-b-c at 0.1 and 0.2 -> a|b 0.1, b|c 0.2, a|c 1 - 0.9 * 0.8 = 0.28
//   a frontier past 15 nodes       -> SweepTooLarge
// By node, by node, 0 on the diagonal.
std::vector<std::vector<long double>> AllPairsSweep(
    const SweepGraph& links, const SweepPlan& plan, std::span<const long double> linkP,
    std::size_t budget, const SweepControls& controls = {},
    const std::vector<std::vector<int>>& groups = {});
