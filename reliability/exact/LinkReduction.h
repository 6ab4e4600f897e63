#pragma once

#include <span>
#include <vector>

#include "Network.h"
#include "SweepGraph.h"

// A network's own links as the partition sweep (LinkSweep.h) takes them: edge i is link i of
// Network::links, width 1. A network as read holds no link from a node to itself.
SweepGraph LinksGraph(const Network& network);

// What a sweep need not visit: parallel edges become one that fails only when all of them do; a
// node on one edge (a leaf) goes, and its edge fails outright with its own probability; a node on
// two edges (in series) goes, and the network falls apart outright when both fail, else its two
// edges act as one between their other ends. Each step keeps U = A + (1 - A) U', U' that of what
// is left, so U is a sum of positive terms still. Real backbones reduce a lot: their spurs and
// chains go, and the sweep orders only their core.
//
//   a ring of 5 links          -> one vertex left, no edge; U = 1 - (1-p)^5 - 5p(1-p)^4
//   the house (a square, a roof) -> one vertex left: a planar network of series and parallel
//   K4                         -> K4 itself: no node of two edges or fewer
struct LinkReduction {
    struct Step {
        enum class Kind { Parallel, Leaf, Series } kind;
        int a, b;       // the edges it takes (b unused for a leaf), by id
        int node = -1;  // the vertex a leaf or a series step takes away
    };
    SweepGraph graph;         // what is left, each edge of width 1, connected
    std::vector<int> kept;    // the id of each edge left: graph.edges[k] is kept[k]
    std::vector<Step> steps;  // in order; the edges a step makes get the ids after the last one
    int edges = 0;            // the ids of the input's edges: 0 .. edges - 1
};

// The input must be connected.
LinkReduction ReduceLinks(const SweepGraph& graph);

// The reduction for one set of edge failure probabilities (by the input's edges): the left
// edges' failure probabilities, and A, the probability that the network falls apart outright.
struct ReducedOdds {
    std::vector<long double> failure;
    long double outright = 0;
};
ReducedOdds ApplyReduction(const LinkReduction& reduction, std::span<const long double> failure);
