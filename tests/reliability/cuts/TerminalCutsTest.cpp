// Two and three terminals on small networks with spurs, chains and parallel links, their links in
// random orders: the diagram swept in PlanLinks' order, the cuts listed by flows, and U sampled
// with the bridges apart, against the enumeration of every set of failed links.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "LinkDiagram.h"
#include "LinkPlan.h"
#include "LinkReduction.h"
#include "LinkSampler.h"
#include "Network.h"
#include "ResidualClosures.h"
#include "SweepErrors.h"
#include "TerminalCuts.h"
#include "reliability/LinkEnumeration.h"

namespace {

// A random tree with a few more links, some subdivided into chains, spurs hung on, one link
// doubled; at most 14 links, listed in a random order.
std::string RandomNetwork(std::mt19937& random) {
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const int nodes = 4 + below(5);
    std::vector<std::pair<int, int>> links;
    for (int v = 1; v < nodes; ++v) links.push_back({below(v), v});
    for (int k = below(5); k > 0; --k) {
        const int u = below(nodes), v = below(nodes);
        if (u != v) links.push_back({u, v});
    }
    int next = nodes;
    for (int k = below(3); k > 0; --k) {  // a chain through a new node
        const auto at = static_cast<std::size_t>(below(static_cast<int>(links.size())));
        const int v = links[at].second;
        links[at].second = next, links.push_back({next++, v});
    }
    for (int k = below(3); k > 0; --k) links.push_back({below(next), next}), ++next;
    links.push_back(links[static_cast<std::size_t>(below(static_cast<int>(links.size())))]);
    if (links.size() > 14) links.resize(14);
    std::shuffle(links.begin(), links.end(), random);
    std::ostringstream text;
    for (const auto& [u, v] : links) text << 'n' << u << " n" << v << '\n';
    return text.str();
}

}  // namespace

TEST(TerminalCuts, DiagramAndFlowsEqualTheEnumerationInRandomOrders) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> odds(0.01, 0.5);
    for (int round = 0; round < 150; ++round) {
        const std::string text = RandomNetwork(random);
        const Network network = ReadNetwork(text);
        const SweepGraph links = LinksGraph(network);
        const std::size_t n = network.names.size();
        std::vector<long double> p(network.links.size());
        for (long double& each : p) each = odds(random);
        std::vector<char> terminals(n, 0);
        for (int k = 2 + round % 2; k > 0; --k) terminals[random() % n] = 1;
        if (std::count(terminals.begin(), terminals.end(), 1) < 2) continue;
        const Enumerated expected = Enumerate(network, p, terminals);
        const auto d = static_cast<std::size_t>(
            std::find_if(expected.N.begin(), expected.N.end(), [](auto c) { return c > 0; }) -
            expected.N.begin());

        const LinkDiagram diagram =
            BuildLinkDiagram(links, PlanLinks(links), terminals, std::size_t{1} << 30);
        EXPECT_NEAR(DiagramU(diagram, p), expected.U, 1e-15L) << text;
        const LowOrder swept = DiagramLowOrder(diagram, links, terminals, p);
        EXPECT_EQ(swept.D, static_cast<int>(d)) << text;
        EXPECT_EQ(swept.C, static_cast<double>(expected.N[d])) << text;

        const auto listed = LowOrderFromCuts(links, terminals, p);
        ASSERT_TRUE(listed) << text;
        EXPECT_EQ(listed->D, static_cast<int>(d)) << text;
        EXPECT_EQ(listed->C, static_cast<double>(expected.N[d])) << text;
        EXPECT_NEAR(listed->W / expected.W[d], 1.0L, 1e-15L) << text;
        EXPECT_NEAR(listed->V / expected.V[d], 1.0L, 1e-15L) << text;
        EXPECT_FALSE(listed->next);
        // Each set once.
        std::set<std::vector<int>> sets;
        VisitTerminalCuts(links, terminals, 1000, [&](const std::vector<int>& cut) {
            EXPECT_EQ(cut.size(), d) << text;
            EXPECT_TRUE(sets.insert(cut).second) << text;
            return true;
        });
    }
}

// Every node a terminal, as for a whole network whose sweep does not fit: the flows from the
// first node and the nodes before each next one meet every fewest set once; a stop ends them.
TEST(TerminalCuts, EveryNodeAsATerminalEqualsTheEnumeration) {
    std::mt19937 random(23);
    for (int round = 0; round < 100; ++round) {
        const std::string text = RandomNetwork(random);
        const Network network = ReadNetwork(text);
        const SweepGraph links = LinksGraph(network);
        const std::vector<char> every(network.names.size(), 1);
        const std::vector<long double> p(network.links.size(), 0.1L);
        const Enumerated expected = Enumerate(network, p, every);
        const auto d = static_cast<std::size_t>(
            std::find_if(expected.N.begin(), expected.N.end(), [](auto c) { return c > 0; }) -
            expected.N.begin());
        const auto listed = LowOrderFromCuts(links, every, p);
        ASSERT_TRUE(listed) << text;
        EXPECT_EQ(listed->D, static_cast<int>(d)) << text;
        EXPECT_EQ(listed->C, static_cast<double>(expected.N[d])) << text;
        const std::atomic<bool> stop{true};
        if (d > 0) {
            EXPECT_THROW(LowOrderFromCuts(links, every, p, &stop), SweepStopped) << text;
        }
    }
}

