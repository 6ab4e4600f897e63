// What the drawing shows, before it is painted: the drawing's lines and how weak each is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Drawing.h"
#include "Network.h"
#include "NetworkDual.h"
#include "PlanarLayout.h"

namespace {

const char* const House = "1 2\n2 3\n3 4\n4 1\n3 5\n4 5\n";

// Two sites: the links coloured are those of their own minimum cuts, not the network's bridges.
TEST(Drawing, TerminalsColourTheirOwnCuts) {
    const NetworkDual ring = NetworkToDual("a b\nb c\nc d\nd e\ne a\ne x\nc y\n");
    std::vector<char> terminals(ring.network.names.size(), 0);
    terminals[0] = terminals[2] = 1;  // a and c
    const auto drawing = DrawNetwork(ring, 2, terminals);
    ASSERT_TRUE(drawing);
    std::vector<Weakness> weakness;
    for (const Drawing::Line& line : drawing->lines) weakness.push_back(line.weakness);
    const Weakness M = Weakness::Minimum, N = Weakness::None;
    EXPECT_EQ(weakness, (std::vector<Weakness>{M, M, M, M, M, N, N}));
}

TEST(Drawing, TheHouseDrawnWithItsWeakLinks) {
    const auto drawing = DrawNetwork(NetworkToDual(House), 2);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->points.size(), 5u);
    EXPECT_EQ(drawing->names, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    ASSERT_EQ(drawing->lines.size(), 6u);  // one line a link
    int minimum = 0;
    for (const Drawing::Line& line : drawing->lines) {
        minimum += line.weakness == Weakness::Minimum;
        if ((line.a == 2 && line.b == 3) || (line.a == 3 && line.b == 2)) {  // 3-4
            EXPECT_EQ(line.weakness, Weakness::Next);
        }
    }
    EXPECT_EQ(minimum, 5);

    // Bridges are the minimum cuts when D = 1; a typed matrix is drawn as its faces.
    const auto bridged = DrawNetwork(NetworkToDual("a b\nb c\nc a\nc d\n"), 1);
    ASSERT_TRUE(bridged);
    EXPECT_EQ(bridged->lines.back().weakness, Weakness::Minimum);
    const auto dual = DrawDual(*NetworkToDual(House).dual, 2);
    ASSERT_TRUE(dual);
    EXPECT_TRUE(dual->dual);
    EXPECT_EQ(dual->lines.size(), 3u);  // the three bundles
    EXPECT_EQ(dual->names, (std::vector<std::string>{"1", "2", "3"}));
}

}  // namespace

namespace {

// A network whose file places its nodes is drawn at those places, as a map: north up, east to
// the right, crossings and all; a node without a place beside its placed neighbour.
TEST(Drawing, PlacedNodesAreDrawnWhereTheyAre) {
    Network network = ReadNetwork("Moscow Kazan\nKazan Samara\nSamara Moscow\nSamara Ufa\n");
    network.places.x = {37.6, 49.1, 50.1, std::nan("")};  // longitude; Ufa has none
    network.places.y = {55.8, 55.8, 53.2, std::nan("")};  // latitude
    const auto drawing = DrawNetwork(NetworkToDual(std::move(network)), 1);
    ASSERT_TRUE(drawing);
    const auto& at = drawing->points;
    EXPECT_LT(at[0].x, at[1].x);         // Moscow west of Kazan
    EXPECT_LT(at[1].y, at[2].y);         // Kazan north of Samara: higher up, a smaller y
    EXPECT_NEAR(at[3].x, at[2].x, 1.0);  // Ufa beside Samara, its one neighbour
    EXPECT_NEAR(at[3].y, at[2].y, 1.0);

    // K3,3 is not planar, and still drawn where its nodes are.
    Network k33 = ReadNetwork("a x\na y\na z\nb x\nb y\nb z\nc x\nc y\nc z\n");
    k33.places.x = {0, 1, 1, 2, 2, 0};
    k33.places.y = {0, 0, 1, 0, 1, 1};
    const NetworkDual outcome = NetworkToDual(std::move(k33));
    ASSERT_EQ(outcome.kind, NetworkDual::Kind::NotPlanar);
    EXPECT_TRUE(DrawNetwork(outcome, 0));
}

}  // namespace

namespace {

// Spurs (leaves and the trees hanging on one link) drawn apart from the core: each a short step
// out from its node, no two nodes together, no two links crossing.
TEST(Drawing, SpursAreDrawnApart) {
    const auto drawing =
        DrawNetwork(NetworkToDual("1 2\n2 3\n3 4\n4 1\n3 5\n4 5\n1 3\n5 6\n5 7\n7 8\n2 9\n"), 1);
    ASSERT_TRUE(drawing);
    const auto& at = drawing->points;
    double shortest = 1e9;
    for (const Drawing::Line& line : drawing->lines)
        shortest = std::min(shortest,
                            std::hypot(at[line.a].x - at[line.b].x, at[line.a].y - at[line.b].y));
    for (std::size_t v = 0; v < at.size(); ++v)
        for (std::size_t w = v + 1; w < at.size(); ++w)
            EXPECT_GT(std::hypot(at[v].x - at[w].x, at[v].y - at[w].y), shortest * 0.2)
                << drawing->names[v] << " and " << drawing->names[w];
    for (const Drawing::Line& a : drawing->lines)
        for (const Drawing::Line& b : drawing->lines)
            EXPECT_FALSE(SegmentsCross(at[a.a], at[a.b], at[b.a], at[b.b]));
    // The leaves' links are not much shorter than the core's: drawn where they can be read.
    EXPECT_GT(shortest, 0.05);
}

}  // namespace
