// What the drawing shows, before it is painted: the drawing's lines and how weak each is.
#include <gtest/gtest.h>

#include "Drawing.h"
#include "NetworkDual.h"

namespace {

const char* const House = "1 2\n2 3\n3 4\n4 1\n3 5\n4 5\n";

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
