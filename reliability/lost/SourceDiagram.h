#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Frontier.h"
#include "SweepErrors.h"
#include "SweepGraph.h"
#include "SweepPlan.h"
#include "SweepState.h"

// The states of a sweep over a network's own links that follows one source's piece, kept whole
// with each state's two moves (SourceMove.h), so that every evaluator walks them without finding
// a move again: SourceSweep.h (each node's chance of being cut off, a pass down and one up),
// LostSweep.h (how many nodes are lost). A state is which frontier nodes the working links so
// far have joined, which piece holds the source, or that the source's piece has closed.
//
//   a path s-a-b, source s -> levels of 1, 2, 2 states; a triangle -> 1, 2, 3, 2
//   a frontier past 15 nodes -> SweepTooLarge
struct SourceDiagram {
    struct Level {
        std::vector<Key> keys;
        std::vector<std::int32_t> next;  // two a state: failing, working
        // Two a state, the step's size each: where each of its pieces goes, then each entering
        // node's own: a piece of the successor, ClosedJoined or ClosedApart.
        std::vector<std::int8_t> to;
        // A link's level where some of its groups may have failed: by state, whether they have
        // (then its link is down whichever way it goes); empty where none can.
        std::vector<char> linkDown;
    };
    int source = -1;
    int vertices = 0;
    std::vector<int> order;                      // the links (and groups), by step
    std::vector<char> onLink;                    // by node: it is on a link (it enters)
    std::vector<Frontier::Step> at;              // by step
    std::vector<std::vector<int>> leavingNodes;  // by step, the nodes as at[s].leaving
    std::vector<int> sourceAt;                   // by step: where the source enters, or -1
    std::vector<Level> levels;                   // a level a step, then the last states
    double bytes = 0;                            // what the levels hold

    // The widest frontier: what a refusal says of the sweep.
    int Width() const {
        int width = 0;
        for (const Frontier::Step& step : at) width = std::max(width, step.size);
        return width;
    }
    const std::int8_t* To(std::size_t step, std::size_t state, bool works) const {
        return levels[step].to.data() +
               (2 * state + works) * static_cast<std::size_t>(at[step].size);
    }
};

// What a state of the diagram holds, for a budget.
inline constexpr double SourceStateBytes = sizeof(Key) + 2 * sizeof(std::int32_t) + 48;

// Refused at once where the non-crossing partitions of the widest frontier, each with
// `perState` bytes more (what an evaluator keeps by state), would need three times the budget,
// and as soon as the states kept pass it: SweepTooLarge. SweepStopped, SweepOutOfTime as the
// controls say.
//
// With shared-risk `groups` (by group its links), each group is a level of its own just before
// its first link, its element numbered after the links (links.edges.size() + g: the
// evaluators' p are by element, links then groups); nothing changes there but whether it failed,
// which a state keeps until the group's last link, a link being down where any of its groups is.
// A frontier's state then stands for its partition with the groups down, its key the
// partition's. More than MaxOpenGroups open at once: SweepTooLarge.
SourceDiagram BuildSourceDiagram(const SweepGraph& links, const SweepPlan& plan, int source,
                                 std::size_t budget, double perState,
                                 const SweepControls& controls = {},
                                 const std::vector<std::vector<int>>& groups = {});
