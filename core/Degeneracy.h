#pragma once

#include <cstdint>
#include <vector>

#include "DualTable.h"

// The table's symmetric non-zero cells as a graph, each edge pointed from the end removed first
// to the end removed later when the vertex of smallest remaining degree is removed again and
// again (a degeneracy ordering). Every vertex then points at no more than the graph's degeneracy
// (at most 5 for a planar dual), however many neighbours it has: a face that borders thousands
// costs what its links cost, never their pairs. Vertices are 0-based.
//
//   a star of 1,000 leaves -> each leaf points at the centre; the centre points at nothing
//   a triangle             -> one vertex points at two, one at one, one at none
struct OrientedGraph {
    std::vector<std::size_t> begin;  // out-edges of v: [begin[v], begin[v + 1])
    std::vector<int> head;
    std::vector<std::int32_t> weight;  // the cell's value
    int maxOut = 0;
};

// Cells (i, j) with i < j stand for the edge; the table is taken as symmetric.
OrientedGraph OrientByDegeneracy(const DualTable& table);
