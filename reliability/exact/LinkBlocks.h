#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

#include "LinkPlan.h"
#include "LinkReduction.h"
#include "SweepErrors.h"
#include "SweepPlan.h"

// A reduced core split at its cut vertices into blocks (its 2-connected pieces and bridges): the
// network holds together when every block does, and blocks share no link, so U comes from one
// sweep a block, U = 1 - (1 - U_1)(1 - U_2)..., each as narrow as its block alone. A sweep of the
// whole core holds the blocks it has started on the frontier at once. Each block is reduced again:
// a cut vertex with two links in its block is in series there, and a bridge is a leaf.
//
//   two K4 sharing a corner                  -> 2 blocks: K4, K4
//   two K4 joined by a link                  -> 3 blocks: K4, the link, K4
//   K4                                       -> 1 block: K4
struct LinkBlocks {
    struct Block {
        std::vector<int> edges;   // the core's edges it holds: its edge i is the core's edges[i]
        LinkReduction reduction;  // of the block's own graph
        SweepPlan plan;           // of reduction.graph
    };
    LinkReduction core;  // of the network's links, as ReduceLinks gives it
    std::vector<Block> blocks;
    int Width() const;
    // The states the block sweeps may meet all told (SweepPlan::States summed).
    double States() const;
};

// The network's links reduced, split and each block planned (PlanLinks, with its `stop` and
// `heard`). The input must be connected.
LinkBlocks SplitIntoBlocks(const SweepGraph& links, const std::atomic<bool>* stop = nullptr,
                           const OrderListener* heard = nullptr);

// U for each set of link failure probabilities (over the network's links), block by block; each
// block's sweep is refused on its own when it does not fit the budget.
std::vector<long double> BlockedUnreliability(const LinkBlocks& blocks,
                                              std::span<const std::vector<long double>> failures,
                                              std::size_t budget,
                                              const SweepControls& controls = {});
