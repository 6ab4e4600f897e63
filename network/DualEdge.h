#pragma once

// One edge of a network's dual with the link it crosses: what the minimum cuts, the sampler and
// the drawing's colours read. Between faces a and b (0-based); a == b is a loop, the dual of a
// bridge. A dual is a multigraph of these (DualMultigraph.h).
//
//   the house's link 3-4, between the square and the triangle -> {0, 1, 4} (4: its index)
struct DualEdge {
    int a, b;
    int link;  // the network's link, or the link's number in a bundle spread out
};
