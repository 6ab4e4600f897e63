#pragma once

#include <cstddef>
#include <span>

#include "SweepErrors.h"
#include "SweepGraph.h"
#include "SweepPlan.h"

// The expected number of pairs of nodes joined by working links, each link failing with its own
// p (weighted: the pairs' products of their nodes' weights), by one frontier sweep over the
// network's own links. A pair becomes joined at exactly one step: where a working link first
// merges the two pieces that hold them, so the sum over those merges of the pieces' weights'
// product counts each joined pair once. Each state carries its chance, each piece's expected
// weight and each two pieces' expected product of weights; a merge and a node's entry move them
// linearly, a closed piece's go.
//
//   a path a-b-c, links at 0.1 and 0.2   -> 0.9 + 0.8 + 0.72 = 2.42
//   the triangle, every link at 0        -> 3
//   nodes on no link                     -> in no pair
// `linkP` by edge of `links` (each edge one link, width 1); `weight` by node (empty: each 1).
// Throws SweepTooLarge past the budget or the frontier's limit, SweepStopped and SweepOutOfTime
// as the controls say.
long double PairsSweep(const SweepGraph& links, const SweepPlan& plan,
                       std::span<const long double> linkP, std::span<const double> weight,
                       std::size_t budget, const SweepControls& controls = {});
