#pragma once

#include <algorithm>
#include <vector>

#include "Frontier.h"
#include "StateShards.h"
#include "SweepErrors.h"
#include "SweepGraph.h"
#include "SweepPlan.h"
#include "SweepState.h"
#include "SweepSteps.h"

// The frontier sweep over a network's own links, apart from what it evaluates: the edges are
// taken in the plan's order; each state records which frontier nodes the working edges so far
// have joined into one piece. A piece whose last node leaves the frontier is cut off from the
// rest for good, unless it is the whole network at the very end: the network has fallen apart.
// An evaluator (LinkUnreliability.cpp, LinkPolynomial.cpp, ConnectedCount.cpp) says what a state's
// values become when an edge fails or works.
//
// Pieces are any partition of the frontier, not only the non-crossing ones of a planar dual.

enum class Branch { Fails, Works };

// Where a state goes at a step, one branch of its edge: on to the next step's state (its key), or
// to an end, the terminals (every node, with `all`) parted for good (Apart) or all joined (Joined).
// `groups` has the step's entering nodes appended (and marked, where they are terminals);
// `everyTerminalIn`: none is still to enter after this step.
enum class Transit { On, Apart, Joined };
inline Transit Move(Groups now, const Frontier::Step& at, Branch branch, bool all,
                    bool everyTerminalIn, Key& key) {
    if (branch == Branch::Works && now.of[at.a] != now.of[at.b])
        now.Merge(now.of[at.b], now.of[at.a]);
    // A leaving node's piece ends when no staying node holds it; a piece with a terminal ends the
    // question: Joined if it holds them all, else Apart.
    int endedMarked = 0;
    bool counted[MaxWidth] = {};
    for (const int leaving : at.leaving) {
        const int piece = now.of[leaving];
        if (counted[piece]) continue;
        bool held = false;
        for (int q = 0; q < at.size && !held; ++q) held = !at.isLeaving[q] && now.of[q] == piece;
        if (held) continue;
        counted[piece] = true;
        if (all || now.Marked(piece)) ++endedMarked;
    }
    if (endedMarked > 0) {
        bool otherMarked = false;
        for (int q = 0; q < at.size && !otherMarked; ++q)
            otherMarked = !at.isLeaving[q] && (all || now.Marked(now.of[q]));
        return endedMarked == 1 && !otherMarked && everyTerminalIn ? Transit::Joined
                                                                   : Transit::Apart;
    }
    now.Without(at.leaving);
    key = now.Canonical();
    return Transit::On;
}

// Runs the sweep over a connected graph; evaluator.Start(values) sets the first state's values,
// and evaluator(edge, from, to, branch) moves a state's values into its successor's, `to` null
// where the network falls apart: on several threads at once for different successors (RunStep,
// SweepSteps.h). `width` numbers of T a state. Gives the last state's values (the empty frontier,
// the network connected), or nothing where no state reached it.
template <class T, class Evaluator>
std::vector<T> PartitionSweep(const SweepGraph& graph, const SweepPlan& plan, std::size_t width,
                              std::size_t budget, Evaluator& evaluator,
                              const SweepControls& controls = {}) {
    return RunSweep<T>(
        graph, plan, width, budget, evaluator, controls,
        [&](std::size_t step, const Frontier::Step& at, const Frontier& frontier, auto&& run) {
            const int e = plan.order[step];
            const bool everyIn = frontier.Unseen() == 0;
            run(
                [&](Key key, Moves& moves) {
                    Groups groups = Groups::Of(key, at.before);
                    groups.Append(static_cast<int>(at.entering.size()));
                    for (const Branch branch : {Branch::Fails, Branch::Works}) {
                        Key successor =
                            0;  // the empty frontier, where the whole network ends joined
                        if (Move(groups, at, branch, true, everyIn, successor) == Transit::Apart)
                            moves.End(static_cast<int>(branch));
                        else
                            moves.To(successor, static_cast<int>(branch));
                    }
                },
                [&](int branch, const T* from, T* to) {
                    evaluator(e, from, to, static_cast<Branch>(branch));
                });
        });
}
