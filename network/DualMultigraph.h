#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "DualEdge.h"
#include "Limits.h"
#include "NetworkDual.h"
#include "SweepGraph.h"

// A network's dual, or a typed table taken as one: a multigraph of faces with one edge a link
// (DualEdge; a bridge's is a loop, a == b). It has two views: spread, one edge a link, each with
// its link (this: what the sampler, the minimum cuts and the dual's diagram take), and bundled,
// each set of parallel edges one edge with its width and the loops only counted (SweepGraph:
// what the sweep and the count of cycles take, from the table).
//
//   the house's dual (0-1 width 3, 0-2 width 2, 1-2 width 1) -> spread, 6 links: 0-1 0-1 0-1
//                                                               0-2 0-2 1-2
struct DualMultigraph {
    int vertices = 0;
    std::vector<DualEdge> links;
};

// Every bundle spread into its links, loops last; nullopt past MaxSampledLinks.
std::optional<DualMultigraph> SpreadLinks(const SweepGraph& graph);

// A planar network's dual one edge a link, its bridges as loops, each edge numbered by its link's
// place in the network.
//
//   "a b\nb c\nc a\n" -> 2 faces, links 0-1 0-1 0-1; "a b\nb c\n" -> 1 face, two loops
DualMultigraph SpreadDual(const NetworkDual& outcome);
