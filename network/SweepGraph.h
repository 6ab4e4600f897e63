#pragma once

#include <cstdint>
#include <vector>

#include "DualTable.h"

// The graph a frontier sweep runs over: a network's dual bundled (DualMultigraph.h), as the
// window's matrix holds it or as the tool builds it, or a network's own links (LinksGraph). A set
// of failed links disconnects the network exactly when its dual edges hold a cycle, so the sweep
// asks of the dual whether the failed edges are a forest. A bundle of parallel dual edges is one
// edge with its width; loops (the duals of a network's bridges) are a cycle each and are only
// counted.
//
//   the house's dual 0 3 2 / 3 0 1 / 2 1 0 -> 3 vertices, edges 0-1 (width 3), 0-2 (2), 1-2 (1)
struct SweepGraph {
    struct Edge {
        int a, b;
        std::int32_t width;
    };
    int vertices = 0;
    std::vector<Edge> edges;  // a != b, width >= 1
    std::int64_t loops = 0;

    std::int64_t Links() const;  // every dual edge, loops included: the network's links
};

// From a dual's symmetric, non-negative table (its upper triangle), with `loops` more.
SweepGraph DualGraph(const DualTable& table, std::int64_t loops = 0);
