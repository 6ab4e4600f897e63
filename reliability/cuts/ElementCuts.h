#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Limits.h"
#include "LinkSweep.h"
#include "SweepGraph.h"

// Where nodes fail too and the diagram of links and nodes (ElementDiagram.h) does not fit: the
// single points of failure, found by taking each element out in turn (a link, or a node that
// may fail, with its links), as the diagram counts a loss: the working nodes split (with
// terminals, a terminal down or the terminals parted). Elements as there: the links, then the
// nodes.
//
//   a path a-b-c, every node failing   -> {a-b, b-c, node b}
//   the triangle                       -> none
//   a path a-b-c, terminals a and c    -> {a-b, b-c, node a, node b, node c}
//
// Up to MaxSinglePointElements elements (links and nodes); nothing past them.
std::optional<std::vector<int>> SinglePointsOfFailure(const SweepGraph& links,
                                                      const std::vector<char>& nodeFails,
                                                      const std::vector<char>& terminals);

// Lost with nothing failed (a network in pieces, or terminals in different pieces): D = 0.
bool LostWithNothingFailed(const SweepGraph& links, const std::vector<char>& terminals);

// Lost with the links `out` failed, every node up (a shared-risk group alone).
//   a path a-b-c, out {a-b} -> true     the triangle, out {one link} -> false
bool PartedWithout(const SweepGraph& links, std::span<const int> out,
                   const std::vector<char>& terminals);

// C, W and V of minimum sets of D elements, listed (without the next size).
//   D = 1, sets {0}, {2}, p 0.1, 0.2, 0.3 -> C = 2, W = 0.4, V = 0.1
LowOrder LowOrderOfSets(int D, const std::vector<std::vector<int>>& sets,
                        std::span<const long double> elementP);
