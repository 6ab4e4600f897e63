// The sweep over a network's own links against the enumeration of every set of failed links,
// with a probability of its own for each link, on networks with and without crossings.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "FrontierSweep.h"
#include "LinkSweep.h"
#include "Network.h"
#include "network/ExactUnreliability.h"
#include "network/NetworkTexts.h"
#include "reliability/LinkEnumeration.h"

namespace {

std::vector<std::string> Strings(const std::vector<std::int64_t>& counts) {
    std::vector<std::string> texts;
    for (const std::int64_t count : counts) texts.push_back(std::to_string(count));
    return texts;
}

// Small networks of every kind: with crossings (K5, K3,3, the Petersen graph), chains, spurs,
// parallel links, and random ones.
std::vector<std::string> SmallNetworks() {
    std::vector<std::string> texts = {
        "a b\nb c\nc a\n",
        Tetrahedron,
        "1 2\n1 3\n1 4\n1 5\n2 3\n2 4\n2 5\n3 4\n3 5\n4 5\n",
        "1 4\n1 5\n1 6\n2 4\n2 5\n2 6\n3 4\n3 5\n3 6\n",
        "0 1\n1 2\n2 3\n3 4\n4 0\n0 5\n1 6\n2 7\n3 8\n4 9\n5 7\n7 9\n9 6\n6 8\n8 5\n",
        "a b\nb c\nc d\nd a\na b\nd e\ne f\nc x\n",
        "1 2\n2 3\n3 4\n4 5\n5 1\n1 3\n6 1\n6 1\n",
    };
    std::mt19937 random(11);
    for (int k = 0; k < 30; ++k) {
        const int n = 4 + static_cast<int>(random() % 5);
        std::vector<std::pair<int, int>> links;
        for (int v = 1; v < n; ++v) links.push_back({static_cast<int>(random() % v), v});
        const int more = static_cast<int>(random() % 9);
        for (int e = 0; e < more; ++e) {
            const int a = static_cast<int>(random() % n), b = static_cast<int>(random() % n);
            if (a != b) links.push_back({a, b});
        }
        texts.push_back(Edges(links));
    }
    return texts;
}

TEST(LinkSweep, EqualsTheEnumerationWithEachLinksOwnP) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> odds(0.001, 0.6);
    for (const std::string& text : SmallNetworks()) {
        const Network network = ReadNetwork(text);
        const SweepGraph links = LinksGraph(network);
        std::vector<long double> p(network.links.size());
        for (long double& each : p) each = odds(random);
        const Enumerated expected = Enumerate(network, p);

        const LinkReduction reduction = ReduceLinks(links);
        const std::vector<std::vector<long double>> failures = {
            p, std::vector<long double>(p.size(), 0.01L)};
        const auto u =
            LinkUnreliability(reduction, PlanSweep(reduction.graph), failures, ToolSweepBudget);
        EXPECT_NEAR(u[0] / expected.U, 1.0L, 1e-14L) << text;
        EXPECT_NEAR(u[1] / ExactUnreliability(DisconnectingSets(network), 0.01L), 1.0L, 1e-14L)
            << text;

        const SweepPlan plan = PlanSweep(links);
        EXPECT_EQ(LinkPolynomial(links, plan, ToolSweepBudget), Strings(expected.N)) << text;
        const LowOrder low = LinkLowOrder(links, plan, p, ToolSweepBudget);
        const auto d = static_cast<std::size_t>(low.D);
        ASSERT_GT(d, 0u) << text;
        EXPECT_EQ(std::find_if(expected.N.begin(), expected.N.end(), [](auto n) { return n > 0; }) -
                      expected.N.begin(),
                  low.D)
            << text;
        EXPECT_EQ(low.C, static_cast<double>(expected.N[d])) << text;
        EXPECT_EQ(low.nextN, static_cast<double>(expected.N[d + 1])) << text;
        EXPECT_NEAR(low.W / expected.W[d], 1.0L, 1e-15L) << text;
        EXPECT_NEAR(low.V / expected.V[d], 1.0L, 1e-15L) << text;
        if (expected.W[d + 1] > 0) {
            EXPECT_NEAR(low.nextW / expected.W[d + 1], 1.0L, 1e-15L) << text;
        }
        // The bridges alone, in one pass, where D = 1: the same cuts, without the next size.
        const auto bridges = BridgesAlone(links, p);
        EXPECT_EQ(bridges.has_value(), low.D == 1) << text;
        if (bridges) {
            EXPECT_EQ(bridges->C, low.C) << text;
            EXPECT_NEAR(bridges->W / expected.W[d], 1.0L, 1e-15L) << text;
            EXPECT_NEAR(bridges->V / expected.V[d], 1.0L, 1e-15L) << text;
        }
    }
}

