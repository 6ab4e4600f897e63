#pragma once

#include <cstddef>
#include <vector>

#include "Limits.h"
#include "LinkDiagram.h"
#include "SweepErrors.h"
#include "SweepGraph.h"
#include "SweepPlan.h"

// The sweep over a network's links and nodes together, where nodes fail too or links in shared-risk
// groups, kept whole as a LinkDiagram whose elements are the links (0 .. m-1, the graph's edges),
// the nodes (m .. m+n-1) and the groups (m+n .. m+n+G-1): U, every element's importance and the
// minimum cuts then come from it as they do for links alone (DiagramU, DiagramImportance,
// DiagramLowOrder, DiagramCuts).
//
// A failed node takes its links down. The network is whole while at least one node works and
// its working nodes are joined by working links: a failed node alone is no split. With
// terminals, it is whole while every terminal works and they are joined. A node's state is
// decided as it enters the frontier, a level of its own just before its first link's; a node
// that never fails (`nodeFails` 0) has no level, and a link with a failed end leads both ways to
// the same state. The frontier holds at most MaxElementWidth nodes.
//
// A group's state is decided at a level of its own just before its first link's and kept until
// its last link has been decided; a link of a failed group leads both ways to the same state.
// At most MaxOpenGroups groups are open at once.
//
//   a-b, every element at 0.1 -> U = 0.091 (the link fails with both nodes up: 0.081; both
//                                nodes fail: 0.01); D = 1, C = 1 (the link)
//   a path a-b-c, every element failing -> D = 1, C = 3 (b, a-b, b-c)
//   the triangle, nodes failing          -> D = 2, C = 6 (two links; a node and the far link)
//   a path a-b-c, terminals a and c      -> D = 1, C = 5 (a, b, c, a-b, b-c)
//   a-b twice, both links in one group, every element at 0.1, nodes never failing
//                                        -> U = 0.1 + 0.9 * 0.01 = 0.109; D = 1, C = 1 (the group)

// `nodeFails` by node (empty: every node may fail); `terminals` by node, empty for every node;
// `groups` by group, its links (the graph's edges; none for a group that never fails, which then
// has no level).
// Throws SweepTooLarge past the budget (the diagram and its passes' figures, and the states of
// two levels) or the frontier's limit; SweepStopped and SweepOutOfTime by `controls`.
LinkDiagram BuildElementDiagram(const SweepGraph& links, const SweepPlan& plan,
                                const std::vector<char>& nodeFails,
                                const std::vector<char>& terminals, std::size_t budget,
                                const SweepControls& controls = {},
                                const std::vector<std::vector<int>>& groups = {});
