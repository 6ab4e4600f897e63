// The expected number of joined pairs, weighted or not, against every set of failed links tried,
// on small networks with the links in random orders and their own p; the header's examples.
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "LinkPlan.h"
#include "LinkReduction.h"
#include "NetworkText.h"
#include "PairsSweep.h"
#include "network/NetworkTexts.h"
#include "reliability/LinkEnumeration.h"

namespace {

long double PairsByEnumeration(const Network& network, const std::vector<long double>& p,
                               const std::vector<double>& weight) {
    const std::size_t n = network.names.size();
    long double pairs = 0;
    ForEachLinkState(network, p, [&](std::uint32_t, long double chance, auto&& piece) {
        for (std::size_t u = 0; u < n; ++u)
            for (std::size_t v = u + 1; v < n; ++v)
                if (piece(static_cast<int>(u)) == piece(static_cast<int>(v)))
                    pairs += chance * (weight.empty() ? 1 : weight[u] * weight[v]);
    });
    return pairs;
}

long double Swept(const Network& network, const std::vector<long double>& p,
                  const std::vector<double>& weight = {}) {
    const SweepGraph graph = LinksGraph(network);
    return PairsSweep(graph, PlanLinks(graph), p, weight, std::size_t{1} << 30);
}

}  // namespace

TEST(PairsSweep, ExamplesOfItsHeader) {
    EXPECT_NEAR(static_cast<double>(Swept(ReadAnyNetwork("a b\nb c\n"), {0.1L, 0.2L})), 2.42,
                1e-15);
    EXPECT_EQ(Swept(ReadAnyNetwork("a b\nb c\nc a\n"), {0, 0, 0}), 3);
}

TEST(PairsSweep, MatchesEnumeration) {
    ForEachShuffledNetwork(
        11, 4,
        [](const Network& network, const std::vector<long double>& p, const std::string& where) {
            std::vector<double> weight;
            for (std::size_t v = 0; v < network.names.size(); ++v) weight.push_back(1 + v % 4);
            for (const auto& given : {std::vector<double>{}, weight}) {
                const long double expected = PairsByEnumeration(network, p, given);
                EXPECT_NEAR(static_cast<double>(Swept(network, p, given)),
                            static_cast<double>(expected), 1e-12 * static_cast<double>(expected))
                    << where;
            }
        });
}

// A grid far too wide for the budget is refused before it is swept, not after gigabytes.
TEST(PairsSweep, AFrontierPastTheBudgetIsRefusedAtOnce) {
    const Network network = ReadAnyNetwork(Grid(12, 12));
    const SweepGraph graph = LinksGraph(network);
    const std::vector<long double> p(network.links.size(), 0.1L);
    EXPECT_THROW(PairsSweep(graph, PlanLinks(graph), p, {}, 1 << 16), SweepTooLarge);
}
