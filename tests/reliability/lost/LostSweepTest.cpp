// How many nodes a source loses, as a distribution: against every set of failed links tried, on
// small networks with the links in random orders and their own p, whole and cut short at a cap;
// against sampling on a strip of 10^5 links; the same on one thread and on two; the header's
// path, nodes on no link, a refusal.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "LinkPlan.h"
#include "LinkReduction.h"
#include "LostSweep.h"
#include "NetworkText.h"
#include "SourceSampler.h"
#include "SourceSweep.h"
#include "network/NetworkTexts.h"
#include "reliability/LinkEnumeration.h"

namespace {

// The chance that exactly k of the other nodes are not joined to `source`, by enumeration, the
// counts from `cap` on lumped together.
std::vector<long double> LostByEnumeration(const Network& network,
                                           const std::vector<long double>& p, int source, int cap) {
    std::vector<long double> lost(static_cast<std::size_t>(cap) + 1, 0);
    ForEachLinkState(network, p, [&](std::uint32_t, long double chance, auto&& piece) {
        int count = 0;
        for (std::size_t v = 0; v < network.names.size(); ++v)
            count += piece(static_cast<int>(v)) != piece(source);
        lost[static_cast<std::size_t>(std::min(count, cap))] += chance;
    });
    return lost;
}

LostDistribution Swept(const Network& network, const std::vector<long double>& p, int source,
                       int cap) {
    const SweepGraph graph = LinksGraph(network);
    return LostSweep(graph, PlanLinks(graph), p, source, cap, std::size_t{1} << 30);
}

void ExpectClose(const std::vector<long double>& found, const std::vector<long double>& expected,
                 const std::string& where) {
    ASSERT_EQ(found.size(), expected.size()) << where;
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_NEAR(static_cast<double>(found[k] / std::max(expected[k], 1e-300L)),
                    expected[k] > 0 ? 1.0 : 0.0, 1e-9)
            << where << " k " << k;
}

}  // namespace

TEST(LostSweep, ExamplesOfItsHeader) {
    const Network path = ReadAnyNetwork("s a\na b\n");
    ExpectClose(Swept(path, {0.1L, 0.2L}, 0, 2).exactly, {0.72L, 0.18L, 0.1L}, "whole");
    ExpectClose(Swept(path, {0.1L, 0.2L}, 0, 1).exactly, {0.72L, 0.28L}, "cap 1");
    EXPECT_EQ(Swept(path, {0.1L, 0.2L}, 0, 99).cap, 2) << "a cap past the other nodes";
    EXPECT_EQ(LostCap(0.5L, 753), 24);
    EXPECT_EQ(LostCap(30, 753), 125);
    EXPECT_EQ(LostCap(0.5L, 39), 39);
}

// The small networks from every source, whole and at caps 1 and 2; tiny p keep their digits
// (sums of positive terms).
TEST(LostSweep, MatchesEnumeration) {
    ForEachShuffledNetwork(
        11, 3,
        [](const Network& network, const std::vector<long double>& p, const std::string& where) {
            const int others = static_cast<int>(network.names.size()) - 1;
            for (int source = 0; source <= others; ++source)
                for (const int cap : {others, 1, 2})
                    ExpectClose(Swept(network, p, source, cap).exactly,
                                LostByEnumeration(network, p, source, cap),
                                where + " source " + std::to_string(source) + " cap " +
                                    std::to_string(cap));
        });
}

// Units for each node (a weight's whole numbers): the units lost, against enumeration, from
// every source of the small networks, whole and cut short; the header's path; a node on no link
// lost with its units.
TEST(LostSweep, UnitsLostMatchEnumeration) {
    const Network path = ReadAnyNetwork("s a\na b\n");
    const SweepGraph pathGraph = LinksGraph(path);
    const std::vector<long double> pathP = {0.1L, 0.2L};
    const std::vector<int> pathUnits = {0, 3, 5};
    const SourceDiagram pathDiagram =
        BuildSourceDiagram(pathGraph, PlanLinks(pathGraph), 0, std::size_t{1} << 30, 0);
    ExpectClose(LostSweep(pathDiagram, pathP, 8, std::size_t{1} << 30, {}, pathUnits).exactly,
                {0.72L, 0, 0, 0, 0, 0.18L, 0, 0, 0.1L}, "the header's path");
    ForEachShuffledNetwork(
        17, 2,
        [](const Network& network, const std::vector<long double>& p, const std::string& where) {
            const std::size_t n = network.names.size();
            std::vector<int> units(n);
            for (std::size_t v = 0; v < n; ++v) units[v] = static_cast<int>((v * 7 + 3) % 5);
            const SweepGraph graph = LinksGraph(network);
            const SweepPlan plan = PlanLinks(graph);
            for (int source = 0; source < static_cast<int>(n); ++source) {
                int total = 0;
                for (std::size_t v = 0; v < n; ++v)
                    total += static_cast<int>(v) == source ? 0 : units[v];
                const SourceDiagram diagram =
                    BuildSourceDiagram(graph, plan, source, std::size_t{1} << 30, 0);
                for (const int cap : {std::max(total, 1), 3}) {
                    std::vector<long double> expected(static_cast<std::size_t>(cap) + 1, 0);
                    ForEachLinkState(
                        network, p, [&](std::uint32_t, long double chance, auto&& piece) {
                            int lost = 0;
                            for (std::size_t v = 0; v < n; ++v)
                                if (piece(static_cast<int>(v)) != piece(source)) lost += units[v];
                            expected[static_cast<std::size_t>(std::min(lost, cap))] += chance;
                        });
                    ExpectClose(LostSweep(diagram, p, cap, std::size_t{1} << 30, {}, units).exactly,
                                expected,
                                where + " source " + std::to_string(source) + " cap " +
                                    std::to_string(cap));
                }
            }
        });
    Network network = ReadAnyNetwork("a b\n");
    network.names.Add("lone");
    const SweepGraph graph = LinksGraph(network);
    const SourceDiagram diagram =
        BuildSourceDiagram(graph, PlanLinks(graph), 0, std::size_t{1} << 30, 0);
    const std::vector<long double> p = {0.25L};
    ExpectClose(
        LostSweep(diagram, p, 6, std::size_t{1} << 30, {}, std::vector<int>{0, 2, 4}).exactly,
        {0, 0, 0, 0, 0.75L, 0, 0.25L}, "the lone node's 4 units");
}

