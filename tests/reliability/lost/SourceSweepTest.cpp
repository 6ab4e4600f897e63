// How much stays joined to a source: each node's chance of being cut off and the expected
// weight joined, against every set of failed links tried, on small networks with the links in
// random orders, each link with its own p and the nodes with weights; the header's path.
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "LinkPlan.h"
#include "LinkReduction.h"
#include "NetworkText.h"
#include "SourceSweep.h"
#include "network/NetworkTexts.h"
#include "reliability/LinkEnumeration.h"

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

// The small networks: every node's chance and the expected weight, as enumeration gives them,
// whatever the links' order and whichever node is the source; tiny p keep their digits (a sum
// of positive terms).
TEST(SourceSweep, MatchesEnumeration) {
    ForEachShuffledNetwork(
        7, 4,
        [](const Network& network, const std::vector<long double>& p, const std::string& where) {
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
                        << where << " source " << source << " node " << v;
                    if (static_cast<int>(v) != source) joined += weight[v] * (1 - expected[v]);
                }
                EXPECT_NEAR(static_cast<double>(found.expected), static_cast<double>(joined), 1e-12)
                    << where << " source " << source;
            }
        });
}

// A grid far too wide for the budget is refused before it is swept, not after gigabytes.
TEST(SourceSweep, AFrontierPastTheBudgetIsRefusedAtOnce) {
    const Network network = ReadAnyNetwork(Grid(12, 12));
    const SweepGraph graph = LinksGraph(network);
    const std::vector<long double> p(network.links.size(), 0.1L);
    EXPECT_THROW(SourceSweep(graph, PlanLinks(graph), p, 0, {}, 1 << 16), SweepTooLarge);
}
