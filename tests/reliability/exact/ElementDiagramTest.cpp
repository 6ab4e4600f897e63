// The sweep over links and nodes together against the enumeration of every state of every
// element: U, each element's importance, the fewest elements that split the network (or part
// the terminals), their number and the sets themselves, with some nodes that never fail, in
// random link orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "ElementCuts.h"
#include "ElementDiagram.h"
#include "LinkPlan.h"
#include "LinkReduction.h"
#include "LinkSampler.h"
#include "MixedCuts.h"
#include "Network.h"
#include "network/NetworkTexts.h"
#include "reliability/ElementEnumeration.h"

namespace {

// With crossings, a chain, a spur, parallel links, and a network in pieces.
const char* const Networks[] = {
    "a b\n",
    "a b\nb c\n",
    "a b\nb c\nc a\n",
    "1 2\n1 3\n1 4\n2 3\n2 4\n3 4\n",
    "1 4\n1 5\n1 6\n2 4\n2 5\n2 6\n3 4\n3 5\n",
    "a b\nb c\nc d\nd a\na b\nd e\ne f\nc x\n",
    "1 2\n2 3\n3 1\n4 5\n",
    "0 1\n1 2\n2 3\n3 0\n0 4\n4 2\n",
};

Network Shuffled(const char* text, std::mt19937& random) {
    Network network = ReadNetwork(text);
    std::shuffle(network.links.begin(), network.links.end(), random);
    return network;
}

// Every node, and where there are three or more, the first and the last as terminals.
std::vector<std::vector<char>> TerminalChoices(std::size_t n) {
    std::vector<std::vector<char>> sets{{}};
    if (n >= 3) {
        std::vector<char> two(n, 0);
        two[0] = two[n - 1] = 1;
        sets.push_back(two);
    }
    return sets;
}

// U, D, C and the minimum sets of the diagram, as the enumeration found them (its sets sorted).
void ExpectTheEnumeration(const LinkDiagram& diagram, const SweepGraph& links,
                          const std::vector<char>& terminals, const std::vector<long double>& p,
                          const ElementsEnumerated& expected, const std::string& what) {
    EXPECT_NEAR(DiagramU(diagram, p), expected.U, 1e-15L) << what;
    const LowOrder low =
        DiagramLowOrder(diagram, std::max(1, FewestLinksOfATerminal(links, terminals)), p);
    EXPECT_EQ(low.D, expected.D) << what;
    EXPECT_EQ(low.C, static_cast<double>(expected.C)) << what;
    std::vector<std::vector<int>> listed;
    DiagramCuts(diagram, low.D, [&](const std::vector<int>& cut) {
        listed.push_back(cut);
        std::sort(listed.back().begin(), listed.back().end());
        return true;
    });
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, expected.cuts) << what;
}

