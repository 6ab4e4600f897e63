#pragma once

#include <optional>
#include <vector>

#include "DualEdge.h"
#include "DualTable.h"
#include "Network.h"

// What a network's minimal cuts come from: its dual, built from a planar embedding.
//
//   a triangle a-b, b-c, c-a          -> Dual: 2 faces joined by 3 dual edges ("0 3 / 3 0")
//   a path a-b, b-c                   -> Dual with both links as bridges
//   two triangles with no link between -> InPieces
//   one node, or no link at all         -> SingleNode
//   K5, K3,3                            -> NotPlanar, with the links of the obstruction
struct PlanarDual {
    enum class Kind { Dual, InPieces, SingleNode, NotPlanar } kind = Kind::Dual;
    // Dual: the faces' adjacency, the entry (f, g) the number of links between faces f and g.
    // A bundle of w parallel links lies between its two faces as a chain of w dual edges
    // through w - 1 two-sided faces. Loops cannot be held in it: they are counted apart.
    std::optional<DualTable> table;
    int faces = 0;
    std::vector<Link> bridges;      // links whose failure alone disconnects the network
    std::vector<Link> obstruction;  // NotPlanar: a subdivided K5 or K3,3, as input links
    // Dual: every dual edge but the loops, between faces (0-based, as the table's rows less one),
    // with the index of the network's link it crosses.
    std::vector<DualEdge> edges;
};

// Throws std::runtime_error only when the planarity library itself fails (out of memory).
PlanarDual BuildPlanarDual(const Network& network);
