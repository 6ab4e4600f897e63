// How much a source keeps where links fail in shared-risk groups too: each node's chance of being
// cut off, the expected weight joined and the distribution of the nodes lost, from a source's
// diagram with the groups' levels, and every pair's chance of being parted, against every state of
// every link and group tried, on small networks in random link orders with random groups (one link
// in several, a group of one link).
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "AllPairsSweep.h"
#include "LinkPlan.h"
#include "LinkReduction.h"
#include "LostSweep.h"
#include "SourceSweep.h"
#include "reliability/LinkEnumeration.h"

namespace {

// Figures summed over the states tried. `lost` has one entry per node: the source is never cut off
// from itself, so counts run from 0 to n - 1. `parted` does not depend on the source and is
// symmetric, with zeros on its diagonal.
struct Expected {
    std::vector<long double> cutOff;               // by node
    std::vector<long double> lost;                 // by count of the other nodes cut off
    std::vector<std::vector<long double>> parted;  // by node, by node
};

// Every set of failed links and groups: a link is down where it fails or any of its groups does.
Expected EnumeratedWithGroups(const Network& network, const std::vector<long double>& p,
                              const std::vector<std::vector<int>>& groups, int source) {
    const std::size_t m = network.links.size(), n = network.names.size();
    // Links take bits and entries of `p` from 0 to m - 1, and group g takes m + g, so `p` needs an
    // entry for each of them. The sum must stay below 32 for the shift in the loop, and each
    // further link or group doubles the states.
    const std::size_t all = m + groups.size();
    Expected expected{std::vector<long double>(n, 0), std::vector<long double>(n, 0),
                      std::vector<std::vector<long double>>(n, std::vector<long double>(n, 0))};
    for (std::uint32_t failed = 0; failed < (1u << all); ++failed) {
        long double chance = 1;
        // The factors multiply because links and groups fail independently. With two links and one
        // group holding link 1, `failed` = 4 has chance (1 - p[0]) * (1 - p[1]) * p[2], and link 1
        // is down though its own bit is clear.
        for (std::size_t e = 0; e < all; ++e) chance *= failed >> e & 1 ? p[e] : 1 - p[e];
        std::vector<char> down(m, 0);
        for (std::size_t l = 0; l < m; ++l) down[l] = failed >> l & 1;
        for (std::size_t g = 0; g < groups.size(); ++g)
            if (failed >> (m + g) & 1)
                for (const int l : groups[g]) down[static_cast<std::size_t>(l)] = 1;
        std::vector<int> piece(n);
        std::iota(piece.begin(), piece.end(), 0);
        // Halves the path as it climbs, pointing nodes at their grandparents, so a lookup writes
        // to `piece` but never changes which nodes share a root.
        auto root = [&](int v) {
            while (piece[static_cast<std::size_t>(v)] != v)
                v = piece[static_cast<std::size_t>(v)] =
                    piece[static_cast<std::size_t>(piece[static_cast<std::size_t>(v)])];
            return v;
        };
        for (std::size_t l = 0; l < m; ++l)
            if (!down[l]) {
                const int a = root(network.links[l].u), b = root(network.links[l].v);
                if (a != b) piece[static_cast<std::size_t>(a)] = b;
            }
        std::size_t count = 0;
        for (std::size_t v = 0; v < n; ++v)
            if (root(static_cast<int>(v)) != root(source)) expected.cutOff[v] += chance, ++count;
        expected.lost[count] += chance;
        for (std::size_t u = 0; u < n; ++u)
            for (std::size_t v = 0; v < n; ++v)
                if (root(static_cast<int>(u)) != root(static_cast<int>(v)))
                    expected.parted[u][v] += chance;
    }
    return expected;
}

}  // namespace

