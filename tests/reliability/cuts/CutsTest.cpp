// The minimum cuts by name against a search over every set of D links, and the links ranked.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "Cuts.h"
#include "CycleConstant.h"
#include "DualDiagram.h"
#include "LinkReduction.h"
#include "NetworkDual.h"
#include "network/NetworkTexts.h"

namespace {

using LinkSet = std::set<int>;  // by line

// Whether the network stays connected without the links on these lines.
bool Connected(const Network& network, const LinkSet& failed) {
    // Union-find over node indexes: each node starts as its own parent, and a working link merges
    // the pieces of its two ends.
    std::vector<int> parent(network.names.size());
    for (std::size_t v = 0; v < parent.size(); ++v) parent[v] = static_cast<int>(v);
    // Each step of the walk points a node at its grandparent, so later lookups are shorter; the
    // roots stay the same.
    auto find = [&](int v) {
        while (parent[v] != v) v = parent[v] = parent[parent[v]];
        return v;
    };
    // Starts at the number of nodes and drops by one per real merge, so 1 at the end means one
    // piece. A link inside a piece must not lower it, hence the test that the roots differ.
    std::size_t pieces = parent.size();
    for (const Link& link : network.links)
        if (!failed.count(link.line) && find(link.u) != find(link.v))
            parent[find(link.u)] = find(link.v), --pieces;
    return pieces == 1;
}

// Tries every choice of d links. This gives the minimum cuts only when d is the fewest links that
// disconnect; with a larger d it would also return cuts padded with spare links. With d = 0 the
// one set tried is the empty one.
std::set<LinkSet> BruteForceCuts(const Network& network, int d) {
    std::set<LinkSet> cuts;
    const int m = static_cast<int>(network.links.size());
    std::vector<int> pick(static_cast<std::size_t>(d));
    // A std::function because the lambda calls itself by name.
    std::function<void(int, int)> choose = [&](int from, int depth) {
        if (depth == d) {
            LinkSet set;
            for (const int k : pick) set.insert(network.links[static_cast<std::size_t>(k)].line);
            if (!Connected(network, set)) cuts.insert(set);
            return;
        }
        // The next pick starts at k + 1, so indexes ascend and no combination comes twice: with m
        // = 3 and d = 2 the picks are 01, 02, 12.
        for (int k = from; k < m; ++k)
            pick[static_cast<std::size_t>(depth)] = k, choose(k + 1, depth + 1);
    };
    choose(0, 0);
    return cuts;
}

TEST(Cuts, TheMinimumCutsAreEveryDLinkSetThatDisconnects) {
    std::mt19937 random(11);
    int checked = 0;
    // Networks that are skipped use up an attempt but do not count as checked.
    for (int attempt = 0; attempt < 300 && checked < 40; ++attempt) {
        const auto links = RandomPlanarLinks(random);
        const NetworkDual outcome = NetworkToDual(Edges(links));
        int d = 0;
        // With a bridge, one link is enough to disconnect, so d is 1 without asking the dual.
        if (outcome.kind == NetworkDual::Kind::Bridges) {
            d = 1;
        } else if (outcome.kind == NetworkDual::Kind::Dual) {
            const auto constants = CycleConstant(*outcome.dual);
            if (!constants) continue;
            d = constants->D;
        } else {
            continue;
        }
        const LinkFindings found = NetworkLinks(outcome, d, 1'000'000, 0, 0.1L);
        std::set<LinkSet> listed;
        for (const auto& cut : found.cuts) {
            LinkSet set;
            // Both sides name a link by its line, so parallel links between the same two nodes
            // stay distinct.
            for (const NamedLink& link : cut) set.insert(link.line);
            // A set would swallow a repeated cut silently, so the insertion itself is checked.
            EXPECT_TRUE(listed.insert(set).second) << "listed twice: " << Edges(links);
        }
        EXPECT_EQ(listed, BruteForceCuts(outcome.network, d)) << Edges(links);
        ++checked;
    }
    // Keeps the test from passing when nearly all the random networks were skipped.
    EXPECT_GE(checked, 20);
}

// From a network's own links, with or without crossings: every D-set that disconnects, once each;
// the ranking's exact shares of U against the dual's where both exist.
TEST(Cuts, TheMinimumCutsOfANetworksOwnLinks) {
    // The d of each case is given by hand. In the doubled ring, losing both d-a links still leaves
    // a path, so its cuts are the 3 pairs among the other three links.
    const struct {
        const char* name;
        std::string text;
        int d;
    } cases[] = {
        {"K3,3", "1 4\n1 5\n1 6\n2 4\n2 5\n2 6\n3 4\n3 5\n3 6\n", 3},
        {"K5", "1 2\n1 3\n1 4\n1 5\n2 3\n2 4\n2 5\n3 4\n3 5\n4 5\n", 4},
        {"ring of four, one link doubled", "a b\nb c\nc d\nd a\nd a\n", 2},
        {"a spur on a triangle", "a b\nb c\nc a\nc d\n", 1},
        {"the cube", Cube, 3},
    };
    for (const auto& c : cases) {
        const Network network = ReadNetwork(c.text);
        const std::vector<long double> p(network.links.size(), 0.1L);
        const LinkFindings found = OwnLinkFindings(network, c.d, 1'000'000, 0, p, false);
        std::set<LinkSet> listed;
        for (const auto& cut : found.cuts) {
            LinkSet set;
            for (const NamedLink& link : cut) set.insert(link.line);
            EXPECT_TRUE(listed.insert(set).second) << "listed twice: " << c.name;
        }
        EXPECT_EQ(listed, BruteForceCuts(network, c.d)) << c.name;
    }
    const NetworkDual house = NetworkToDual("1 2\n2 3\n3 4\n4 1\n3 5\n4 5\n");
    const std::vector<long double> p(6, 0.1L);
    // The shares from the diagrams of the typed table's sweep, of the network's dual and of its
    // own links are one.
    const LinkDiagram tableDiagram =
        BuildDualDiagram(*SpreadLinks(DualGraph(*house.dual)), std::size_t{1} << 20);
    const LinkFindings dual = DualLinks(*house.dual, 2, 0, 6, 0.1L, &tableDiagram);
    ASSERT_TRUE(dual.exactShares);
    // Without a diagram the same call still ranks, but does not claim exact shares.
    EXPECT_FALSE(DualLinks(*house.dual, 2, 0, 6, 0.1L).exactShares);
    const SweepGraph links = LinksGraph(house.network);
    const LinkDiagram diagram = BuildLinkDiagram(links, PlanSweep(links), {}, 1 << 20);
    const LinkFindings own = OwnLinkFindings(house.network, 2, 0, 6, p, false, &diagram);
    const LinkDiagram dualDiagram = BuildDualDiagram(SpreadDual(house), std::size_t{1} << 20);
    const LinkFindings planar = NetworkLinks(house, 2, 0, 6, 0.1L, &dualDiagram);
    ASSERT_TRUE(own.exactShares);
    ASSERT_TRUE(planar.exactShares);
    // The loop below indexes all three rankings by one k, so their lengths must agree first.
    ASSERT_EQ(own.ranked.size(), dual.ranked.size());
    ASSERT_EQ(own.ranked.size(), planar.ranked.size());
    for (std::size_t k = 0; k < own.ranked.size(); ++k) {
        EXPECT_EQ(own.ranked[k].link.line, planar.ranked[k].link.line);
        EXPECT_NEAR(own.ranked[k].share, planar.ranked[k].share, 1e-12);
        EXPECT_NEAR(own.ranked[k].share, dual.ranked[k].share, 1e-12);
    }
}

// The house: the three links of the bottom corners in two cuts each, before the apex's two.
TEST(Cuts, TheHousesLinksRanked) {
    const NetworkDual house = NetworkToDual("1 2\n2 3\n3 4\n4 1\n3 5\n4 5\n");
    const SweepGraph links = LinksGraph(house.network);
    const LinkDiagram diagram = BuildLinkDiagram(links, PlanSweep(links), {}, 1 << 20);
    // Lists at most 2 of the house's 4 minimum cuts, while all 6 links are ranked.
    const LinkFindings found = NetworkLinks(house, 2, 2, 6, 0.1L, &diagram);
    ASSERT_EQ(found.cuts.size(), 2u);
    ASSERT_EQ(found.ranked.size(), 6u);
    EXPECT_TRUE(found.exactShares);
    std::vector<std::string> order;
    for (const RankedLink& ranked : found.ranked)
        order.push_back(ranked.link.u + "-" + ranked.link.v);
    // Links with equal shares are expected in the order of their lines, so 1-2, 2-3, 4-1 stay as
    // typed.
    EXPECT_EQ(order, (std::vector<std::string>{"1-2", "2-3", "4-1", "3-5", "4-5", "3-4"}));
    // The share is the part of U that would go if the link never failed: U is 0.042094, and
    // 0.02314 with 1-2 always working, so 0.018954 / 0.042094 = 0.450. Shares overlap and add up
    // to more than 1.
    EXPECT_NEAR(found.ranked[0].share, 0.450, 0.001);
    EXPECT_NEAR(found.ranked[3].share, 0.277, 0.001);
    EXPECT_NEAR(found.ranked[5].share, 0.104, 0.001);
    // In no minimum cut, yet its share is above zero: 3-4 failing with one link on each of the
    // other two ways between 3 and 4 also disconnects.
    EXPECT_EQ(found.ranked[5].cuts, 0);
}

}  // namespace
