#pragma once

#include <cstddef>
#include <vector>

#include "SweepGraph.h"

// The order in which a frontier sweep takes the edges, chosen to keep few vertices on the
// frontier, and the widest frontier it meets.
//
//   the house's dual (0-1, 0-2, 1-2)            -> width 3
//   the k x k grid's dual                       -> width about k + 1
struct SweepPlan {
    std::vector<int> order;  // indices into SweepGraph::edges
    int width = 0;
    // The most states the sweep may meet, by the number of non-crossing partitions of the
    // widest frontier (Catalan(width)); what they need of memory with `values` bytes a state.
    double States() const;
    double Bytes(std::size_t values) const;
};

SweepPlan PlanSweep(const SweepGraph& graph);

// Catalan(width): the non-crossing partitions of a frontier that wide.
double Catalan(int width);

// The plan of edges taken in `order` (each edge once), with its widest frontier.
SweepPlan PlanInOrder(const SweepGraph& graph, std::vector<int> order);

// The frontier's size at each step of the plan (its largest is the plan's width).
std::vector<int> FrontierSizes(const SweepGraph& graph, const SweepPlan& plan);

// Refuses, before it starts, a sweep in this plan whose states of `values` bytes each would pass
// the budget, or whose frontier passes what a state's key holds (SweepTooLarge).
void CheckFits(const SweepPlan& plan, std::size_t values, std::size_t budget);
