// The beam search for a sweep's order: every edge once, the same order each run, as narrow as
// its header says, and on the Zoo's Kdl within one of the narrowest order published for it (8),
// where greedy orders gave 12; the sweep in its order gives the same U.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <numeric>
#include <random>

#include "FrontierSweep.h"
#include "LinkPlan.h"
#include "LinkReduction.h"
#include "LinkSweep.h"
#include "NetworkDual.h"
#include "NetworkText.h"
#include "OrderBeam.h"
#include "OrderSearch.h"
#include "network/NetworkTexts.h"

namespace {

Network Kdl() {
    std::ifstream in(EXAMPLES_DIR "/zoo/Kdl.graphml", std::ios::binary);
    return ReadAnyNetwork(
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

TEST(OrderBeam, EveryEdgeOnceTheSameEachRunNarrow) {
    const struct {
        const char* name;
        SweepGraph graph;
        int widthAtMost;
    } cases[] = {
        {"ring of 12",
         LinksGraph(
             ReadNetwork("0 1\n1 2\n2 3\n3 4\n4 5\n5 6\n6 7\n7 8\n8 9\n9 10\n10 11\n11 0\n")),
         3},
        {"6 x 6 grid", LinksGraph(ReadNetwork(Grid(6, 6))), 7},
        {"Kdl's core", ReduceLinks(LinksGraph(Kdl())).graph, 9},
    };
    for (const auto& c : cases) {
        const SweepPlan plan = BeamOrder(c.graph, 300);
        EXPECT_LE(plan.width, c.widthAtMost) << c.name;
        std::vector<int> sorted = plan.order, every(c.graph.edges.size());
        std::sort(sorted.begin(), sorted.end());
        std::iota(every.begin(), every.end(), 0);
        EXPECT_EQ(sorted, every) << c.name;
        EXPECT_EQ(BeamOrder(c.graph, 300).order, plan.order) << c.name;
    }
}

// The plan the tool makes for Kdl's core (greedy, beams, then local search), and U in it as in
// a narrower beam's order (its breadth-first order is 17 wide: a sweep of gigabytes).
TEST(OrderBeam, KdlsPlanIsNarrowAndItsUTheSame) {
    const Network network = Kdl();
    const SweepGraph links = LinksGraph(network);
    const LinkReduction reduction = ReduceLinks(links);
    const SweepPlan planned = PlanLinks(reduction.graph);
    EXPECT_LE(planned.width, 9);
    EXPECT_GE(PlanSweep(reduction.graph).width, 15);
    const SweepPlan other = BeamOrder(reduction.graph, 100);
    ASSERT_NE(other.order, planned.order);
    const std::vector<std::vector<long double>> p = {
        std::vector<long double>(links.edges.size(), 0.01L)};
    const long double u = LinkUnreliability(reduction, planned, p, std::size_t{1} << 30)[0];
    EXPECT_NEAR(u, 0.580072467733635L, 1e-14L);
    EXPECT_NEAR(LinkUnreliability(reduction, other, p, std::size_t{1} << 30)[0] / u, 1.0L, 1e-15L);
}

// The search says how far it is, from its start towards the most it may take.
TEST(OrderBeam, TheSearchSaysHowFarItIs) {
    const SweepGraph grid = LinksGraph(ReadNetwork(Grid(11, 10)));
    std::vector<double> shares;
    const OrderListener heard = [&](double share) { shares.push_back(share); };
    const SweepPlan plan = PlanLinks(grid, nullptr, &heard);
    ASSERT_GE(shares.size(), 10u);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_GE(shares.front(), 0.0);
    EXPECT_LE(shares.back(), 1.0);
    EXPECT_GT(shares.back(), 0.5);
    EXPECT_LT(plan.width, PlanSweep(grid).width + 1);
}

// A planar network's dual is searched as a network's links are, where its layers are wide: the
// 9 x 9 grid with a diagonal in every third square and a spur (a bridge: a loop in the dual), its
// links shuffled. The dual's sweep in either order gives the same U and the same polynomial.
TEST(OrderBeam, APlanarNetworksDualIsSearchedToo) {
    std::vector<std::pair<int, int>> links;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const int v = r * 9 + c;
            if (c + 1 < 9) links.push_back({v, v + 1});
            if (r + 1 < 9) links.push_back({v, v + 9});
            if (c + 1 < 9 && r + 1 < 9 && (r * 9 + c) % 3 == 0) links.push_back({v, v + 10});
        }
    links.push_back({40, 81});
    std::shuffle(links.begin(), links.end(), std::mt19937(3));
    const NetworkDual outcome = NetworkToDual(Edges(links));
    ASSERT_EQ(outcome.kind, NetworkDual::Kind::Bridges);
    const SweepGraph dual = DualGraph(*outcome.dual, 1);
    const SweepPlan layers = PlanSweep(dual);
    ASSERT_GE(layers.width, OrderSearchFromWidth);
    const SweepPlan searched = SearchOrder(dual, layers);
    EXPECT_LE(searched.width, layers.width);
    std::vector<int> sorted = searched.order, every(dual.edges.size());
    std::sort(sorted.begin(), sorted.end());
    std::iota(every.begin(), every.end(), 0);
    EXPECT_EQ(sorted, every);
    std::vector<int> beamed = BeamOrder(dual, 100).order;
    std::sort(beamed.begin(), beamed.end());
    EXPECT_EQ(beamed, every);
    EXPECT_LT(OrderCost(dual, searched.order), OrderCost(dual, layers.order));
    const long double ps[] = {0.1L};
    EXPECT_NEAR(SweepUnreliability(dual, searched, ps)[0] / SweepUnreliability(dual, layers, ps)[0],
                1.0L, 1e-15L);
    EXPECT_EQ(SweepPolynomial(dual, searched), SweepPolynomial(dual, layers));
}

}  // namespace
