#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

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
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        controls.seconds > 0 ? Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(controls.seconds))
                             : Clock::time_point::max();
    std::vector<int> last(static_cast<std::size_t>(graph.vertices), -1);
    for (std::size_t step = 0; step < plan.order.size(); ++step) {
        const auto& edge = graph.edges[static_cast<std::size_t>(plan.order[step])];
        last[edge.a] = last[edge.b] = static_cast<int>(step);
    }
    std::vector<int> frontier, position(static_cast<std::size_t>(graph.vertices), -1);
    auto table = std::make_unique<StateTable<T>>(width),
         next = std::make_unique<StateTable<T>>(width);
    evaluator.Start(table->Values(Key{0}));

    for (std::size_t step = 0; step < plan.order.size(); ++step) {
        if (controls.stop && controls.stop->load(std::memory_order_relaxed)) throw SweepStopped();
        if (controls.seconds > 0 && Clock::now() > deadline) throw SweepOutOfTime();
        const auto& edge = graph.edges[static_cast<std::size_t>(plan.order[step])];
        // New vertices join the frontier at its end, each a group of its own.
        std::vector<int> entering;
        for (const int v : {edge.a, edge.b})
            if (position[v] < 0 && std::find(entering.begin(), entering.end(), v) == entering.end())
                entering.push_back(v);
        const int before = static_cast<int>(frontier.size());
        for (const int v : entering)
            position[v] = static_cast<int>(frontier.size()), frontier.push_back(v);
        const int size = static_cast<int>(frontier.size());
        if (size > MaxWidth) throw SweepTooLarge(size, 0, budget);
        // Vertices whose last edge this is leave it, highest position first.
        std::vector<int> leaving;
        for (const int v : {edge.a, edge.b})
            if (last[v] == static_cast<int>(step) &&
                std::find(leaving.begin(), leaving.end(), position[v]) == leaving.end())
                leaving.push_back(position[v]);
        std::sort(leaving.rbegin(), leaving.rend());
        next->Clear();
        const int pa = position[edge.a], pb = position[edge.b];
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
        for (auto at = leaving.begin(); at != leaving.end(); ++at) {
            frontier.erase(frontier.begin() + *at);
        }
        for (int p = 0; p < static_cast<int>(frontier.size()); ++p) position[frontier[p]] = p;
        for (const int v : {edge.a, edge.b})
            if (last[v] == static_cast<int>(step)) position[v] = -2;  // gone for good
        if (table->Bytes() + next->Bytes() > static_cast<double>(budget))
            throw SweepTooLarge(plan.width, table->Bytes() + next->Bytes(), budget);
        std::swap(table, next);
    }
    return table;
}
