// One road from a network's text to its dual: every kind of outcome, with the links that show it.
#include <gtest/gtest.h>

#include "NetworkDual.h"

namespace {

std::string Lines(const std::vector<Link>& links) {
    std::string text;
    for (const Link& link : links) text += std::to_string(link.line) + " ";
    return text;
}

TEST(NetworkDual, ExamplesOfItsHeader) {
    NetworkDual house = NetworkToDual("1 2\n2 3\n3 4\n4 1\n3 5\n4 5\n");
    EXPECT_EQ(house.kind, NetworkDual::Kind::Dual);
    ASSERT_TRUE(house.dual);
    EXPECT_EQ(DualMatrixRows(*house.dual),
              (BlockRows{{"0", "3", "2"}, {"3", "0", "1"}, {"2", "1", "0"}}));

    const NetworkDual path = NetworkToDual("a b\nb c\n");
    EXPECT_EQ(path.kind, NetworkDual::Kind::Bridges);
    EXPECT_EQ(Lines(path.bridges), "1 2 ");
    EXPECT_TRUE(path.dual);

    EXPECT_EQ(NetworkToDual("a b\nc d\n").kind, NetworkDual::Kind::InPieces);
    const NetworkDual loop = NetworkToDual("x x\n");
    EXPECT_EQ(loop.kind, NetworkDual::Kind::SingleNode);
    EXPECT_EQ(loop.network.warnings.size(), 1u);
    EXPECT_EQ(NetworkToDual("# nothing\n").kind, NetworkDual::Kind::NoLinks);
    EXPECT_THROW(NetworkToDual("1 2 3\n"), NetworkError);
}

TEST(NetworkDual, BridgesAndObstructionComeByLine) {
    // A triangle with a tail whose links are listed backwards.
    const NetworkDual tail = NetworkToDual("5 4\n3 4\n1 2\n2 3\n3 1\n");
    EXPECT_EQ(tail.kind, NetworkDual::Kind::Bridges);
    EXPECT_EQ(Lines(tail.bridges), "1 2 ");
    // K3,3 listed from its last link to its first.
    const NetworkDual k33 = NetworkToDual("c z\nc y\nc x\nb z\nb y\nb x\na z\na y\na x\n");
    EXPECT_EQ(k33.kind, NetworkDual::Kind::NotPlanar);
    EXPECT_EQ(Lines(k33.obstruction), "1 2 3 4 5 6 7 8 9 ");
}

}  // namespace
