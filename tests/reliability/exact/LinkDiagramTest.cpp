// The diagram of the sweep over a network's own links against the enumeration of every set of
// failed links: U, each link's importance and U were it never to fail, and the fewest links that
// part the terminals, for every node and for a few, with each link's own p.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "LinkDiagram.h"
#include "LinkReduction.h"
#include "Network.h"
#include "network/NetworkTexts.h"
#include "reliability/LinkEnumeration.h"

namespace {

// With crossings, chains, spurs, parallel links, and a network in pieces whose terminals are in
// one of them.
const char* const Networks[] = {
    "a b\nb c\nc a\n",
    "1 2\n1 3\n1 4\n2 3\n2 4\n3 4\n",
    "1 4\n1 5\n1 6\n2 4\n2 5\n2 6\n3 4\n3 5\n3 6\n",
    "0 1\n1 2\n2 3\n3 4\n4 0\n0 5\n1 6\n2 7\n3 8\n4 9\n5 7\n7 9\n9 6\n6 8\n8 5\n",
    "a b\nb c\nc d\nd a\na b\nd e\ne f\nc x\n",
    "1 2\n2 3\n3 1\n4 5\n5 6\n6 4\n",
};

TEST(LinkDiagram, EqualsTheEnumerationForEveryNodeAndForTerminals) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> odds(0.01, 0.5);
    for (const char* text : Networks) {
        const Network network = ReadNetwork(text);
        const SweepGraph links = LinksGraph(network);
        std::vector<long double> p(network.links.size());
        for (long double& each : p) each = odds(random);
        const std::size_t n = network.names.size();
        // Every node (unless in pieces), two terminals, and three.
        std::vector<std::vector<char>> sets;
        if (std::string(text) != Networks[5]) sets.push_back({});
        // In pieces: terminals in one of them.
        const bool inPieces = std::string(text) == Networks[5];
        std::vector<char> two(n, 0);
        two.at(0) = two.at(inPieces ? 1 : n - 1) = 1;
        std::vector<char> three = two;
        three.at(inPieces ? 2 : n / 2) = 1;
        sets.push_back(two), sets.push_back(three);
        for (const auto& terminals : sets) {
            const Enumerated expected = Enumerate(network, p, terminals);
            const LinkDiagram diagram =
                BuildLinkDiagram(links, PlanSweep(links), terminals, std::size_t{1} << 30);
            const std::string what =
                std::string(text) + " terminals " +
                std::to_string(std::count(terminals.begin(), terminals.end(), 1));
            EXPECT_NEAR(DiagramU(diagram, p), expected.U, 1e-15L) << what;
            const auto importance = DiagramImportance(diagram, p);
            for (std::size_t e = 0; e < p.size(); ++e) {
                std::vector<long double> sure = p, never = p;
                sure[e] = 1, never[e] = 0;
                const long double high = Enumerate(network, sure, terminals).U;
                const long double low = Enumerate(network, never, terminals).U;
                EXPECT_NEAR(importance[e].birnbaum, high - low, 1e-14L) << what << " link " << e;
                EXPECT_NEAR(importance[e].perfectU, low, 1e-15L) << what << " link " << e;
            }
            const LowOrder found = DiagramLowOrder(diagram, links, terminals, p);
            const auto d = static_cast<std::size_t>(found.D);
            ASSERT_GT(d, 0u) << what;
            EXPECT_EQ(std::find_if(expected.N.begin(), expected.N.end(),
                                   [](auto count) { return count > 0; }) -
                          expected.N.begin(),
                      found.D)
                << what;
            EXPECT_EQ(found.C, static_cast<double>(expected.N[d])) << what;
            EXPECT_EQ(found.nextN, static_cast<double>(expected.N[d + 1])) << what;
            EXPECT_NEAR(found.W / expected.W[d], 1.0L, 1e-15L) << what;
            EXPECT_NEAR(found.V / expected.V[d], 1.0L, 1e-15L) << what;
        }
    }
}

TEST(LinkDiagram, ExamplesOfItsHeader) {
    const SweepGraph triangle = LinksGraph(ReadNetwork("a b\nb c\nc a\n"));
    const LinkDiagram diagram = BuildLinkDiagram(triangle, PlanSweep(triangle), {}, 1 << 20);
    const std::vector<long double> p = {0.1L, 0.2L, 0.3L};
    EXPECT_NEAR(DiagramU(diagram, p), 0.098L, 1e-17L);
    const auto importance = DiagramImportance(diagram, p);
    EXPECT_NEAR(importance[2].birnbaum, 0.26L, 1e-17L);
    EXPECT_NEAR(importance[2].perfectU, 0.02L, 1e-17L);

    // The 8 x 8 grid's opposite corners: two cuts of two links each, and the same U whichever
    // way the grid is swept.
    const Network grid = ReadNetwork(Grid(8, 8));
    const SweepGraph links = LinksGraph(grid);
    std::vector<char> corners(grid.names.size(), 0);
    corners[0] = corners[63] = 1;
    const LinkDiagram forward = BuildLinkDiagram(links, PlanSweep(links), corners, 1 << 30);
    const LowOrder low = DiagramLowOrder(forward, links, corners, {});
    EXPECT_EQ(low.D, 2);
    EXPECT_EQ(low.C, 2);
    SweepPlan backward = PlanSweep(links);
    std::reverse(backward.order.begin(), backward.order.end());
    const LinkDiagram reversed = BuildLinkDiagram(links, backward, corners, 1 << 30);
    const std::vector<long double> tenth(links.edges.size(), 0.1L);
    EXPECT_NEAR(DiagramU(forward, tenth) / DiagramU(reversed, tenth), 1.0L, 1e-15L);
}

// A diagram bound to pass its budget is refused once its levels are large enough to tell, by
// the states to come, well before it holds the budget; one within its budget is never refused
// so. The 11 x 11 grid's widest levels come past the middle.
TEST(LinkDiagram, ABudgetItWillPassIsRefusedEarly) {
    const SweepGraph links = LinksGraph(ReadNetwork(Grid(11, 11)));
    const SweepPlan plan = PlanSweep(links);
    const LinkDiagram whole = BuildLinkDiagram(links, plan, {}, std::size_t{1} << 30);
    std::size_t nodes = 0;
    for (const auto& level : whole.levels) nodes += level.size();
    const double held =
        static_cast<double>(nodes) * (sizeof(LinkDiagram::Node) + 2 * sizeof(long double));
    // Within its budget with little to spare: built.
    EXPECT_NO_THROW(BuildLinkDiagram(links, plan, {}, static_cast<std::size_t>(held * 1.1)));
    // A fifth of what it holds: refused by the projection, at a step where it held less than
    // the budget.
    const auto budget = static_cast<std::size_t>(held / 5);
    try {
        BuildLinkDiagram(links, plan, {}, budget);
        ADD_FAILURE() << "built within " << budget;
    } catch (const SweepTooLarge& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find("by the states it meets would need about"), std::string::npos) << what;
        EXPECT_NE(what.find("frontier is " + std::to_string(plan.width) + " wide"),
                  std::string::npos)
            << what;
        EXPECT_GT(error.Bytes(), 3 * static_cast<double>(budget)) << what;
    }
}

}  // namespace
