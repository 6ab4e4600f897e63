#pragma once

#include <atomic>
#include <functional>

#include "SweepGraph.h"
#include "SweepPlan.h"

// The order in which a sweep over a network's own links takes every one of them (the diagram,
// the polynomial, the connected count, and the terminals, which no reduction keeps): the reduced
// core's plan (LinkReduction.h; the narrowest of breadth-first layers and a greedy order that
// lets the fewest vertices onto the frontier, from a few starts, then where it is wide beams over
// vertex orders and a local search for a narrower one, SearchOrder below) with each of its edges
// spread back into the chain or bundle it stands for, and each spur swept while the node it hangs
// from is on the frontier. A backbone's frontier is then its core's plus a node or two, where a
// plain breadth-first order holds whole layers of its trees. The plain order is kept where it is
// narrower, or the graph in pieces.
//
//   a ring of 12, a chain of 4 links hanging from each node -> width 4 (breadth-first layers: 10)
//   a ring of 30 links, a spur on each node                -> width 3 (breadth-first layers: 4)
//   K4                              -> K4's plain plan
// `stop` cuts the search short (its plan is then not kept); `heard`, where given, hears the
// share of the search's most work done, now and then, from 0 to 1 (a search cut short by its
// own rules ends below 1).
using OrderListener = std::function<void(double share)>;
SweepPlan PlanLinks(const SweepGraph& links, const std::atomic<bool>* stop = nullptr,
                    const OrderListener* heard = nullptr);

// The most shared-risk groups (`groups`, by group its links) open at once in `plan`: a group
// from the step of its first link to that of its last.
int OpenGroups(const SweepPlan& plan, const std::vector<std::vector<int>>& groups);

// PlanLinks' order, and one that keeps each group's links close: planned over the links with
// each group's links tied together (the ends of one to those of the next, ties then dropped).
// The one whose states are bound to be fewer (3^width x 2^open groups) is kept.
// A plan past MaxElementWidth or MaxOpenGroups is never kept where the other fits.
//   the 5 x 5 grid, each of its first links grouped with one from the far end -> fewer groups
//   open at once than in PlanLinks' order
SweepPlan PlanLinksWithGroups(const SweepGraph& links, const std::vector<std::vector<int>>& groups,
                              const std::atomic<bool>* stop = nullptr,
                              const OrderListener* heard = nullptr);

// Where `start` is wide enough for its sweep to take a while (OrderSearchFromWidth), a narrower
// order searched from it: beams over vertex orders (OrderBeam.h), then local search
// (OrderSearch.h), for a share of what the sweep would take. Any graph a frontier sweep takes:
// a network's links, or a planar network's dual.
SweepPlan SearchOrder(const SweepGraph& graph, SweepPlan start,
                      const std::atomic<bool>* stop = nullptr,
                      const OrderListener* heard = nullptr);