TEST(ElementDiagram, EqualsTheEnumeration) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> odds(0.01, 0.5);
    for (const char* text : Networks) {
        for (int round = 0; round < 3; ++round) {
            const Network network = Shuffled(text, random);
            const std::size_t m = network.links.size(), n = network.names.size();
            std::vector<long double> p(m + n);
            for (long double& each : p) each = odds(random);
            // In the second round one node never fails.
            std::vector<char> fails(n, 1);
            if (round == 1) fails[random() % n] = 0, p[m + 0] = 0, fails[0] = 0;
            for (std::size_t v = 0; v < n; ++v)
                if (!fails[v]) p[m + v] = 0;
            for (const auto& terminals : TerminalChoices(n)) {
                ElementsEnumerated expected = EnumerateElements(network, p, terminals);
                std::sort(expected.cuts.begin(), expected.cuts.end());
                const SweepGraph links = LinksGraph(network);
                const LinkDiagram diagram = BuildElementDiagram(links, PlanLinks(links), fails,
                                                                terminals, std::size_t{1} << 30);
                std::ostringstream what;
                what << text << " round " << round << " terminals " << terminals.size();
                ExpectTheEnumeration(diagram, links, terminals, p, expected, what.str());
                // Beyond the diagram: the single points of failure, taken out one by one.
                const auto points = SinglePointsOfFailure(links, fails, terminals);
                ASSERT_TRUE(points);
                std::vector<std::vector<int>> single;
                for (const int e : *points) single.push_back({e});
                if (expected.D >= 1) {  // in pieces, every element is "lost" alone
                    EXPECT_EQ(single,
                              expected.D == 1 ? expected.cuts : std::vector<std::vector<int>>{})
                        << what.str();
                }
                // By flows, where no terminal may fail: D and every minimum set.
                std::vector<std::vector<int>> flowed;
                const auto D = VisitMixedCuts(links, fails, terminals,
                                              std::max(1, FewestLinksOfATerminal(links, terminals)),
                                              1'000'000, [&](const std::vector<int>& cut) {
                                                  flowed.push_back(cut);
                                                  return true;
                                              });
                bool terminalMayFail = false;
                for (std::size_t v = 0; v < terminals.size(); ++v)
                    terminalMayFail = terminalMayFail || (terminals[v] && fails[v]);
                EXPECT_EQ(D.has_value(), !terminalMayFail) << what.str();
                if (D) {
                    std::sort(flowed.begin(), flowed.end());
                    EXPECT_EQ(*D, expected.D) << what.str();
                    EXPECT_EQ(flowed, expected.cuts) << what.str();
                }
                // Lost with nothing failed, D = 0; else the single points, where there are some.
                const bool apart = LostWithNothingFailed(links, terminals);
                const bool fallback = apart || !single.empty();
                EXPECT_EQ(fallback, expected.D <= 1) << what.str();
                if (fallback) {
                    const LowOrder low =
                        apart ? LowOrderOfSets(0, {{}}, p) : LowOrderOfSets(1, single, p);
                    EXPECT_EQ(low.D, expected.D) << what.str();
                    EXPECT_EQ(low.C, static_cast<double>(expected.C)) << what.str();
                }
                const auto importance = DiagramImportance(diagram, p);
                for (std::size_t e = 0; e < m + n; ++e) {
                    if (e >= m && !fails[e - m]) {
                        EXPECT_NEAR(importance[e].perfectU, expected.U, 1e-15L) << what.str();
                        continue;
                    }
                    std::vector<long double> sure = p, never = p;
                    sure[e] = 1, never[e] = 0;
                    const long double high = EnumerateElements(network, sure, terminals).U;
                    const long double low = EnumerateElements(network, never, terminals).U;
                    EXPECT_NEAR(importance[e].birnbaum, high - low, 1e-14L)
                        << what.str() << " element " << e;
                    EXPECT_NEAR(importance[e].perfectU, low, 1e-14L)
                        << what.str() << " element " << e;
                }
            }
        }
    }
}

