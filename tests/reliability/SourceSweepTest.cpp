// How much stays joined to a source: each node's chance of being cut off and the expected
// weight joined, against every set of failed links tried, on small networks with the links in
// random orders, each link with its own p and the nodes with weights; the header's path.
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "../network/NetworkTexts.h"
#include "LinkEnumeration.h"
#include "LinkPlan.h"
#include "LinkReduction.h"
#include "NetworkText.h"
#include "SourceSweep.h"

namespace {

// Each node's chance of not being joined to `source`, by every set of failed links.
std::vector<long double> CutOffByEnumeration(const Network& network,
                                             const std::vector<long double>& p, int source) {
    std::vector<long double> cut(network.names.size(), 0);
    ForEachLinkState(network, p, [&](std::uint32_t, long double chance, auto&& piece) {
        for (std::size_t v = 0; v < cut.size(); ++v)
            if (piece(static_cast<int>(v)) != piece(source)) cut[v] += chance;
    });
    return cut;
}

SourceMeasures Swept(const Network& network, const std::vector<long double>& p, int source,
                     const std::vector<double>& weight = {}) {
    const SweepGraph graph = LinksGraph(network);
    return SourceSweep(graph, PlanLinks(graph), p, source, weight, std::size_t{1} << 30);
}

}  // namespace

TEST(SourceSweep, ExamplesOfItsHeader) {
    const Network path = ReadAnyNetwork("s a\na b\n");
    const SourceMeasures found = Swept(path, {0.1L, 0.2L}, 0);
    ASSERT_EQ(found.cutOff.size(), 3u);
    EXPECT_EQ(found.cutOff[0], 0);
    EXPECT_NEAR(static_cast<double>(found.cutOff[1]), 0.1, 1e-18);
    EXPECT_NEAR(static_cast<double>(found.cutOff[2]), 0.28, 1e-18);
    EXPECT_NEAR(static_cast<double>(found.expected), 1.62, 1e-15);
}

// Rings with chords, K4s, a network with crossings (K3,3), pieces and a spur: every node's
// chance and the expected weight, as enumeration gives them, whatever the links' order and
// whichever node is the source; tiny p keep their digits (a sum of positive terms).
TEST(SourceSweep, MatchesEnumeration) {
    const std::vector<std::string> networks = {
        "a b\nb c\nc d\nd a\na c\n",
        "a b\na c\na d\nb c\nb d\nc d\n",
        "a x\na y\na z\nb x\nb y\nb z\nc x\nc y\nc z\n",
        "a b\nb c\nc a\nc d\nd e\nx y\n",
        "a b\nb c\nc d\nd e\ne f\nf a\na d\nb e\nc f\ng a\n",
    };
    std::mt19937 random(7);
    for (const std::string& text : networks) {
        for (int round = 0; round < 4; ++round) {
            Network network = ReadAnyNetwork(text);
            std::shuffle(network.links.begin(), network.links.end(), random);
            std::vector<long double> p;
            std::uniform_real_distribution<double> odds(0.01, 0.6);
            for (std::size_t l = 0; l < network.links.size(); ++l)
                p.push_back(round == 3 ? 1e-6L : odds(random));
            std::vector<double> weight;
            for (std::size_t v = 0; v < network.names.size(); ++v) weight.push_back(1 + v % 3);
            for (int source = 0; source < static_cast<int>(network.names.size()); ++source) {
                const auto expected = CutOffByEnumeration(network, p, source);
                const SourceMeasures found = Swept(network, p, source, weight);
                long double joined = 0;
                for (std::size_t v = 0; v < expected.size(); ++v) {
                    EXPECT_NEAR(
                        static_cast<double>(found.cutOff[v] / std::max(expected[v], 1e-300L)),
                        expected[v] > 0 ? 1.0 : 0.0, 1e-9)
                        << text << " source " << source << " node " << v;
                    if (static_cast<int>(v) != source) joined += weight[v] * (1 - expected[v]);
                }
                EXPECT_NEAR(static_cast<double>(found.expected), static_cast<double>(joined), 1e-12)
                    << text << " source " << source;
            }
        }
    }
}

// A grid far too wide for the budget is refused before it is swept, not after gigabytes.
TEST(SourceSweep, AFrontierPastTheBudgetIsRefusedAtOnce) {
    const Network network = ReadAnyNetwork(Grid(12, 12));
    const SweepGraph graph = LinksGraph(network);
    const std::vector<long double> p(network.links.size(), 0.1L);
    EXPECT_THROW(SourceSweep(graph, PlanLinks(graph), p, 0, {}, 1 << 16), SweepTooLarge);
}
