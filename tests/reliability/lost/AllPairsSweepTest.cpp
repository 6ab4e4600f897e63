// Every pair's chance of being parted, from one diagram: against every set of failed links
// tried, on small networks with the links in random orders and their own p, on one thread and
// on two; more nodes than a pass carries, against the source sweep; nodes on no link; the
// header's path.
#include <gtest/gtest.h>

#include <random>

#include "AllPairsSweep.h"
#include "LinkPlan.h"
#include "LinkReduction.h"
#include "NetworkText.h"
#include "SourceSweep.h"
#include "reliability/LinkEnumeration.h"

namespace {

std::vector<std::vector<long double>> PartedByEnumeration(const Network& network,
                                                          const std::vector<long double>& p) {
    const std::size_t n = network.names.size();
    std::vector<std::vector<long double>> U(n, std::vector<long double>(n, 0));
    ForEachLinkState(network, p, [&](std::uint32_t, long double chance, auto&& piece) {
        for (std::size_t u = 0; u < n; ++u)
            for (std::size_t v = 0; v < n; ++v)
                if (piece(static_cast<int>(u)) != piece(static_cast<int>(v))) U[u][v] += chance;
    });
    return U;
}

std::vector<std::vector<long double>> Swept(const Network& network,
                                            const std::vector<long double>& p, int threads = 1) {
    const SweepGraph graph = LinksGraph(network);
    SweepControls controls;
    controls.threads = threads;
    return AllPairsSweep(graph, PlanLinks(graph), p, std::size_t{1} << 30, controls);
}

void ExpectClose(const std::vector<std::vector<long double>>& found,
                 const std::vector<std::vector<long double>>& expected, const std::string& where) {
    ASSERT_EQ(found.size(), expected.size()) << where;
    for (std::size_t u = 0; u < expected.size(); ++u)
        for (std::size_t v = 0; v < expected.size(); ++v)
            EXPECT_NEAR(static_cast<double>(found[u][v] / std::max(expected[u][v], 1e-300L)),
                        expected[u][v] > 0 ? 1.0 : 0.0, 1e-9)
                << where << " pair " << u << " " << v;
}

}  // namespace

TEST(AllPairsSweep, ExamplesOfItsHeader) {
    const Network path = ReadAnyNetwork("a b\nb c\n");
    ExpectClose(Swept(path, {0.1L, 0.2L}), {{0, 0.1L, 0.28L}, {0.1L, 0, 0.2L}, {0.28L, 0.2L, 0}},
                "path");
}

// The small networks, on one thread and on two in turn; tiny p keep their digits (sums of
// positive terms).
TEST(AllPairsSweep, MatchesEnumeration) {
    int round = 0;
    ForEachShuffledNetwork(
        13, 4,
        [&](const Network& network, const std::vector<long double>& p, const std::string& where) {
            ExpectClose(Swept(network, p, 1 + round++ % 2), PartedByEnumeration(network, p), where);
        });
}

// A node on no link is parted from every other.
TEST(AllPairsSweep, NodesOnNoLinkArePartedFromAll) {
    Network network = ReadAnyNetwork("a b\n");
    network.names.Add("lone");
    ExpectClose(Swept(network, {0.25L}), {{0, 0.25L, 1}, {0.25L, 0, 1}, {1, 1, 0}}, "lone");
}

// More nodes than one pass carries (AllPairsBatch), their links shuffled, each with its own p:
// every row matches the source sweep from that node, which enumeration checks on its own.
TEST(AllPairsSweep, ManyBatchesMatchTheSourceSweepFromEachNode) {
    std::string text;
    const int rows = 4, cols = 21;
    auto name = [&](int r, int c) { return std::to_string(r * cols + c); };
    std::vector<std::string> lines;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (c + 1 < cols) lines.push_back(name(r, c) + " " + name(r, c + 1));
            if (r + 1 < rows) lines.push_back(name(r, c) + " " + name(r + 1, c));
        }
    std::mt19937 random(7);
    std::shuffle(lines.begin(), lines.end(), random);
    for (const std::string& line : lines) text += line + "\n";
    const Network network = ReadAnyNetwork(text);
    ASSERT_GT(network.names.size(), 2 * AllPairsBatch);
    std::uniform_real_distribution<double> own(0.01, 0.3);
    std::vector<long double> p(network.links.size());
    for (long double& each : p) each = own(random);
    const SweepGraph graph = LinksGraph(network);
    const SweepPlan plan = PlanLinks(graph);
    const auto all = Swept(network, p, 2);
    for (std::size_t u = 0; u < network.names.size(); ++u) {
        const SourceMeasures from =
            SourceSweep(graph, plan, p, static_cast<int>(u), {}, std::size_t{1} << 30);
        for (std::size_t v = 0; v < network.names.size(); ++v)
            EXPECT_NEAR(static_cast<double>(all[u][v] / std::max(from.cutOff[v], 1e-300L)),
                        v == u ? 0.0 : 1.0, 1e-9)
                << "from " << network.names[u] << " to " << network.names[v];
    }
}