// Nodes on no link are lost whatever the links do; a source on no link loses every other node.
TEST(LostSweep, NodesOnNoLinkAreLost) {
    Network network = ReadAnyNetwork("a b\n");
    network.names.Add("lone");
    ExpectClose(Swept(network, {0.25L}, 0, 2).exactly, {0, 0.75L, 0.25L}, "from a");
    ExpectClose(Swept(network, {0.25L}, 2, 2).exactly, {0, 0, 1}, "from the lone node");
}

// A grid far too wide for the budget is refused before it is swept.
TEST(LostSweep, AFrontierPastTheBudgetIsRefusedAtOnce) {
    const Network network = ReadAnyNetwork(Grid(12, 12));
    const SweepGraph graph = LinksGraph(network);
    const std::vector<long double> p(network.links.size(), 0.1L);
    EXPECT_THROW(LostSweep(graph, PlanLinks(graph), p, 0, 10, 1 << 20), SweepTooLarge);
}

// On a planar strip of 10^5 links, three nodes wide, the distribution sums to one, and every
// chance of more than k lost lies within the samples' reach (4.5 standard errors: all of them
// at once); so do the cut-off chances of nodes at both ends and in the middle.
TEST(LostSweep, AgreesWithSamplingOnAHundredThousandLinks) {
    const Network network = ReadAnyNetwork(Grid(3, 20000));
    ASSERT_GE(network.links.size(), 99990u);
    const SweepGraph graph = LinksGraph(network);
    const std::vector<long double> p(network.links.size(), 0.02L);
    const SweepPlan plan = PlanLinks(graph);
    const int source = 0;
    const LostDistribution lost = LostSweep(graph, plan, p, source, 24, std::size_t{1} << 30);
    long double sum = 0;
    for (const long double chance : lost.exactly) sum += chance;
    EXPECT_NEAR(static_cast<double>(sum), 1, 1e-10);  // doubles' rounding over 10^5 steps
    SampleOptions options;
    options.relError = 0.1;
    options.seed = 5;
    const SampledSource sampled = SampleSource(graph, p, source, {}, 24, options);
    ASSERT_GE(sampled.samples, 1024);
    auto reach = [&](long double share) {
        const double n = static_cast<double>(sampled.samples);
        return 4.5 * std::sqrt(static_cast<double>(share * (1 - share)) / n) + 3 / n;
    };
    long double more = 1;
    for (std::size_t k = 0; k < sampled.lostOver.size(); ++k) {
        more -= lost.exactly[k];
        EXPECT_NEAR(static_cast<double>(sampled.lostOver[k].U), static_cast<double>(more),
                    reach(more))
            << "more than " << k << " lost";
    }
    const SourceMeasures exact = SourceSweep(graph, plan, p, source, {}, std::size_t{1} << 30);
    for (const std::size_t v :
         {std::size_t{1}, std::size_t{2}, network.names.size() / 2, network.names.size() - 1})
        EXPECT_NEAR(static_cast<double>(sampled.cutOff[v].U), static_cast<double>(exact.cutOff[v]),
                    reach(exact.cutOff[v]))
            << "node " << v;
}

// A level long enough to be shared between threads (LostSharedFrom): the same figures to the
// last bit on one thread and on two, and the whole distribution of a grid's 149 other nodes,
// its coefficients short while few nodes have left, summing to 1 and giving back the expected
// number lost that the source sweep finds.
TEST(LostSweep, SharedLevelsGiveTheSameFiguresOnAnyThreads) {
    const Network network = ReadAnyNetwork(Grid(5, 30));
    const SweepGraph graph = LinksGraph(network);
    std::mt19937 random(3);
    std::uniform_real_distribution<double> own(0.05, 0.3);
    std::vector<long double> p(network.links.size());
    for (long double& each : p) each = own(random);
    const SweepPlan plan = PlanLinks(graph);
    const int others = static_cast<int>(network.names.size()) - 1;
    const SourceDiagram diagram = BuildSourceDiagram(graph, plan, 0, std::size_t{1} << 30, 0);
    std::size_t widest = 0;
    for (const SourceDiagram::Level& level : diagram.levels)
        widest = std::max(widest, level.keys.size());
    ASSERT_GE(widest * static_cast<std::size_t>(others + 1), 4 * LostSharedFrom);
    SweepControls one, two;
    one.threads = 1, two.threads = 2;
    const LostDistribution alone = LostSweep(diagram, p, others, std::size_t{1} << 30, one);
    const LostDistribution shared = LostSweep(diagram, p, others, std::size_t{1} << 30, two);
    EXPECT_EQ(alone.exactly, shared.exactly);
    long double sum = 0, mean = 0;
    for (std::size_t k = 0; k < alone.exactly.size(); ++k)
        sum += alone.exactly[k], mean += k * alone.exactly[k];
    EXPECT_NEAR(static_cast<double>(sum), 1, 1e-12);
    const SourceMeasures measures = SourceSweep(graph, plan, p, 0, {}, std::size_t{1} << 30);
    EXPECT_NEAR(static_cast<double>(mean), static_cast<double>(others - measures.expected), 1e-9);
}
