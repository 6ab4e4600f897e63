#pragma once

#include "DualEdge.h"
#include "SweepGraph.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The minimum cuts of a planar network are its dual's shortest cycles: each cut is the set of
// links the cycle's dual edges cross. Listed from the dual's edges, each with the link it crosses
// (DualEdge.h), for cycles of `length` 2 to 5 (D); for D = 1 the cuts are the bridges, one each.
//
//   the house (D = 2): {3-5, 4-5}, {1-2, 4-1}, {1-2, 2-3}, {2-3, 4-1} as link indices

// Calls visit(links) for each cycle of exactly `length` edges, each once, until visit returns
// false. Parallel edges give one cycle for each choice of edge. Vertices 0..vertices-1; a length
// below 2 has no cycles.
void VisitShortestCycles(int vertices, const std::vector<DualEdge>& edges, int length,
                         const std::function<bool(const std::vector<int>& links)>& visit);

// The bridges of a network's own links (LinksGraph) once the `out` ones are taken out, by edge;
// with `terminals` (by node), only those with terminals on both sides.
//
//   a triangle with a spur, nothing out -> the spur; the triangle's a-b out -> b-c and c-a too
std::vector<int> BridgesWithout(const SweepGraph& links, const std::vector<char>& out,
                                const std::vector<char>& terminals = {});

// The minimum cuts of a network from its own links (LinksGraph: edge i is link i), where it has no
// dual: every set of d links whose failure disconnects it, d its fewest, each once, as link
// indices in increasing order: each d - 1 of them taken out in turn, and the bridges of what is
// left past the last of them. Gives false, visiting nothing, where that search would take more
// than about 10^9 steps (C(m, d - 1) times the links).
//
//   K3,3, d = 3 -> the three links of each of its six nodes
//   a ring of four links, d = 2 -> its six pairs
bool VisitMinimumCutsOfLinks(const SweepGraph& links, int d,
                             const std::function<bool(const std::vector<int>& links)>& visit);
