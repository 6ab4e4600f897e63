#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "LinkSweep.h"
#include "SweepErrors.h"
#include "SweepGraph.h"
#include "SweepPlan.h"

// The sweep over a network's own links (LinksGraph) kept whole, as a diagram: a level for each
// link in the plan's order, a node for each state before it (which frontier nodes the working
// links so far have joined, and which of those pieces hold a terminal), and for each node where
// its link failing and working lead: a node of the next level, or an end, Apart (the terminals
// can no longer all be joined) or Joined (they are). The states are found once; any set of link
// probabilities is then evaluated over the diagram in passes that only multiply and add, top
// down and bottom up: U, and for every link at once its importance (dU/dp) and U were it never to
// fail; the greedy hardening re-evaluates without finding a state again.
//
// Terminals: the nodes that must stay connected (two-terminal or k-terminal reliability); none
// given, every node (all-terminal, as everywhere else). With terminals the frontier holds at
// most fifteen nodes (their marks share the state's key), else nineteen.
//
//   the triangle, links at 0.1, 0.2, 0.3      -> U = 0.098; importance of the 0.3 link 0.26,
//                                                U were it never to fail 0.02
//   a path a-b-c, terminals a, c              -> U = 1 - (1 - p1)(1 - p2)
//   the 8 x 8 grid, terminals its corners 0, 63 -> D = 2, C = 2
struct LinkDiagram {
    static constexpr std::int32_t Apart = -1, Joined = -2;
    struct Node {
        std::int32_t fail, work;  // nodes of the next level, or Apart or Joined
    };
    std::vector<std::vector<Node>> levels;  // levels[s]: before the link plan.order[s]
    std::vector<int> order;                 // the link of each level
    std::size_t links = 0;
    int width = 0;
    std::size_t Nodes() const;
};

// `terminals` by node: empty for every node, else at least two marked. Throws SweepTooLarge past
// the budget (the diagram and its two passes' figures) or the frontier's limit.
LinkDiagram BuildLinkDiagram(const SweepGraph& links, const SweepPlan& plan,
                             const std::vector<char>& terminals, std::size_t budget,
                             const SweepControls& controls = {});

// U: the probability that the terminals are not all joined, each link failing with its own p.
long double DiagramU(const LinkDiagram& diagram, std::span<const long double> linkP);

// U with each set of `struck` elements failing for certain, the others at `linkP`: one pass down
// and one up shared by all, then each set's levels alone evaluated afresh (from its last level
// up to its first), the sets shared between the controls' threads, heeding their stop, time and
// progress (a set a step). Every element struck must have a level.
//   the triangle at 0.1, {{0}}, {{0, 1}} -> U with link 0 failed (0.19), with two failed (1)
std::vector<long double> DiagramStruckU(const LinkDiagram& diagram,
                                        std::span<const long double> linkP,
                                        const std::vector<std::vector<int>>& struck,
                                        const SweepControls& controls = {});

// For each link: Birnbaum's importance, dU/dp (U were it to fail for certain, less U were it
// never to), and U were it never to fail, each a sum of positive terms but the first.
struct LinkImportance {
    long double birnbaum = 0, perfectU = 0;
};
std::vector<LinkImportance> DiagramImportance(const LinkDiagram& diagram,
                                              std::span<const long double> linkP);

// The fewest links whose failure parts the terminals, their number, and the next size, as
// LinkLowOrder gives them for every node (LinkSweep.h), with the links' own p where given. Counts
// past 128 bits (terminals on very many links) are refused (SweepTooLarge).
LowOrder DiagramLowOrder(const LinkDiagram& diagram, const SweepGraph& links,
                         const std::vector<char>& terminals, std::span<const long double> linkP);
// The same over any elements (ElementDiagram.h), given a bound on D: the sets of up to
// fewest + 1 elements are counted.
LowOrder DiagramLowOrder(const LinkDiagram& diagram, int fewest,
                         std::span<const long double> linkP);
// The fewest links of a terminal (every node where `terminals` is empty): a bound on D.
int FewestLinksOfATerminal(const SweepGraph& links, const std::vector<char>& terminals);

// Each of the diagram's minimum sets (the fewest elements whose failure, all else working, ends
// Apart), as the elements of the levels where they fail, in the order of the levels; `visit`
// returns false to stop. Gives how many were visited. D is DiagramLowOrder's.
//
//   the triangle's diagram, D = 2 -> its three pairs of links
std::size_t DiagramCuts(const LinkDiagram& diagram, int D,
                        const std::function<bool(const std::vector<int>&)>& visit);
