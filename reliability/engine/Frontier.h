#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "SweepErrors.h"
#include "SweepGraph.h"
#include "SweepPlan.h"
#include "SweepState.h"

// What every frontier sweep (SweepEngine.h over a dual, PartitionEngine.h and LinkDiagram.h over a
// network's own links) keeps as it moves along the plan's order: the vertices on the frontier and
// where each stands, which enter at a step (at the frontier's end, each a group of its own) and
// which leave after it (its edge was their last).
//
//   a triangle's edges in order a-b, b-c, c-a -> step 0: a, b enter; step 1: c enters, b leaves
//                                                (position 1); step 2: a and c leave
class Frontier {
  public:
    struct Step {
        int a = 0, b = 0;           // the edge's ends, by position
        int before = 0, size = 0;   // the frontier's size before the entering, and with them
        std::vector<int> entering;  // vertices, in the order they enter
        std::vector<int> leaving;   // positions, highest first
        bool isLeaving[MaxWidth] = {};
    };

    Frontier(const SweepGraph& graph, const SweepPlan& plan)
        : graph_(graph),
          plan_(plan),
          last_(static_cast<std::size_t>(graph.vertices), -1),
          position_(static_cast<std::size_t>(graph.vertices), -1) {
        for (std::size_t step = 0; step < plan.order.size(); ++step) {
            const auto& edge = graph.edges[static_cast<std::size_t>(plan.order[step])];
            last_[edge.a] = last_[edge.b] = static_cast<int>(step);
        }
    }

    // The step's edge's new ends join the frontier. Past `limit` positions, SweepTooLarge.
    const Step& Enter(std::size_t step, int limit, std::size_t budget) {
        step_ = Step{};
        index_ = static_cast<int>(step);
        const auto& edge = graph_.edges[static_cast<std::size_t>(plan_.order[step])];
        for (const int v : {edge.a, edge.b})
            if (position_[v] < 0 &&
                std::find(step_.entering.begin(), step_.entering.end(), v) == step_.entering.end())
                step_.entering.push_back(v);
        step_.before = static_cast<int>(vertices_.size());
        for (const int v : step_.entering)
            position_[v] = static_cast<int>(vertices_.size()), vertices_.push_back(v);
        entered_ += static_cast<int>(step_.entering.size());
        step_.size = static_cast<int>(vertices_.size());
        if (step_.size > limit) throw SweepTooLarge(step_.size, 0, budget);
        for (const int v : {edge.a, edge.b})
            if (last_[v] == index_ && !step_.isLeaving[position_[v]])
                step_.leaving.push_back(position_[v]), step_.isLeaving[position_[v]] = true;
        std::sort(step_.leaving.rbegin(), step_.leaving.rend());
        step_.a = position_[edge.a], step_.b = position_[edge.b];
        return step_;
    }

    // The vertices still to enter after this step's.
    int Unseen() const { return graph_.vertices - entered_; }

    // The step's leaving vertices go, once its states have moved.
    void Leave() {
        const auto& edge = graph_.edges[static_cast<std::size_t>(plan_.order[index_])];
        for (const int at : step_.leaving) vertices_.erase(vertices_.begin() + at);
        for (int p = 0; p < static_cast<int>(vertices_.size()); ++p) position_[vertices_[p]] = p;
        for (const int v : {edge.a, edge.b})
            if (last_[v] == index_) position_[v] = -2;  // gone for good
    }

  private:
    const SweepGraph& graph_;
    const SweepPlan& plan_;
    std::vector<int> last_, position_, vertices_;
    Step step_;
    int index_ = 0;
    int entered_ = 0;
};

// The stop and the time of a sweep, checked between its steps.
class SweepClock {
  public:
    explicit SweepClock(const SweepControls& controls) : controls_(controls) {
        if (controls.seconds > 0)
            deadline_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(controls.seconds));
    }
    // The stop and the time, and the step for whoever hears of the sweep's progress.
    void Check(std::size_t step, std::size_t steps) const {
        if (controls_.progress) controls_.progress(step, steps);
        Check();
    }
    void Check() const {
        if (controls_.stop && controls_.stop->load(std::memory_order_relaxed)) throw SweepStopped();
        if (controls_.seconds > 0 && Clock::now() > deadline_) throw SweepOutOfTime();
    }
    // Since the sweep began.
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

  private:
    using Clock = std::chrono::steady_clock;
    const SweepControls& controls_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point deadline_ = Clock::time_point::max();
};
