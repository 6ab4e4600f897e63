#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "SourceDiagram.h"
#include "SweepErrors.h"
#include "SweepGraph.h"
#include "SweepPlan.h"

// How much of a network stays joined to one source node, each link failing with its own p, by a
// frontier sweep over its own links kept whole: a level of states (which frontier nodes the
// working links so far have joined, and which piece holds the source, or that the source's piece
// has closed) for each link in the plan's order. One pass down gives each state's chance; one
// pass up gives, for each state and each of its pieces, the chance that the piece ends joined to
// the source. A node's chance of being joined is then read where it leaves the frontier: its
// piece either closes there (joined if it holds the source) or goes on in a state whose pieces'
// chances the pass up has. Every node at once, in the two passes. Nodes on no link are cut off.
//
//   a path s-a-b, links at 0.1 and 0.2, source s -> cut off: s 0, a 0.1, b 1 - 0.9 * 0.8 = 0.28;
//                                                  expected joined 0.9 + 0.72 = 1.62
//   the triangle s, a, b at 0.1 each            -> each of a, b cut off with 0.028 - ...
//                                                  (2p^2 - p^3 ... as enumeration gives)
//   a frontier past 15 nodes                    -> SweepTooLarge
struct SourceMeasures {
    std::vector<long double> cutOff;  // by node: the chance it is not joined to the source
    long double expected = 0;         // the expected weight of the other nodes joined to it
};

// What the diagram's evaluation keeps by state: its chance.
inline constexpr double SourceSweepStateBytes = sizeof(long double);

// Over a diagram built with SourceSweepStateBytes a state: `linkP` by link, `weight` by node
// (empty: each 1). Its two passes are heard of as steps 0 .. 2 * steps. Throws SweepTooLarge
// where the pass up's two widest levels pass what the budget leaves, SweepStopped and
// SweepOutOfTime as the controls say.
SourceMeasures SourceSweep(const SourceDiagram& diagram, std::span<const long double> linkP,
                           std::span<const double> weight, std::size_t budget,
                           const SweepControls& controls = {});

// The diagram built and evaluated: `linkP` by edge of `links` (each edge one link, width 1).
// Throws SweepTooLarge past the budget (its states kept, with their chances) or the frontier's
// limit, SweepStopped and SweepOutOfTime as the controls say.
SourceMeasures SourceSweep(const SweepGraph& links, const SweepPlan& plan,
                           std::span<const long double> linkP, int source,
                           std::span<const double> weight, std::size_t budget,
                           const SweepControls& controls = {});
