#pragma once

#include <optional>

#include <utility>
#include <vector>
#include "NetworkDual.h"

// Where to draw a planar graph so that no two links cross, every link a straight segment:
// Boost.Graph's straight-line drawing (Chrobak and Payne) on a grid of (2n - 4) x (n - 2) points,
// from the embedding made connected, biconnected and then maximal planar by Boost itself (the
// links it adds only hold the drawing in shape and are not drawn). Up to 250,000 nodes a drawing
// that reads far better is tried first: Tutte's barycentric one (every node at the centre of its
// neighbours, a linear system solved by Eigen), of the network with a face on a circle, else of
// Boost's triangulation with its outer triangle fixed; it is kept only when no two links cross and
// no two nodes meet. Parallel links share their two points; loops are left to the painter.
//
//   the triangle a-b, b-c, c-a (3 nodes)         -> the corners (0, 0), (1, 0), (0.5, 0.87)
//   the house with its outer cycle               -> a regular pentagon, 3-4 a chord
//   K5                                           -> nullopt (not planar)
//   2 nodes, 1 link                              -> (0, 0) and (1, 0)
struct Point {
    double x = 0, y = 0;
};

// Vertices 0..vertices - 1; nullopt when the graph is not planar. `outer`, a face's nodes in
// their order around it (OuterCycle), is drawn first as a circle with the rest barycentric
// inside (Tutte), where that leaves no two links crossing and no two nodes on one point.
std::optional<std::vector<Point>> PlanarLayout(int vertices,
                                               const std::vector<std::pair<int, int>>& links,
                                               const std::vector<int>& outer = {});

// The nodes of a network's largest face in their order around it, when that face is bounded by a
// simple cycle (bridges left aside); empty when the face meets a node twice.
//
//   the house -> 1 2 3 5 4 (as node indices 0 1 2 4 3), the face outside the square and roof
std::vector<int> OuterCycle(const NetworkDual& outcome);

// Whether the segments a-b and c-d cross at a point inside both (sharing an end is no crossing).
bool SegmentsCross(Point a, Point b, Point c, Point d);
