// A network's core split at its cut vertices, U swept block by block: the blocks its header
// gives, and U against the enumeration of every set of failed links, the links in random order
// and each with its own p, down to p where U is tiny.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "LinkBlocks.h"
#include "network/NetworkTexts.h"
#include "reliability/LinkEnumeration.h"

namespace {

TEST(LinkBlocks, SplitAtCutVerticesEachReducedAgain) {
    const struct {
        const char* name;
        std::string text;
        std::size_t blocks;
        std::vector<std::size_t> left;  // the links each block still sweeps, where any
    } cases[] = {
        {"two K4 sharing a corner",
         std::string(Tetrahedron) + "4 6\n4 7\n4 8\n6 7\n6 8\n7 8\n",
         2,
         {6, 6}},
        // v, between 1 and 2, is on five links, but on two in its block: in series there.
        {"a K4 on the node that splits a link of another",
         "1 v\nv 2\n1 3\n1 4\n2 3\n2 4\n3 4\nv 6\nv 7\nv 8\n6 7\n6 8\n7 8\n",
         2,
         {6, 6}},
        {"two K4 joined by a link",
         std::string(Tetrahedron) + "5 6\n5 7\n5 8\n6 7\n6 8\n7 8\n4 5\n",
         3,
         {6, 6}},
        {"K4", Tetrahedron, 1, {6}},
        {"K4, a triangle on a corner, a spur",
         std::string(Tetrahedron) + "4 x\nx y\ny 4\n1 s\n",
         1,
         {6}},
    };
    for (const auto& c : cases) {
        const LinkBlocks split = SplitIntoBlocks(LinksGraph(ReadNetwork(c.text)));
        std::vector<std::size_t> left;
        for (const auto& block : split.blocks)
            if (!block.reduction.graph.edges.empty())
                left.push_back(block.reduction.graph.edges.size());
        EXPECT_EQ(split.blocks.size(), c.blocks) << c.name;
        EXPECT_EQ(left, c.left) << c.name;
    }
}

// Small 2-connected pieces (K4, rings with chords, a doubled link) glued at random nodes, and a
// spur: the cores of these have cut vertices.
std::string BlockyNetwork(std::mt19937& random) {
    std::vector<std::pair<int, int>> links;
    int nodes = 1;
    const int pieces = 2 + static_cast<int>(random() % 2);
    for (int k = 0; k < pieces; ++k) {
        const int at = static_cast<int>(random() % static_cast<unsigned>(nodes));
        if (random() % 3 == 0) {  // K4
            const int a = nodes, b = nodes + 1, c = nodes + 2;
            nodes += 3;
            for (const auto& link : std::vector<std::pair<int, int>>{
                     {at, a}, {at, b}, {at, c}, {a, b}, {a, c}, {b, c}})
                links.push_back(link);
            continue;
        }
        const int size = 2 + static_cast<int>(random() % 3);
        std::vector<int> ring = {at};
        for (int v = 1; v < size; ++v) ring.push_back(nodes++);
        for (std::size_t v = 0; v < ring.size(); ++v)
            links.push_back({ring[v], ring[(v + 1) % ring.size()]});
        if (size == 2) links.push_back({ring[0], ring[1]});
        if (size == 4 && random() % 2) links.push_back({ring[0], ring[2]});
    }
    if (links.size() < 18 && random() % 2) {
        const int at = static_cast<int>(random() % static_cast<unsigned>(nodes));
        links.push_back({at, nodes++});
    }
    std::shuffle(links.begin(), links.end(), random);
    return Edges(links);
}

TEST(LinkBlocks, UEqualsTheEnumerationInAnyLinkOrder) {
    std::mt19937 random(17);
    std::uniform_real_distribution<double> odds(0.001, 0.6);
    std::vector<std::string> texts = {
        "1 2\n2 3\n3 1\n3 4\n4 5\n5 3\n",
        std::string(Tetrahedron) + "5 6\n5 7\n5 8\n6 7\n6 8\n7 8\n4 5\n",
        std::string(Tetrahedron) + "4 x\nx y\ny 4\n1 s\n4 z\nz w\nw 4\nw x\n"};
    for (int k = 0; k < 25; ++k) texts.push_back(BlockyNetwork(random));
    for (const std::string& text : texts) {
        const Network network = ReadNetwork(text);
        ASSERT_LE(network.links.size(), 18u) << text;
        std::vector<long double> own(network.links.size());
        for (long double& each : own) each = odds(random);
        const std::vector<long double> tiny(own.size(), 1e-6L);
        const LinkBlocks split = SplitIntoBlocks(LinksGraph(network));
        const std::vector<std::vector<long double>> failures = {own, tiny};
        const auto u = BlockedUnreliability(split, failures, std::size_t{1} << 26);
        EXPECT_NEAR(u[0] / Enumerate(network, own).U, 1.0L, 1e-14L) << text;
        EXPECT_NEAR(u[1] / Enumerate(network, tiny).U, 1.0L, 1e-12L) << text;
    }
}

}  // namespace