TEST(LinkSweep, ExamplesOfItsHeaders) {
    const SweepGraph triangle = LinksGraph(ReadNetwork("a b\nb c\nc a\n"));
    const std::vector<std::vector<long double>> tenth = {{0.1L, 0.1L, 0.1L}};
    const LinkReduction reduced = ReduceLinks(triangle);
    EXPECT_NEAR(LinkUnreliability(reduced, PlanSweep(reduced.graph), tenth, 1 << 20)[0], 0.028L,
                1e-18L);
    const SweepGraph k4 = LinksGraph(ReadNetwork(Tetrahedron));
    const LowOrder low = LinkLowOrder(k4, PlanSweep(k4), {}, 1 << 20);
    EXPECT_EQ(low.D, 3);
    EXPECT_EQ(low.C, 4);
    EXPECT_EQ(low.nextN, 15);
}

// What is left of a network once its spurs, chains and parallel links are gone.
TEST(LinkReduction, LeavesTheCoreAlone) {
    const struct {
        const char* name;
        std::string text;
        int vertices, edges;
    } cases[] = {
        {"ring of 5", "1 2\n2 3\n3 4\n4 5\n5 1\n", 1, 0},
        {"house", "1 2\n2 3\n3 4\n4 1\n3 5\n4 5\n", 1, 0},
        {"K4", Tetrahedron, 4, 6},
        {"K4 with a spur and a chain", std::string(Tetrahedron) + "4 x\nx y\n1 c\nc 2\n", 4, 6},
        {"the cube", Cube, 8, 12},
    };
    for (const auto& each : cases) {
        const LinkReduction reduction = ReduceLinks(LinksGraph(ReadNetwork(each.text)));
        EXPECT_EQ(reduction.graph.vertices, each.vertices) << each.name;
        EXPECT_EQ(reduction.graph.edges.size(), static_cast<std::size_t>(each.edges)) << each.name;
    }
}

// The partition states of a network with crossings may cross: a budget too small is refused as
// the dual sweep's is, with its width.
TEST(LinkSweep, ABudgetTooSmallIsRefusedWithTheWidth) {
    const SweepGraph links = LinksGraph(ReadNetwork(Grid(8, 8)));
    const LinkReduction reduction = ReduceLinks(links);
    const SweepPlan plan = PlanSweep(reduction.graph);
    const std::vector<std::vector<long double>> p = {
        std::vector<long double>(links.edges.size(), 0.1L)};
    try {
        LinkUnreliability(reduction, plan, p, 1000);
        FAIL() << "no refusal";
    } catch (const SweepTooLarge& error) {
        EXPECT_EQ(error.Width(), plan.width);
    }
}

// The grid's count of connected spanning subgraphs, as the dual sweep gives it (OEIS A359992).
TEST(LinkSweep, PublishedCountOfTheFiveByFiveGrid) {
    const SweepGraph links = LinksGraph(ReadNetwork(Grid(5, 5)));
    const auto counts = LinkPolynomial(links, PlanSweep(links), ToolSweepBudget);
    long double total = 0;
    for (const std::string& count : counts) total += std::stold(count);
    EXPECT_NEAR(std::pow(2.0L, 40) - total, 10286937043.0L, 0.5L);
}

}  // namespace
