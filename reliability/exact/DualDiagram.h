#pragma once

#include "DualMultigraph.h"
#include "LinkDiagram.h"

// The sweep over a planar network's dual kept whole as a diagram (LinkDiagram.h), a level for
// each link: its dual edge failing joins the failed edges' groups of the faces on its two sides,
// or closes a cycle (Apart: the network is cut); a bridge's loop failing cuts it at once; every
// state left after the last link has its failed edges a forest (Joined). So U, every link's
// importance and U were it never to fail come from one pass down and one up, at any set of the
// links' p, as they do from the sweep of a network's own links; where a planar network's dual
// is narrower than its own links, further.
//
// `dual` one edge a link, its loops a == b; each level's element is its edge's `link`, and those
// number the links 0 .. links - 1. Throws SweepTooLarge past the budget or the frontier's limit,
// SweepStopped and SweepOutOfTime by the controls.
//
//   the triangle network (dual: two faces, three links between them) at 0.1, 0.2, 0.3
//                                -> U = 0.098, the 0.3 link's importance 0.26, U were it never
//                                   to fail 0.02 (as the own links' diagram gives)
//   a path of two links (two loops) at p -> U = 1 - (1 - p)^2
LinkDiagram BuildDualDiagram(const DualMultigraph& dual, std::size_t budget,
                             const SweepControls& controls = {});