TEST(SourceGroups, MatchTheEnumerationOfLinksAndGroups) {
    std::mt19937 random(43);
    for (const std::string& text : SmallNetworks())
        for (int round = 0; round < 3; ++round) {
            Network network = ReadAnyNetwork(text);
            // Shuffled before anything refers to a link by position: the groups and `p` below
            // index this order.
            std::shuffle(network.links.begin(), network.links.end(), random);
            const std::size_t m = network.links.size(), n = network.names.size();
            std::uniform_int_distribution<int> link(0, static_cast<int>(m) - 1);
            std::uniform_real_distribution<double> odds(0.02, 0.5);
            std::vector<std::vector<int>> groups;
            // Group g draws g + 1 links, so the first always has exactly one. Draws may repeat,
            // and sorting puts equal ones side by side for `unique`: 4, 1, 4 becomes 1, 4.
            // Different groups may still share a link.
            for (int g = 0; g < 3; ++g) {
                std::vector<int> members{link(random)};
                for (int more = g; more > 0; --more) members.push_back(link(random));
                std::sort(members.begin(), members.end());
                members.erase(std::unique(members.begin(), members.end()), members.end());
                groups.push_back(members);
            }
            std::vector<long double> p;
            // The last round makes every failure rare, so a state with two failures weighs about
            // 1e-10 and lost digits would show in the ratios below.
            for (std::size_t e = 0; e < m + groups.size(); ++e)
                p.push_back(round == 2 ? 1e-5L : odds(random));
            const SweepGraph links = LinksGraph(network);
            const SweepPlan plan = PlanLinksWithGroups(links, groups);
            std::vector<double> weight;
            for (std::size_t v = 0; v < n; ++v) weight.push_back(1 + v % 3);
            const std::string where = text + " round " + std::to_string(round);
            const auto parted = AllPairsSweep(links, plan, p, std::size_t{1} << 30, {}, groups);
            // Any source would do here, as only the pairs are read.
            const auto expectedParted = EnumeratedWithGroups(network, p, groups, 0).parted;
            // Compared as a ratio: an absolute 1e-9 would accept 0 for a true 1e-10. Where the
            // expected chance is 0, as for a node with itself, dividing by 1e-300 lets only a
            // practically zero result pass.
            for (std::size_t u = 0; u < n; ++u)
                for (std::size_t v = 0; v < n; ++v)
                    EXPECT_NEAR(
                        static_cast<double>(parted[u][v] / std::max(expectedParted[u][v], 1e-300L)),
                        expectedParted[u][v] > 0 ? 1.0 : 0.0, 1e-9)
                        << where << " pair " << u << " " << v;
            for (int source = 0; source < static_cast<int>(n); ++source) {
                const Expected expected = EnumeratedWithGroups(network, p, groups, source);
                // One diagram for each source serves both sweeps below; the chances are handed to
                // the sweeps, not to the diagram.
                const SourceDiagram diagram = BuildSourceDiagram(
                    links, plan, source, std::size_t{1} << 30, SourceSweepStateBytes, {}, groups);
                const SourceMeasures found = SourceSweep(diagram, p, weight, std::size_t{1} << 30);
                // By linearity the expected weight is the sum of each other node's weight times
                // its chance of staying joined; the source's own weight is left out.
                long double joined = 0;
                for (std::size_t v = 0; v < n; ++v) {
                    EXPECT_NEAR(static_cast<double>(found.cutOff[v] /
                                                    std::max(expected.cutOff[v], 1e-300L)),
                                expected.cutOff[v] > 0 ? 1.0 : 0.0, 1e-9)
                        << where << " source " << source << " node " << v;
                    if (static_cast<int>(v) != source)
                        joined += weight[v] * (1 - expected.cutOff[v]);
                }
                EXPECT_NEAR(static_cast<double>(found.expected), static_cast<double>(joined), 1e-12)
                    << where << " source " << source;
                // A cap of n - 1, all the other nodes, keeps every count in its own entry, with
                // none lumped together.
                const LostDistribution lost =
                    LostSweep(diagram, p, static_cast<int>(n) - 1, std::size_t{1} << 30);
                // Must stop the test on a mismatch, since the loop indexes both lists up to n - 1.
                ASSERT_EQ(lost.exactly.size(), n) << where;
                for (std::size_t k = 0; k < n; ++k)
                    EXPECT_NEAR(
                        static_cast<double>(lost.exactly[k] / std::max(expected.lost[k], 1e-300L)),
                        expected.lost[k] > 0 ? 1.0 : 0.0, 1e-9)
                        << where << " source " << source << " k " << k;
            }
        }
}