TEST(ElementDiagram, ExamplesOfItsHeaders) {
    struct Case {
        const char* text;
        bool terminalsAtEnds;
        int D;
        double C;
        std::vector<int> points;  // the single points of failure, links then nodes
    };
    const Case cases[] = {
        {"a b\n", false, 1, 1, {0}},
        {"a b\nb c\n", false, 1, 3, {0, 1, 3}},
        {"a b\nb c\nc a\n", false, 2, 6, {}},
        {"a b\nb c\n", true, 1, 5, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        const Network network = ReadNetwork(c.text);
        const SweepGraph links = LinksGraph(network);
        const std::size_t n = network.names.size();
        std::vector<char> terminals;
        if (c.terminalsAtEnds) terminals.assign(n, 0), terminals.front() = terminals.back() = 1;
        const std::vector<long double> p(links.edges.size() + n, 0.1L);
        const LinkDiagram diagram =
            BuildElementDiagram(links, PlanLinks(links), {}, terminals, std::size_t{1} << 20);
        const LowOrder low =
            DiagramLowOrder(diagram, std::max(1, FewestLinksOfATerminal(links, terminals)), p);
        EXPECT_EQ(low.D, c.D) << c.text;
        EXPECT_EQ(low.C, c.C) << c.text;
        EXPECT_EQ(*SinglePointsOfFailure(links, {}, terminals), c.points) << c.text;
    }
    const LowOrder sums = LowOrderOfSets(1, {{0}, {2}}, std::vector<long double>{0.1L, 0.2L, 0.3L});
    EXPECT_EQ(sums.C, 2);
    EXPECT_NEAR(sums.W, 0.4L, 1e-18L);
    EXPECT_NEAR(sums.V, 0.1L, 1e-18L);
    // By flows: the triangle's six sets, the 4-cycle's sixteen.
    for (const auto& [text, count] :
         {std::pair{"a b\nb c\nc a\n", 6}, {"a b\nb c\nc d\nd a\n", 16}}) {
        std::size_t sets = 0;
        const SweepGraph ring = LinksGraph(ReadNetwork(text));
        EXPECT_EQ(VisitMixedCuts(ring, {}, {}, 2, 100,
                                 [&](const std::vector<int>&) { return ++sets > 0; }),
                  2)
            << text;
        EXPECT_EQ(sets, static_cast<std::size_t>(count)) << text;
        // More than the limit over all pairs, though no pair's flow meets that many: nothing.
        EXPECT_EQ(VisitMixedCuts(ring, {}, {}, 2, static_cast<std::size_t>(count) - 1,
                                 [](const std::vector<int>&) { return true; }),
                  std::nullopt)
            << text;
    }
    // a-b: the link fails with both nodes up (0.081), or both nodes fail (0.01).
    const SweepGraph ab = LinksGraph(ReadNetwork("a b\n"));
    const std::vector<long double> p(3, 0.1L);
    EXPECT_NEAR(DiagramU(BuildElementDiagram(ab, PlanLinks(ab), {}, {}, std::size_t{1} << 20), p),
                0.091L, 1e-18L);
    SampleOptions options;
    options.relError = 0.02;
    const SampledU sampled =
        SampleElements(ab, std::span(p).first(1), std::span(p).subspan(1), options);
    EXPECT_LE(sampled.low, 0.091L);
    EXPECT_GE(sampled.high, 0.091L);
}

// Sampled where the diagram does not fit: the enumeration's U within its interval, for every
// node and for terminals.
TEST(ElementDiagram, SampledUHoldsTheEnumeration) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> odds(0.05, 0.3);
    for (const char* text : {Networks[2], Networks[5], Networks[6]}) {
        const Network network = ReadNetwork(text);
        const std::size_t m = network.links.size(), n = network.names.size();
        std::vector<long double> p(m + n);
        for (long double& each : p) each = odds(random);
        std::vector<char> two(n, 0);
        two[0] = two[n - 1] = 1;
        for (const std::vector<char>& terminals : {std::vector<char>{}, two}) {
            const long double exact = EnumerateElements(network, p, terminals).U;
            SampleOptions options;
            options.relError = 0.02;
            options.timeLimit = 20;
            options.threads = 2;
            const SampledU sampled = SampleElements(LinksGraph(network), std::span(p).first(m),
                                                    std::span(p).subspan(m), options, terminals);
            EXPECT_LE(sampled.low, exact + 1e-12L) << text << " terminals " << terminals.size();
            EXPECT_GE(sampled.high + 1e-12L, exact) << text << " terminals " << terminals.size();
        }
    }
}

}  // namespace

