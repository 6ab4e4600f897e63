#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "LinkReduction.h"
#include "SweepErrors.h"
#include "SweepGraph.h"
#include "SweepPlan.h"

// The exact answers for a network by a frontier sweep over its own links (PartitionEngine.h),
// where the sweep over the dual cannot serve: a network with crossings has no dual, and links
// that each fail with their own probability are not one p. The budget rules and errors are the
// dual sweep's (SweepErrors.h).

// U for each set of link failure probabilities (one vector a set, by link, over the graph's
// edges), after the reduction; its graph swept in `plan` (PlanSweep(reduction.graph)).
//
//   the triangle, every link at 0.1           -> U = 0.028 (3p^2 - 2p^3)
//   K4, links at 0.1 .. 0.6                   -> brute force's U over its 64 sets
std::vector<long double> LinkUnreliability(const LinkReduction& reduction, const SweepPlan& plan,
                                           std::span<const std::vector<long double>> failures,
                                           std::size_t budget, const SweepControls& controls = {});

// The network's minimum cuts and the next size, from its bridges where it has some
// (LowOrderFromBridges), else from the diagram of a sweep of its own links (LinkDiagram.h; the
// graph of LinksGraph, swept in `plan`): D, the fewest links whose failure disconnects it; C, the
// number of such sets; and N_(D+1), the sets of D + 1 links that do. With each link's probability
// (linkP, by link; empty for one p), the sums over those sets of their links' product, W_D and
// W_(D+1), and over the D-sets of their product times their links' sum, V_D: the first two
// terms of U in the links' p are W_D and W_(D+1) - W_D * (sum of every p) + V_D.
//
//   the triangle                       -> D = 2, C = 3, N_3 = 1
//   K4 (every node on three links)      -> D = 3, C = 4, N_4 = 15 (a node's three and one more,
//                                          or two nodes from the other two)
struct LowOrder {
    int D = 0;
    double C = 0, nextN = 0;
    long double W = 0, nextW = 0, V = 0;
    bool next = true;  // nextN and nextW found (not where the cuts were listed one by one)
};
// Where the network has bridges, D = 1 and the rest follows from them and the pairs of other
// links that disconnect it (each link taken out in turn, the bridges it leaves), with no sweep:
// real backbones have spurs, and this takes m times the links' steps, not the sweep's states.
// Nothing where there is no bridge, or the pairs would take too long.
std::optional<LowOrder> LowOrderFromBridges(const SweepGraph& links,
                                            std::span<const long double> linkP);
// D = 1, C and the sums from the bridges alone, in one pass (no next size): where only the
// minimum cuts are wanted at once, as the window's compute wants them.
std::optional<LowOrder> BridgesAlone(const SweepGraph& links, std::span<const long double> linkP);
LowOrder LinkLowOrder(const SweepGraph& links, const SweepPlan& plan,
                      std::span<const long double> linkP, std::size_t budget,
                      const SweepControls& controls = {});

// N_k for k = 0 .. links, as the dual sweep's SweepPolynomial gives it, over the network's own
// links: the connected sets of working links counted by their failed complement, modulo primes,
// put together exactly.
std::vector<std::string> LinkPolynomial(const SweepGraph& links, const SweepPlan& plan,
                                        std::size_t budget, const SweepControls& controls = {});

// The number of connected spanning subgraphs, as DualConnectedCount (FrontierSweep.h) gives it,
// over the network's own links (LinksGraph), where it has no dual.
std::string LinkConnectedCount(const SweepGraph& links, const SweepPlan& plan, std::size_t budget,
                               const SweepControls& controls = {});
