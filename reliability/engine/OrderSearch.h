#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

#include "SweepGraph.h"
#include "SweepPlan.h"

// A narrower order for a sweep, found from a given one by local search: an edge taken out and put
// back a few places away, kept where the frontier's cost falls (the sum over the steps of about
// 3.7^size, as the states a frontier holds grow with it), and now and then where it rises a
// little, less so as the search cools (simulated annealing), to leave a local minimum. The best
// order met is given, never a costlier one than `start`. Deterministic: a fixed seed and `moves`
// tries, not the clock, so that a network is swept the same way on every machine. Once `stop` is
// set, the best order met so far (the sweep that follows stops at its first step).
//
//   a 12 x 12 grid's links in breadth-first order (width 14) -> width 13 or less
//   a ring's links in any order                               -> width 2 or 3
// `heard` hears (move, moves) every few thousand moves.
SweepPlan ImproveOrder(const SweepGraph& graph, SweepPlan start, std::size_t moves,
                       const std::atomic<bool>* stop = nullptr,
                       const std::function<void(std::size_t, std::size_t)>& heard = {});

// What a step with a frontier of each size 0 .. most weighs in an order's cost: e^(1.3 size), as
// the states grow about 3.7 times with a frontier one wider; past 500 (past any sweep) it stays
// put, short of overflow. The beam (OrderBeam.h) weighs partial orders alike.
std::vector<double> FrontierWeights(std::size_t most);

// The frontier's cost of a plan, as ImproveOrder weighs it: the natural log of the sum over the
// steps of e^(1.3 size).
double OrderCost(const SweepGraph& graph, const std::vector<int>& order);