// Random groups of links (overlapping, a link in two, a group of one), with and without nodes
// that fail and with terminals, in random link orders: U, D, C, the minimum sets, every
// element's importance (the groups' too) and the groups that part the network alone, against
// the enumeration over every group's and element's state; and sampled, near it.
TEST(ElementDiagram, WithGroupsEqualsTheEnumeration) {
    std::mt19937 random(13);
    std::uniform_real_distribution<double> odds(0.02, 0.4);
    for (const char* text : Networks) {
        for (int round = 0; round < 4; ++round) {
            const Network network = Shuffled(text, random);
            const std::size_t m = network.links.size(), n = network.names.size();
            std::vector<std::vector<int>> groups(1 + random() % 3);
            for (auto& group : groups) {
                const std::size_t size = 1 + random() % std::min<std::size_t>(m, 3);
                while (group.size() < size) {
                    const int e = static_cast<int>(random() % m);
                    if (std::find(group.begin(), group.end(), e) == group.end()) group.push_back(e);
                }
                std::sort(group.begin(), group.end());
            }
            // Nodes fail in the odd rounds only; a group never fails in the third.
            const bool nodesFail = round % 2 == 1;
            std::vector<long double> p(m + n + groups.size(), 0);
            for (std::size_t e = 0; e < p.size(); ++e)
                if (e < m || e >= m + n || nodesFail) p[e] = odds(random);
            if (round == 2) p[m + n] = 0;
            const std::vector<char> fails(n, nodesFail ? 1 : 0);
            for (const auto& terminals : TerminalChoices(n)) {
                std::ostringstream what;
                what << text << " round " << round << " terminals " << terminals.size();
                ElementsEnumerated expected = EnumerateElements(network, p, terminals, groups);
                std::sort(expected.cuts.begin(), expected.cuts.end());
                const SweepGraph links = LinksGraph(network);
                // A group that never fails is given no links, as the model gives it: no level.
                std::vector<std::vector<int>> failing = groups;
                for (std::size_t g = 0; g < groups.size(); ++g)
                    if (p[m + n + g] == 0) failing[g].clear();
                const LinkDiagram diagram = BuildElementDiagram(
                    links, PlanLinks(links), fails, terminals, std::size_t{1} << 30, {}, failing);
                ExpectTheEnumeration(diagram, links, terminals, p, expected, what.str());
                const auto importance = DiagramImportance(diagram, p);
                for (std::size_t e = 0; e < p.size(); ++e) {
                    if (p[e] == 0) continue;
                    std::vector<long double> sure = p, never = p;
                    sure[e] = 1, never[e] = 0;
                    const long double high = EnumerateElements(network, sure, terminals, groups).U;
                    const long double none = EnumerateElements(network, never, terminals, groups).U;
                    EXPECT_NEAR(importance[e].birnbaum, high - none, 1e-14L)
                        << what.str() << " element " << e;
                    EXPECT_NEAR(importance[e].perfectU, none, 1e-14L)
                        << what.str() << " element " << e;
                }
                // A group alone: one of the single points, where nothing else has failed.
                if (expected.D >= 1)
                    for (std::size_t g = 0; g < groups.size(); ++g) {
                        const std::vector<int> alone{static_cast<int>(m + n + g)};
                        const bool single =
                            p[m + n + g] > 0 && expected.D == 1 &&
                            std::count(expected.cuts.begin(), expected.cuts.end(), alone) == 1;
                        EXPECT_EQ(p[m + n + g] > 0 && PartedWithout(links, groups[g], terminals),
                                  single)
                            << what.str() << " group " << g;
                    }
                if (round == 0) {
                    RiskGroups risks;
                    risks.names.assign(groups.size(), "a group");
                    risks.p.assign(p.begin() + static_cast<std::ptrdiff_t>(m + n), p.end());
                    risks.links = groups;
                    SampleOptions options;
                    options.relError = 0.01;
                    options.timeLimit = 20;
                    options.threads = 2;
                    const SampledU sampled = SampleElements(links, std::span(p).first(m), {},
                                                            options, terminals, &risks);
                    // Within 3.3 standard deviations (the 95 % interval's 1.96, widened): of
                    // the many runs here, some would miss the interval itself by chance.
                    EXPECT_NEAR(sampled.U, expected.U, 1.7L * (sampled.high - sampled.low) / 2)
                        << what.str();
                }
            }
        }
    }
}

// U with sets of elements failing for certain, from one pass down and one up: as the diagram
// evaluated afresh with those at p = 1, the same on any number of threads.
TEST(ElementDiagram, StruckSetsEqualTheDiagramEvaluatedAfresh) {
    std::mt19937 random(17);
    std::uniform_real_distribution<double> odds(0.02, 0.4);
    for (const char* text : Networks) {
        const Network network = Shuffled(text, random);
        const SweepGraph links = LinksGraph(network);
        const std::size_t m = network.links.size(), n = network.names.size();
        const LinkDiagram diagram = BuildElementDiagram(
            links, PlanLinks(links), std::vector<char>(n, 1), {}, std::size_t{1} << 30);
        std::vector<long double> p(m + n);
        for (long double& each : p) each = odds(random);
        std::vector<std::vector<int>> struck{{}};
        for (int k = 0; k < 12; ++k) {
            std::vector<int>& set = struck.emplace_back();
            for (std::size_t e = 0; e < m + n; ++e)
                if (random() % 4 == 0) set.push_back(static_cast<int>(e));
        }
        SweepControls two;
        two.threads = 3;
        const std::vector<long double> alone = DiagramStruckU(diagram, p, struck);
        EXPECT_EQ(DiagramStruckU(diagram, p, struck, two), alone) << text;
        for (std::size_t k = 0; k < struck.size(); ++k) {
            std::vector<long double> certain = p;
            for (const int e : struck[k]) certain[static_cast<std::size_t>(e)] = 1;
            EXPECT_NEAR(alone[k], DiagramU(diagram, certain), 1e-15L) << text << " set " << k;
        }
    }
}

