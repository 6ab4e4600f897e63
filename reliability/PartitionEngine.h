#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "StateTable.h"
#include "SweepErrors.h"
#include "SweepGraph.h"
#include "SweepPlan.h"
#include "SweepState.h"

// The frontier sweep over a network's own links, apart from what it evaluates: the edges are
// taken in the plan's order; each state records which frontier nodes the working edges so far
// have joined into one piece. A piece whose last node leaves the frontier is cut off from the
// rest for good, unless it is the whole network at the very end: the network has fallen apart.
// An evaluator (LinkUnreliability.cpp, LinkLowOrder.cpp, LinkPolynomial.cpp) says what a state's
// values become when an edge fails or works.
//
// Pieces are any partition of the frontier, not only the non-crossing ones of a planar dual.

enum class Branch { Fails, Works };

// Runs the sweep over a connected graph; evaluator.Start(values) sets the first state's values,
// and evaluator(edge, from, to, branch) moves a state's values into its successor's, `to` null
// where the network falls apart. `width` numbers of T a state. Gives the last table: one state
// (the empty frontier) holding the network connected.
template <class T, class Evaluator>
std::unique_ptr<StateTable<T>> PartitionSweep(const SweepGraph& graph, const SweepPlan& plan,
                                              std::size_t width, std::size_t budget,
                                              Evaluator& evaluator,
                                              const SweepControls& controls = {}) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        controls.seconds > 0 ? Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(controls.seconds))
                             : Clock::time_point::max();
    const std::size_t steps = plan.order.size();
    std::vector<int> last(static_cast<std::size_t>(graph.vertices), -1);
    for (std::size_t step = 0; step < steps; ++step) {
        const auto& edge = graph.edges[static_cast<std::size_t>(plan.order[step])];
        last[edge.a] = last[edge.b] = static_cast<int>(step);
    }
    std::vector<int> frontier, position(static_cast<std::size_t>(graph.vertices), -1);
    auto table = std::make_unique<StateTable<T>>(width),
         next = std::make_unique<StateTable<T>>(width);
    evaluator.Start(table->Values(Key{0}));

    for (std::size_t step = 0; step < steps; ++step) {
        if (controls.stop && controls.stop->load(std::memory_order_relaxed)) throw SweepStopped();
        if (controls.seconds > 0 && Clock::now() > deadline) throw SweepOutOfTime();
        const int e = plan.order[step];
        const auto& edge = graph.edges[static_cast<std::size_t>(e)];
        std::vector<int> entering;
        for (const int v : {edge.a, edge.b})
            if (position[v] < 0 && std::find(entering.begin(), entering.end(), v) == entering.end())
                entering.push_back(v);
        const int before = static_cast<int>(frontier.size());
        for (const int v : entering)
            position[v] = static_cast<int>(frontier.size()), frontier.push_back(v);
        const int size = static_cast<int>(frontier.size());
        if (size > MaxWidth) throw SweepTooLarge(size, 0, budget);
        std::vector<int> leaving;
        bool isLeaving[MaxWidth] = {};
        for (const int v : {edge.a, edge.b})
            if (last[v] == static_cast<int>(step) && !isLeaving[position[v]])
                leaving.push_back(position[v]), isLeaving[position[v]] = true;
        std::sort(leaving.rbegin(), leaving.rend());
        const bool lastStep = step + 1 == steps;
        const int staying = size - static_cast<int>(leaving.size());
        next->Clear();
        const int pa = position[edge.a], pb = position[edge.b];
        for (std::size_t index = 0; index < table->Size(); ++index) {
            Groups groups = Groups::Of(table->KeyAt(index), before);
            groups.Append(static_cast<int>(entering.size()));
            const T* values = table->ValuesAt(index);
            for (const Branch branch : {Branch::Fails, Branch::Works}) {
                Groups now = groups;
                if (branch == Branch::Works && now.of[pa] != now.of[pb])
                    now.Merge(now.of[pb], now.of[pa]);
                // A leaving node's piece is cut off when no staying node holds it.
                int cutOff = 0;
                bool counted[MaxWidth] = {};
                for (const int at : leaving) {
                    const int piece = now.of[at];
                    if (counted[piece]) continue;
                    bool held = false;
                    for (int q = 0; q < size && !held; ++q)
                        held = !isLeaving[q] && now.of[q] == piece;
                    if (!held) counted[piece] = true, ++cutOff;
                }
                // The whole network closes as one piece only at the end.
                if (cutOff > 1 || (cutOff == 1 && (staying > 0 || !lastStep))) {
                    evaluator(e, values, nullptr, branch);
                    continue;
                }
                now.Without(leaving);
                evaluator(e, values, next->Values(now.Canonical()), branch);
            }
        }
        for (const int at : leaving) frontier.erase(frontier.begin() + at);
        for (int p = 0; p < static_cast<int>(frontier.size()); ++p) position[frontier[p]] = p;
        for (const int v : {edge.a, edge.b})
            if (last[v] == static_cast<int>(step)) position[v] = -2;  // gone for good
        if (table->Bytes() + next->Bytes() > static_cast<double>(budget))
            throw SweepTooLarge(plan.width, table->Bytes() + next->Bytes(), budget);
        std::swap(table, next);
    }
    return table;
}
