// The search for a narrower order of a sweep: never wider or costlier than where it starts, every
// edge once, the same order on every run, narrower where the start is poor, and the same U
// whichever order the sweep takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <random>

#include "LinkPlan.h"
#include "LinkReduction.h"
#include "LinkSweep.h"
#include "OrderSearch.h"
#include "network/NetworkTexts.h"

namespace {

// The k x k grid with a diagonal in every other square: wider than the grid, and no reduction
// takes any of it.
std::string DiagonalGrid(int k) {
    std::vector<std::pair<int, int>> links;
    for (int r = 0; r < k; ++r)
        for (int c = 0; c < k; ++c) {
            const int v = r * k + c;
            if (c + 1 < k) links.push_back({v, v + 1});
            if (r + 1 < k) links.push_back({v, v + k});
            if (c + 1 < k && r + 1 < k && (r + c) % 2 == 0) links.push_back({v, v + k + 1});
        }
    return Edges(links);
}

TEST(OrderSearch, NeverWorseEveryEdgeOnceTheSameEachRun) {
    struct Case {
        const char* name;
        std::string text;
        bool shuffled;    // the start a random order, else breadth-first
        int widthAtMost;  // after the search
    };
    const Case cases[] = {
        {"ring of 12",
         Edges({{0, 1},
                {1, 2},
                {2, 3},
                {3, 4},
                {4, 5},
                {5, 6},
                {6, 7},
                {7, 8},
                {8, 9},
                {9, 10},
                {10, 11},
                {11, 0}}),
         true, 3},
        {"8 x 8 grid", Grid(8, 8), true, 12},
        {"12 x 12 grid", Grid(12, 12), false, 13},
        {"7 x 7 grid with diagonals", DiagonalGrid(7), true, 12},
    };
    for (const Case& c : cases) {
        const SweepGraph graph = LinksGraph(ReadNetwork(c.text));
        SweepPlan start = PlanSweep(graph);
        if (c.shuffled) {
            std::shuffle(start.order.begin(), start.order.end(), std::mt19937(5));
            start = PlanInOrder(graph, start.order);
        }
        const SweepPlan found = ImproveOrder(graph, start, 200'000);
        EXPECT_LE(found.width, start.width) << c.name;
        EXPECT_LE(found.width, c.widthAtMost) << c.name << " from " << start.width;
        EXPECT_LE(OrderCost(graph, found.order), OrderCost(graph, start.order)) << c.name;
        std::vector<int> sorted = found.order, every(graph.edges.size());
        std::sort(sorted.begin(), sorted.end());
        std::iota(every.begin(), every.end(), 0);
        EXPECT_EQ(sorted, every) << c.name;
        EXPECT_EQ(ImproveOrder(graph, start, 200'000).order, found.order) << c.name;
    }
}

// Where the core's plan is wide enough to be searched, U in the searched order is U in the plain
// breadth-first one.
TEST(OrderSearch, TheSweepFindsTheSameU) {
    const Network network = ReadNetwork(DiagonalGrid(7));
    const SweepGraph links = LinksGraph(network);
    const LinkReduction reduction = ReduceLinks(links);
    const SweepPlan plain = PlanSweep(reduction.graph);
    const SweepPlan searched = PlanLinks(reduction.graph);
    ASSERT_GE(plain.width, OrderSearchFromWidth);
    EXPECT_LT(searched.width, plain.width);
    const std::vector<std::vector<long double>> p = {
        std::vector<long double>(links.edges.size(), 0.1L)};
    const long double u = LinkUnreliability(reduction, plain, p, std::size_t{1} << 30)[0];
    EXPECT_NEAR(LinkUnreliability(reduction, searched, p, std::size_t{1} << 30)[0] / u, 1.0L,
                1e-15L);
}

// A stop cuts the search short: a plan all the same, every edge once, and not kept as the plan
// of its core (the next plan, unstopped, searches in full).
TEST(OrderSearch, AStopCutsItShortAndIsNotKept) {
    const SweepGraph links = LinksGraph(ReadNetwork(DiagonalGrid(9)));
    const LinkReduction reduction = ReduceLinks(links);
    const std::atomic<bool> stop{true};
    const SweepPlan cut = PlanLinks(reduction.graph, &stop);
    std::vector<int> sorted = cut.order, every(reduction.graph.edges.size());
    std::sort(sorted.begin(), sorted.end());
    std::iota(every.begin(), every.end(), 0);
    EXPECT_EQ(sorted, every);
    const SweepPlan full = PlanLinks(reduction.graph);
    EXPECT_NE(full.order, cut.order);
    EXPECT_LE(OrderCost(reduction.graph, full.order), OrderCost(reduction.graph, cut.order));
    EXPECT_EQ(PlanLinks(reduction.graph).order, full.order);
}

}  // namespace