// Groups far apart in the plain order, each of a link and the one the grid's other side holds:
// the order that ties them keeps fewer open at once, and U is the same in either.
TEST(ElementDiagram, AnOrderKeepsEachGroupsLinksClose) {
    const Network grid = ReadNetwork(Grid(5, 5));
    const SweepGraph links = LinksGraph(grid);
    const int m = static_cast<int>(links.edges.size());
    std::vector<std::vector<int>> groups;
    for (int g = 0; g < m / 2; g += 2) groups.push_back({g, m - 1 - g});
    const SweepPlan plain = PlanLinks(links), close = PlanLinksWithGroups(links, groups);
    EXPECT_LT(OpenGroups(close, groups), OpenGroups(plain, groups));
    std::vector<long double> p(static_cast<std::size_t>(m) + grid.names.size(), 0.05L);
    std::fill_n(p.begin() + m, grid.names.size(), 0);
    p.resize(p.size() + groups.size(), 0.02L);
    const std::vector<char> up(grid.names.size(), 0);
    const std::size_t budget = std::size_t{1} << 30;
    EXPECT_NEAR(DiagramU(BuildElementDiagram(links, close, up, {}, budget, {}, groups), p),
                DiagramU(BuildElementDiagram(links, plain, up, {}, budget, {}, groups), p), 1e-15L);
}

// More groups open at once than a state holds: refused, not wrong.
TEST(ElementDiagram, RefusesTooManyGroupsOpenAtOnce) {
    std::ostringstream text;
    for (int k = 0; k < MaxOpenGroups + 2; ++k) text << k << ' ' << k + 1 << '\n';
    const Network path = ReadNetwork(text.str());
    const SweepGraph links = LinksGraph(path);
    // Every group holds the first link and the last: all open from the first step to the last.
    std::vector<std::vector<int>> groups;
    for (int k = 0; k <= MaxOpenGroups; ++k)
        groups.push_back({0, static_cast<int>(links.edges.size()) - 1});
    try {
        BuildElementDiagram(links, PlanLinks(links), std::vector<char>(path.names.size(), 0), {},
                            std::size_t{1} << 30, {}, groups);
        FAIL() << "built";
    } catch (const SweepTooLarge& error) {
        EXPECT_STREQ(error.what(),
                     "more than 46 shared-risk groups are open at once in the sweep's order of "
                     "the links");
    }
}

// Groups that stay open for long, each of a grid's link and the one its other side holds: the
// states double with each group opened, and the diagram is refused from what it has met at the
// first levels of many states, not once the budget is spent.
TEST(ElementDiagram, RefusesEarlyWhatItsOpenGroupsWillPassTheBudgetBy) {
    const Network grid = ReadNetwork(Grid(9, 9));
    const SweepGraph links = LinksGraph(grid);
    const int m = static_cast<int>(links.edges.size());
    std::vector<std::vector<int>> groups;
    for (int g = 0; g < 40; ++g) groups.push_back({g, m - 1 - g});
    try {
        BuildElementDiagram(links, PlanLinks(links), std::vector<char>(grid.names.size(), 0), {},
                            std::size_t{1} << 30, {}, groups);
        FAIL() << "built";
    } catch (const SweepTooLarge& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find("by the states it meets would need about"), std::string::npos) << what;
        EXPECT_TRUE(error.OverBudget());
    }
}
