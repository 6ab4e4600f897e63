// The network drawn in the plane: a point for every node, no two links crossing, no two nodes on
// one point, on networks of every shape the reader meets, and K5 refused.
#include <gtest/gtest.h>

#include <random>

#include "NetworkDual.h"
#include "NetworkTexts.h"
#include "PlanarLayout.h"

namespace {

void ExpectPlanarDrawing(const std::string& text, const std::string& name) {
    const NetworkDual outcome = NetworkToDual(text);
    std::vector<std::pair<int, int>> links;
    for (const Link& link : outcome.network.links) links.push_back({link.u, link.v});
    const auto points =
        PlanarLayout(static_cast<int>(outcome.network.names.size()), links, OuterCycle(outcome));
    ASSERT_TRUE(points) << name;
    ASSERT_EQ(points->size(), outcome.network.names.size()) << name;
    for (std::size_t i = 0; i < links.size(); ++i)
        for (std::size_t j = i + 1; j < links.size(); ++j) {
            const auto [a, b] = links[i];
            const auto [c, d] = links[j];
            ASSERT_FALSE(SegmentsCross((*points)[a], (*points)[b], (*points)[c], (*points)[d]))
                << name << ": links " << i << " and " << j << " cross";
        }
    for (std::size_t u = 0; u < points->size(); ++u)
        for (std::size_t v = u + 1; v < points->size(); ++v)
            ASSERT_FALSE((*points)[u].x == (*points)[v].x && (*points)[u].y == (*points)[v].y)
                << name << ": nodes " << u << " and " << v << " on one point";
}

TEST(PlanarLayout, NoTwoLinksCrossOnNetworksOfEveryShape) {
    const std::vector<std::pair<std::string, std::string>> networks{
        {"house", "1 2\n2 3\n3 4\n4 1\n3 5\n4 5\n"},
        {"grid 4 x 4", Grid(4, 4)},
        {"wheel 9", Wheel(9)},
        {"cube", Cube},
        {"octahedron", Octahedron},
        {"a path with a triangle (bridges)", "a b\nb c\nc d\nd e\ne c\n"},
        {"in pieces", "a b\nb c\nc a\nx y\n"},
        {"parallel links", "a b\na b\nb c\nc a\n"},
        {"grid 34 x 34", Grid(34, 34)},
    };
    for (const auto& [name, text] : networks) ExpectPlanarDrawing(text, name);
    std::mt19937 random(3);
    for (int k = 0; k < 30; ++k) ExpectPlanarDrawing(Edges(RandomPlanarLinks(random)), "random");
}

TEST(PlanarLayout, ExamplesOfItsHeader) {
    EXPECT_FALSE(PlanarLayout(
        5, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}));
    const auto two = PlanarLayout(2, {{0, 1}});
    ASSERT_TRUE(two);
    EXPECT_EQ((*two)[1].x, 1);
    const NetworkDual house = NetworkToDual("1 2\n2 3\n3 4\n4 1\n3 5\n4 5\n");
    EXPECT_EQ(OuterCycle(house), (std::vector<int>{0, 1, 2, 4, 3}));
    // Two triangles on one node: the face around both meets it twice.
    EXPECT_TRUE(OuterCycle(NetworkToDual("a b\nb c\nc a\nc d\nd e\ne c\n")).empty());
}

TEST(PlanarLayout, SegmentsCrossOnlyInsideBoth) {
    EXPECT_TRUE(SegmentsCross({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    EXPECT_FALSE(SegmentsCross({0, 0}, {1, 1}, {1, 1}, {2, 0}));  // a shared end
    EXPECT_TRUE(SegmentsCross({0, 0}, {2, 0}, {1, 0}, {3, 0}));   // overlapping on a line
    EXPECT_TRUE(SegmentsCross({0, 0}, {2, 0}, {1, 0}, {1, 5}));   // an end inside the other
    EXPECT_FALSE(SegmentsCross({0, 0}, {1, 0}, {2, 0}, {3, 0}));  // on a line, apart
}

}  // namespace
