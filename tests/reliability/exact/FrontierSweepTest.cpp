// The exact sweep against the enumeration of link sets, on small networks of every kind, and
// against published counts.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "FrontierSweep.h"
#include "LinkReduction.h"
#include "LinkSweep.h"
#include "NetworkDual.h"
#include "network/ExactUnreliability.h"
#include "network/NetworkTexts.h"

namespace {

// The sweep's graph of a network: its dual, bridges as loops; nothing for a network in pieces.
SweepGraph SweepOf(const NetworkDual& outcome) {
    return DualGraph(*outcome.dual, static_cast<std::int64_t>(outcome.bridges.size()));
}

std::vector<std::string> Strings(const std::vector<std::int64_t>& counts) {
    std::vector<std::string> texts;
    for (const std::int64_t count : counts) texts.push_back(std::to_string(count));
    return texts;
}

TEST(FrontierSweep, ExamplesOfItsHeader) {
    const SweepGraph triangle = SweepOf(NetworkToDual("a b\nb c\nc a\n"));
    const SweepPlan plan = PlanSweep(triangle);
    EXPECT_EQ(SweepPolynomial(triangle, plan), (std::vector<std::string>{"0", "0", "3", "1"}));
    const long double ps[] = {0.1L, 1e-9L};
    const auto u = SweepUnreliability(triangle, plan, ps);
    EXPECT_NEAR(u[0], 3 * 0.01L - 2 * 0.001L, 1e-18L);
    // At tiny p the sum of positive terms keeps every digit: no 1 - R cancels.
    EXPECT_NEAR(u[1] / (3e-18L - 2e-27L), 1.0L, 1e-15L);
    const SweepGraph bridge = SweepOf(NetworkToDual("a b\n"));
    EXPECT_EQ(SweepPolynomial(bridge, PlanSweep(bridge)), (std::vector<std::string>{"0", "1"}));
}

// Random small planar networks with parallel links and bridges: the sweep's polynomial is the
// enumeration's, and U at any p is its sum.
TEST(FrontierSweep, EqualsTheEnumerationOnRandomNetworks) {
    std::mt19937 random(7);
    int checked = 0;
    for (int attempt = 0; attempt < 400 && checked < 60; ++attempt) {
        const auto links = RandomPlanarLinks(random);
        if (links.size() > 20) continue;
        const NetworkDual outcome = NetworkToDual(Edges(links));
        if (outcome.kind != NetworkDual::Kind::Dual && outcome.kind != NetworkDual::Kind::Bridges)
            continue;
        const SweepGraph graph = SweepOf(outcome);
        const SweepPlan plan = PlanSweep(graph);
        const auto expected = DisconnectingSets(outcome.network);
        ASSERT_EQ(SweepPolynomial(graph, plan), Strings(expected)) << Edges(links);
        const long double ps[] = {0.3L, 0.01L};
        const auto u = SweepUnreliability(graph, plan, ps);
        for (std::size_t k = 0; k < 2; ++k)
            EXPECT_NEAR(u[k] / ExactUnreliability(expected, ps[k]), 1.0L, 1e-12L) << Edges(links);
        ++checked;
    }
    EXPECT_GE(checked, 40);
}

// Connected spanning subgraphs of the n x n grid (OEIS A359992): U(1/2) = 1 - a / 2^m, that is,
// the N_k add up to 2^m - a.
TEST(FrontierSweep, PublishedCountsOfGrids) {
    const std::pair<int, const char*> grids[] = {{3, "431"}, {4, "555195"}, {5, "10286937043"}};
    for (const auto& [n, connected] : grids) {
        const NetworkDual outcome = NetworkToDual(Grid(n, n));
        const SweepGraph graph = SweepOf(outcome);
        const auto counts = SweepPolynomial(graph, PlanSweep(graph));
        long double total = 0;
        for (const std::string& count : counts) total += std::stold(count);
        const long double m = static_cast<long double>(counts.size() - 1);
        EXPECT_NEAR(std::pow(2.0L, m) - total, std::stold(connected), 0.5L) << n;
    }
}

// The count of connected spanning subgraphs of the n x n grid, exactly, against OEIS A359992, and
// the same from the network's own links where both can be swept.
TEST(FrontierSweep, ConnectedSpanningSubgraphsOfGrids) {
    const std::pair<int, const char*> grids[] = {
        {2, "5"},
        {3, "431"},
        {4, "555195"},
        {5, "10286937043"},
        {9, "352690403996687922642590703716802346343"},
        {10, "3426297680513758764075706102615040790667832304415"},
        {11, "458508006189588425325361635000918336126387961057365005349963"}};
    for (const auto& [n, connected] : grids) {
        const NetworkDual outcome = NetworkToDual(Grid(n, n));
        const SweepGraph dual = SweepOf(outcome);
        EXPECT_EQ(DualConnectedCount(dual, PlanSweep(dual)), connected) << n;
        if (n <= 5) {
            const SweepGraph links = LinksGraph(outcome.network);
            EXPECT_EQ(LinkConnectedCount(links, PlanSweep(links), ToolSweepBudget), connected) << n;
        }
    }
    const SweepGraph triangle = SweepOf(NetworkToDual("a b\nb c\nc a\n"));
    EXPECT_EQ(DualConnectedCount(triangle, PlanSweep(triangle)), "4");
    // Bridges must all work: a path of two links has one connected spanning subgraph.
    const SweepGraph path = SweepOf(NetworkToDual("a b\nb c\n"));
    EXPECT_EQ(DualConnectedCount(path, PlanSweep(path)), "1");
}

TEST(FrontierSweep, TheDodecahedronAndATripledRing) {
    const NetworkDual dodecahedron = NetworkToDual(
        "1 2\n1 10\n1 11\n2 3\n2 12\n3 4\n3 13\n4 5\n4 14\n5 6\n5 15\n6 7\n6 16\n7 8\n7 17\n8 9\n"
        "8 18\n9 10\n9 19\n10 20\n11 13\n11 19\n12 14\n12 20\n13 15\n14 16\n15 17\n16 18\n17 19\n"
        "18 20\n");
    const SweepGraph graph = SweepOf(dodecahedron);
    const auto counts = SweepPolynomial(graph, PlanSweep(graph));
    EXPECT_EQ(counts[2], "0");
    EXPECT_EQ(counts[3], "20");
    EXPECT_EQ(counts[4], "570");
    EXPECT_EQ(counts[5], "7812");
    // A ring of 12 nodes with every link tripled: the smallest cut takes two bundles, six links.
    std::vector<std::pair<int, int>> ring;
    for (int v = 0; v < 12; ++v)
        for (int k = 0; k < 3; ++k) ring.push_back({v, (v + 1) % 12});
    const SweepGraph tripled = SweepOf(NetworkToDual(Edges(ring)));
    const auto n = SweepPolynomial(tripled, PlanSweep(tripled));
    EXPECT_EQ(n[5], "0");
    EXPECT_EQ(n[6], "66");
}

TEST(FrontierSweep, ABudgetTooSmallIsRefusedWithTheWidth) {
    const SweepGraph graph = SweepOf(NetworkToDual(Grid(8, 8)));
    const SweepPlan plan = PlanSweep(graph);
    const long double ps[] = {0.1L};
    try {
        SweepUnreliability(graph, plan, ps, 1000);
        FAIL() << "no refusal";
    } catch (const SweepTooLarge& error) {
        EXPECT_EQ(error.Width(), plan.width);
        EXPECT_NE(std::string(error.what()).find(std::to_string(plan.width) + " wide"),
                  std::string::npos);
    }
    // A need past counting in MiB is said in words, never as a wrapped number.
    EXPECT_STREQ(
        SweepTooLarge(40, 1e40, std::size_t{4} << 30).what(),
        "the exact sweep's frontier is 40 wide: it would need over a million GiB, above the "
        "budget of 4096 MiB");
}

}  // namespace
