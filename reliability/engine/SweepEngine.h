#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

#include "Frontier.h"
#include "StateShards.h"
#include "SweepErrors.h"
#include "SweepGraph.h"
#include "SweepPlan.h"
#include "SweepState.h"
#include "SweepSteps.h"

// The frontier sweep itself, apart from what it evaluates: the dual's edges are taken in the
// plan's order; each state records which frontier vertices the failed edges so far have joined;
// an evaluator (UnreliabilityEvaluator.cpp, PolynomialEvaluator.cpp) says what a state's values
// become at each edge.

// What happens to a state at one edge: nothing of the edge fails; exactly one of its width fails
// between two groups, which join; or a cycle closes: any failure when its ends are in one group
// already (Closes), two or more of its width when they are apart (ClosesTwice).
enum class Fate { Stays, Joins, Closes, ClosesTwice };

// Runs the sweep; evaluator.Start(values) sets the first state's values, evaluator.Enter(edge),
// where it has one, readies it for an edge's step, and evaluator(edge, from, to, fate) moves a
// state's values into its successor's (`to` is null when a cycle closes), `width` numbers of T a
// state: on several threads at once for different successors (RunStep, SweepSteps.h). Gives the
// last state's values (the empty frontier), or nothing where no state reached it.
template <class T, class Evaluator>
std::vector<T> Sweep(const SweepGraph& graph, const SweepPlan& plan, std::size_t width,
                     std::size_t budget, Evaluator& evaluator, const SweepControls& controls = {}) {
    return RunSweep<T>(
        graph, plan, width, budget, evaluator, controls,
        [&](std::size_t step, const Frontier::Step& at, const Frontier&, auto&& run) {
            const auto& edge = graph.edges[static_cast<std::size_t>(plan.order[step])];
            if constexpr (requires { evaluator.Enter(edge); }) evaluator.Enter(edge);
            const int before = at.before;
            const int entering = static_cast<int>(at.entering.size());
            auto movesOf = [&](Key key, Moves& moves) {
                Groups groups = Groups::Of(key, before);
                groups.Append(entering);
                const int ga = groups.of[at.a], gb = groups.of[at.b];
                if (at.leaving.empty()) {
                    // New groups come last and numbered after the others: still canonical.
                    for (int position = before; position < groups.size; ++position)
                        key |= Key{groups.of[position]} << FieldAt[position];
                    moves.To(key, static_cast<int>(Fate::Stays));
                } else {
                    Groups stays = groups;
                    stays.Without(at.leaving);
                    moves.To(stays.Canonical(), static_cast<int>(Fate::Stays));
                }
                if (ga == gb) {
                    moves.End(static_cast<int>(Fate::Closes));
                } else {
                    groups.Merge(gb, ga);
                    groups.Without(at.leaving);
                    moves.To(groups.Canonical(), static_cast<int>(Fate::Joins));
                    if (edge.width > 1) moves.End(static_cast<int>(Fate::ClosesTwice));
                }
            };
            run(movesOf, [&](int fate, const T* from, T* to) {
                evaluator(edge, from, to, static_cast<Fate>(fate));
            });
        });
}
