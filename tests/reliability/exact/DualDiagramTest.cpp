// The diagram of the sweep over a planar network's dual against the enumeration of every set of
// failed links: U, each link's importance and U were it never to fail, each link with its own p,
// on networks with bridges, parallel links and diagonals, their links in random orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "DualDiagram.h"
#include "NetworkDual.h"
#include "network/NetworkTexts.h"
#include "reliability/LinkEnumeration.h"

namespace {

void ExpectEnumeration(const NetworkDual& outcome, const std::vector<long double>& p,
                       const std::string& what) {
    const LinkDiagram diagram = BuildDualDiagram(SpreadDual(outcome), std::size_t{1} << 30);
    ASSERT_EQ(diagram.links, p.size()) << what;
    const Network& network = outcome.network;
    EXPECT_NEAR(DiagramU(diagram, p), Enumerate(network, p).U, 1e-15L) << what;
    const auto importance = DiagramImportance(diagram, p);
    for (std::size_t e = 0; e < p.size(); ++e) {
        std::vector<long double> sure = p, never = p;
        sure[e] = 1, never[e] = 0;
        const long double low = Enumerate(network, never).U;
        EXPECT_NEAR(importance[e].birnbaum, Enumerate(network, sure).U - low, 1e-14L)
            << what << " link " << e;
        EXPECT_NEAR(importance[e].perfectU, low, 1e-15L) << what << " link " << e;
    }
}

TEST(DualDiagram, EqualsTheEnumerationInRandomLinkOrders) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> odds(0.01, 0.5);
    std::vector<std::vector<std::pair<int, int>>> networks;
    for (const char* text : {"a b\nb c\nc a\n", Tetrahedron, Cube, Octahedron}) {
        const Network read = ReadNetwork(text);
        auto& links = networks.emplace_back();
        for (const Link& link : read.links) links.push_back({link.u, link.v});
    }
    // Bridges and spurs, a doubled link, a chain.
    networks.push_back({{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 1}, {3, 4}, {4, 5}, {2, 6}});
    while (networks.size() < 16) {
        auto links = RandomPlanarLinks(random);
        if (links.size() <= 16) networks.push_back(std::move(links));
    }
    for (auto links : networks) {
        std::shuffle(links.begin(), links.end(), random);
        const NetworkDual outcome = NetworkToDual(Edges(links));
        if (!outcome.dual) continue;  // left in pieces
        std::vector<long double> p(links.size());
        for (long double& each : p) each = odds(random);
        ExpectEnumeration(outcome, p, Edges(links));
    }
}

TEST(DualDiagram, ExamplesOfItsHeader) {
    const NetworkDual triangle = NetworkToDual("a b\nb c\nc a\n");
    const LinkDiagram diagram = BuildDualDiagram(SpreadDual(triangle), 1 << 20);
    const std::vector<long double> p = {0.1L, 0.2L, 0.3L};
    EXPECT_NEAR(DiagramU(diagram, p), 0.098L, 1e-17L);
    const auto importance = DiagramImportance(diagram, p);
    EXPECT_NEAR(importance[2].birnbaum, 0.26L, 1e-17L);
    EXPECT_NEAR(importance[2].perfectU, 0.02L, 1e-17L);

    const NetworkDual path = NetworkToDual("a b\nb c\n");
    const std::vector<long double> tenth = {0.1L, 0.1L};
    EXPECT_NEAR(DiagramU(BuildDualDiagram(SpreadDual(path), 1 << 20), tenth), 1 - 0.9L * 0.9L,
                1e-18L);
}

TEST(DualDiagram, RefusesPastItsBudget) {
    const NetworkDual grid = NetworkToDual(Grid(6, 6));
    EXPECT_THROW(BuildDualDiagram(SpreadDual(grid), 1024), SweepTooLarge);
}

}  // namespace
