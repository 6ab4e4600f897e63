#pragma once

#include <optional>
#include <span>
#include <vector>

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
inline constexpr std::size_t MaxSinglePointElements = 20'000;
std::optional<std::vector<int>> SinglePointsOfFailure(const SweepGraph& links,
                                                      const std::vector<char>& nodeFails,
                                                      const std::vector<char>& terminals);

// D = 1 and C, W and V from those points (without the next size); nothing where there are none
// or too many elements to look.
std::optional<LowOrder> LowOrderFromSinglePoints(const SweepGraph& links,
                                                 const std::vector<char>& nodeFails,
                                                 const std::vector<char>& terminals,
                                                 std::span<const long double> elementP);
