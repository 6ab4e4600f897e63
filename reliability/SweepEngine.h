#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

#include "Frontier.h"
#include "StateTable.h"
#include "SweepErrors.h"
#include "SweepGraph.h"
#include "SweepPlan.h"
#include "SweepState.h"

// The frontier sweep itself, apart from what it evaluates: the dual's edges are taken in the
// plan's order; each state records which frontier vertices the failed edges so far have joined;
// an evaluator (UnreliabilityEvaluator.cpp, PolynomialEvaluator.cpp) says what a state's values
// become at each edge.

// What happens to a state at one edge: nothing of the edge fails; exactly one of its width fails
// between two groups, which join; or a cycle closes: any failure when its ends are in one group
// already (Closes), two or more of its width when they are apart (ClosesTwice).
enum class Fate { Stays, Joins, Closes, ClosesTwice };

// Runs the sweep; evaluator.Start(values) sets the first state's values, and evaluator(edge,
// from, to, fate) moves a state's values into its successor's (`to` is null when a cycle closes),
// `width` numbers of T a state. Gives the last table: one state, the empty frontier.
template <class T, class Evaluator>
std::unique_ptr<StateTable<T>> Sweep(const SweepGraph& graph, const SweepPlan& plan,
                                     std::size_t width, std::size_t budget, Evaluator& evaluator,
                                     const SweepControls& controls = {}) {
    const SweepClock clock(controls);
    Frontier frontier(graph, plan);
    auto table = std::make_unique<StateTable<T>>(width),
         next = std::make_unique<StateTable<T>>(width);
    evaluator.Start(table->Values(Key{0}));

    for (std::size_t step = 0; step < plan.order.size(); ++step) {
        clock.Check();
        const auto& edge = graph.edges[static_cast<std::size_t>(plan.order[step])];
        const Frontier::Step& at = frontier.Enter(step, MaxWidth, budget);
        const int before = at.before;
        const std::vector<int>& entering = at.entering;
        const std::vector<int>& leaving = at.leaving;
        next->Clear();
        const int pa = at.a, pb = at.b;
        for (std::size_t index = 0; index < table->Size(); ++index) {
            Groups groups = Groups::Of(table->KeyAt(index), before);
            groups.Append(static_cast<int>(entering.size()));
            const T* values = table->ValuesAt(index);
            const int ga = groups.of[pa], gb = groups.of[pb];
            if (leaving.empty()) {
                // New groups come last and numbered after the others: still canonical.
                Key key = table->KeyAt(index);
                for (int position = before; position < groups.size; ++position)
                    key |= Key{groups.of[position]} << (KeyBits * position);
                evaluator(edge, values, next->Values(key), Fate::Stays);
            } else {
                Groups stays = groups;
                stays.Without(leaving);
                evaluator(edge, values, next->Values(stays.Canonical()), Fate::Stays);
            }
            if (ga == gb) {
                evaluator(edge, values, nullptr, Fate::Closes);
            } else {
                groups.Merge(gb, ga);
                groups.Without(leaving);
                evaluator(edge, values, next->Values(groups.Canonical()), Fate::Joins);
                if (edge.width > 1) evaluator(edge, values, nullptr, Fate::ClosesTwice);
            }
        }
        frontier.Leave();
        if (table->Bytes() + next->Bytes() > static_cast<double>(budget))
            throw SweepTooLarge(plan.width, table->Bytes() + next->Bytes(), budget);
        std::swap(table, next);
    }
    return table;
}
