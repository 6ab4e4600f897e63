#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Limits.h"
#include "SweepErrors.h"
#include "SweepGraph.h"
#include "SweepPlan.h"

// The exact probability that a planar network falls apart, U(p), and its failure polynomial, by a
// frontier sweep over its dual: the dual's edges are taken one by one in an order that keeps few
// vertices on the frontier (those with edges on both sides of it); a state records which
// frontier vertices the failed edges so far have joined, and an edge that fails inside one
// group closes a cycle: the network is disconnected, and that state's probability is added to
// U. U is a sum of such positive terms, so it stays exact to the last digits at tiny p, where
// 1 - R would cancel.
//
//   a triangle network (dual: two vertices, one edge of width 3) -> U(p) = 3p^2 - 2p^3,
//                                                                   N = 0 0 3 1
//   a network with one bridge and nothing else                  -> U(p) = p, N = 0 1

// U at every p (0 <= p <= 1), in the order given. The controls' stop and time are read between
// edges.
std::vector<long double> SweepUnreliability(const SweepGraph& graph, const SweepPlan& plan,
                                            std::span<const long double> ps,
                                            std::size_t budget = ToolSweepBudget,
                                            const SweepControls& controls = {});

// The refusal of a polynomial past MaxPolynomialLinks.
SweepTooLarge PolynomialTooLarge(int width, std::int64_t links);

// N_k, the number of sets of k links whose failure disconnects the network, k = 0..links, as
// decimal integers: counted modulo a few 62-bit primes and put together exactly (GMP), which is
// faster than carrying big integers through every state and exact all the same.
std::vector<std::string> SweepPolynomial(const SweepGraph& graph, const SweepPlan& plan,
                                         std::size_t budget = ToolSweepBudget,
                                         const SweepControls& controls = {});

// U at every p from the polynomial's counts N_0 .. N_m, summed from positive terms: what the
// sweep would give, without a second sweep.
//
//   N = 0 0 3 1 (the triangle network), p = 0.1 -> U = 0.028
std::vector<long double> PolynomialU(const std::vector<std::string>& N,
                                     std::span<const long double> ps);

// The number of connected spanning subgraphs of the network (the sets of working links that keep
// it connected: 2^m (1 - U(1/2))), as a decimal integer, counted modulo primes in one sweep of
// its dual: the failed links whose dual edges are a forest.
//
//   the triangle network (dual: one edge of width 3) -> "4" (all three working, or any two)
//   the 3 x 3 grid                                   -> "431" (OEIS A359992)
std::string DualConnectedCount(const SweepGraph& dual, const SweepPlan& plan,
                               std::size_t budget = ToolSweepBudget,
                               const SweepControls& controls = {});

// A network already in pieces: every set of k links disconnects it, N_k = C(links, k).
std::vector<std::string> EverySet(std::int64_t links);
