#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "SweepGraph.h"

// Where nodes fail too and the diagram of links and nodes (ElementDiagram.h) does not fit: the
// fewest elements (links, and nodes that may fail) whose failure parts two working nodes (with
// terminals, two of them), by flows rather than a sweep. Each element is one unit of capacity,
// a node split into its way in and its way out, a link into a node of its own; every set of D
// elements that parts a pair is a closed set of the flow's residual graph (Picard and
// Queyranne), and those are listed one by one, each once. A set that parts the network parts one
// of the first `bound` + 1 nodes from some other, so those are the pairs' first ends (`bound`:
// at least D, as the fewest links of a node are). Elements as the diagram's: the links, then the
// nodes.
//
//   the triangle, every node failing -> D = 2, its six sets (two links; a node and the link
//                                       across)
//   the 4-cycle, every node failing  -> D = 2: two opposite nodes (2 sets), a node and a link
//                                       not on it (4 x 2), two links (6): 16 sets
//
// Calls visit(elements) for each set, ascending, until visit returns false; gives D, or nothing
// where more than `most` sets were met or a terminal may fail (its own cut: ElementCuts.h).
std::optional<int> VisitMixedCuts(const SweepGraph& links, const std::vector<char>& nodeFails,
                                  const std::vector<char>& terminals, int bound, std::size_t most,
                                  const std::function<bool(const std::vector<int>&)>& visit);
