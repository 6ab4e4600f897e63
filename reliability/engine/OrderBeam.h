#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

#include "SweepGraph.h"
#include "SweepPlan.h"

// An order for a sweep built vertex by vertex by a beam search: from each of the `beam` cheapest
// partial orders kept, every vertex next to what is taken (any vertex at the start) is tried, and
// the `beam` cheapest of the orders so made are kept, one of each set of vertices taken. A
// partial order costs the frontier's sum of about 3.7^size over its steps (as OrderSearch.h
// weighs it), the frontier being the vertices taken that still have a neighbour to come. Each
// vertex then brings its links to the vertices before it, those whose last link it is first.
// Deterministic. Where greedy orders and local search stall on a real backbone's core, this
// finds narrower ones: a path decomposition built with many choices kept open at once.
//
//   a ring of 12 links                 -> width 3
//   a 6 x 6 grid                       -> width 7 (a row and a vertex, and the next one's edge)
// `stop` cuts it short: the plain breadth-first plan is given then. `heard` hears after each
// vertex (round, rounds).
SweepPlan BeamOrder(const SweepGraph& graph, std::size_t beam,
                    const std::atomic<bool>* stop = nullptr,
                    const std::function<void(std::size_t, std::size_t)>& heard = {});