TEST(TerminalCuts, ExamplesOfItsHeader) {
    struct Case {
        const char* text;
        std::vector<const char*> terminals;
        int D;
        std::size_t C;
    };
    const Case cases[] = {
        {"a b\nb c\n", {"a", "c"}, 1, 2},
        {"a b\nb c\nc d\nd a\n", {"a", "c"}, 2, 4},
        {"0 1\n0 2\n0 3\n1 2\n1 3\n2 3\n", {"0", "1"}, 3, 2},
        {"a b\nc d\n", {"a", "c"}, 0, 1},  // apart already: the empty set
    };
    for (const Case& each : cases) {
        const Network network = ReadNetwork(each.text);
        std::vector<char> terminals(network.names.size(), 0);
        for (const char* name : each.terminals)
            for (std::size_t v = 0; v < network.names.size(); ++v)
                if (network.names[v] == name) terminals[v] = 1;
        std::size_t count = 0;
        const auto D = VisitTerminalCuts(LinksGraph(network), terminals, 100,
                                         [&](const std::vector<int>&) { return ++count, true; });
        ASSERT_TRUE(D) << each.text;
        EXPECT_EQ(*D, each.D) << each.text;
        EXPECT_EQ(count, each.C) << each.text;
    }
}

TEST(TerminalCuts, TooManyToListIsNothing) {
    // A ladder's two ends: every rung's pair of rails is a cut, more than the two allowed.
    const Network network = ReadNetwork("a b\nb c\nc d\nA B\nB C\nC D\na A\nb B\nc C\nd D\n");
    std::vector<char> terminals(network.names.size(), 0);
    terminals[0] = 1;
    terminals[network.names.size() - 1] = 1;
    EXPECT_FALSE(VisitTerminalCuts(LinksGraph(network), terminals, 2,
                                   [](const std::vector<int>&) { return true; }));
}

TEST(LinkPlan, ExamplesOfItsHeader) {
    std::ostringstream combed, ring;
    for (int r = 0; r < 12; ++r) {
        combed << 'r' << r << " r" << (r + 1) % 12 << '\n';
        combed << 'r' << r << " c" << r << "_0\n";
        for (int k = 1; k < 4; ++k)
            combed << 'c' << r << '_' << k - 1 << " c" << r << '_' << k << '\n';
    }
    for (int k = 0; k < 30; ++k) ring << k << ' ' << (k + 1) % 30 << '\n' << k << " s" << k << '\n';
    const SweepGraph combedLinks = LinksGraph(ReadNetwork(combed.str()));
    EXPECT_EQ(PlanSweep(combedLinks).width, 10);
    EXPECT_EQ(PlanLinks(combedLinks).width, 4);
    EXPECT_EQ(PlanLinks(LinksGraph(ReadNetwork(ring.str()))).width, 3);
    const SweepGraph k4 = LinksGraph(ReadNetwork("1 2\n1 3\n1 4\n2 3\n2 4\n3 4\n"));
    EXPECT_EQ(PlanLinks(k4).order, PlanSweep(k4).order);
}

// Sampling a network's own links: its bridges' share is exact, so U is never below what they
// give, and the interval still covers the enumeration; with terminals, a bridge off their way
// never counts.
TEST(LinkSampler, BridgesAreExactAndTheRestSampled) {
    const Network network = ReadNetwork("a b\nb c\nc a\nc d\nd e\na x\n");  // 3 bridges
    const SweepGraph links = LinksGraph(network);
    const std::vector<long double> p(links.edges.size(), 0.05L);
    SampleOptions options;
    options.relError = 0.02;
    for (const bool terminals : {false, true}) {
        std::vector<char> marked;
        if (terminals) marked = {1, 0, 0, 0, 1, 0};  // a and e: c-d and d-e part them
        const long double exact = Enumerate(network, p, marked).U;
        const long double floor = 1 - std::pow(0.95L, terminals ? 2 : 3);
        const SampledU u = SampleLinks(links, p, options, marked);
        EXPECT_GE(u.low, floor - 1e-18L);
        EXPECT_LE(u.low, exact);
        EXPECT_GE(u.high, exact);
    }
    // Bridges alone: nothing is left to sample.
    const Network path = ReadNetwork("a b\nb c\n");
    const SampledU u = SampleLinks(LinksGraph(path), std::vector<long double>(2, 0.1L), options);
    EXPECT_EQ(u.stop, SampledU::Stop::Exact);
    EXPECT_NEAR(u.U, 0.19L, 1e-18L);
}

namespace {

// The header's example: a path s - a - t carrying its one unit, whose residual arcs only run
// back; its closed sets holding s and not t are {s} and {s, a}.
TEST(ResidualClosures, ExampleOfItsHeader) {
    const std::vector<std::vector<int>> after{{}, {0}, {1}};  // s = 0, a = 1, t = 2
    std::vector<std::vector<char>> sets;
    EXPECT_TRUE(VisitResidualClosures(after, 0, 2, 10, [&](const std::vector<char>& in) {
        sets.push_back(in);
        return true;
    }));
    std::sort(sets.begin(), sets.end());
    EXPECT_EQ(sets, (std::vector<std::vector<char>>{{1, 0, 0}, {1, 1, 0}}));
    // Past `most`, false.
    EXPECT_FALSE(
        VisitResidualClosures(after, 0, 2, 1, [](const std::vector<char>&) { return true; }));
}

}  // namespace
