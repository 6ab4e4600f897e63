#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "SweepGraph.h"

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

// The order of the edges and the largest frontier it meets.
struct SweepPlan {
    std::vector<int> order;  // indices into SweepGraph::edges
    int width = 0;
    // The most states the sweep may meet, by the number of non-crossing partitions of the
    // widest frontier (Catalan(width)); what they need of memory with `values` numbers a state.
    double States() const;
    double Bytes(std::size_t values) const;
};

SweepPlan PlanSweep(const SweepGraph& graph);

// A sweep that would pass its memory budget, refused before it starts (or as soon as it passes).
class SweepTooLarge : public std::runtime_error {
  public:
    SweepTooLarge(int width, double bytes, std::size_t budget);
    // Too large for another reason than memory, said in `why`.
    SweepTooLarge(int width, const std::string& why) : std::runtime_error(why), width_(width) {}
    int Width() const { return width_; }
    bool OverBudget() const { return overBudget_; }

  private:
    int width_;
    bool overBudget_ = false;
};

inline constexpr std::size_t DefaultSweepBudget = std::size_t{4} << 30;  // 4 GiB

// A sweep stopped from outside (a newer command, a time limit), between two edges.
class SweepStopped : public std::runtime_error {
  public:
    SweepStopped() : std::runtime_error("the exact sweep was stopped") {}
};

// U at every p (0 <= p <= 1), in the order given. `stop`, when given, is read between edges.
std::vector<long double> SweepUnreliability(const SweepGraph& graph, const SweepPlan& plan,
                                            std::span<const long double> ps,
                                            std::size_t budget = DefaultSweepBudget,
                                            const std::atomic<bool>* stop = nullptr);

// The most links a polynomial is given for: it has a count for each, of up to links bits.
inline constexpr std::int64_t MaxPolynomialLinks = 100'000;

// N_k, the number of sets of k links whose failure disconnects the network, k = 0..links, as
// decimal integers: counted modulo a few 62-bit primes and put together exactly (GMP), which is
// faster than carrying big integers through every state and exact all the same.
std::vector<std::string> SweepPolynomial(const SweepGraph& graph, const SweepPlan& plan,
                                         std::size_t budget = DefaultSweepBudget);

// A network already in pieces: every set of k links disconnects it, N_k = C(links, k).
std::vector<std::string> EverySet(std::int64_t links);
