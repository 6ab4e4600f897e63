#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "SourceDiagram.h"
#include "SweepErrors.h"
#include "SweepGraph.h"
#include "SweepPlan.h"

// How many nodes one source loses, as a distribution, each link failing with its own p: the
// chance that exactly k of the other nodes end cut off from the source, k = 0 .. cap - 1, and
// the chance of cap or more. One sweep down the source's states (SourceMove.h), each state
// carrying, for every set T of its pieces apart from the source's, a polynomial in z: the
// expectation of z to the nodes already lost plus those that have left the frontier in the
// pieces of T. Whichever pieces end apart, the lost count is then a sum the polynomials hold,
// so a piece's count never enters the state's key: a state's figures grow as 2^pieces * (cap +
// 1), not with the counts. Every figure is a sum of positive terms, so doubles keep their
// digits (and the sweep twice the coefficients a cache line). Nodes on no link are lost whatever
// happens.
//
//   a path s-a-b, links at 0.1 and 0.2, source s -> exactly 0: 0.72, 1: 0.18, 2: 0.1
//   the same, cap 1                              -> exactly 0: 0.72, 1 or more: 0.28
//   a frontier past 15 nodes                     -> SweepTooLarge
struct LostDistribution {
    // exactly[k]: the chance that k of the other nodes are cut off, k < cap; exactly[cap]: cap
    // or more. Where cap reaches every other node, exactly[cap] is that all of them are.
    std::vector<long double> exactly;
    int cap = 0;
};

// The cap a sweep is asked with: every other node up to LostWholeUpTo of them (the whole
// distribution); past that, room for all but a sliver of it, the expected number lost twice over
// and ten times its spread as if it were Poisson's, at least 24 (each count costs a coefficient
// a set), and no more than the other nodes.
//   expected 0.5, 753 others -> 24;  expected 30, 753 others -> 125;  39 others -> 39
inline constexpr int LostWholeUpTo = 200;
// Polynomials of this many coefficients or more are shared out among the controls' threads,
// each its range of coefficients; shorter ones would cost the threads more than they save.
inline constexpr std::size_t LostSharedFrom = 16;
int LostCap(long double expectedLost, int others);

// Over a source's diagram (SourceDiagram.h), `linkP` by link: its one pass down heard of as its
// steps. With `units` (by node, whole numbers from 0 up), what is counted is the units lost
// rather than the nodes, the cap and exactly[k] in units: a weight's distribution where the
// weights are whole numbers.
//   a path s-a-b at 0.1 and 0.2, units 0, 3, 5 -> exactly 0: 0.72, 5: 0.18, 8: 0.1
// Throws SweepTooLarge where two levels' figures pass what the budget leaves, SweepStopped and
// SweepOutOfTime as the controls say.
LostDistribution LostSweep(const SourceDiagram& diagram, std::span<const long double> linkP,
                           int cap, std::size_t budget, const SweepControls& controls = {},
                           std::span<const int> units = {});

// The diagram built and evaluated: `linkP` by edge of `links` (each edge one link, width 1).
// Throws SweepTooLarge past the budget or the frontier's limit, SweepStopped and SweepOutOfTime
// as the controls say.
LostDistribution LostSweep(const SweepGraph& links, const SweepPlan& plan,
                           std::span<const long double> linkP, int source, int cap,
                           std::size_t budget, const SweepControls& controls = {});
