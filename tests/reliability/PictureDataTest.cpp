// What the pictures show, before any is painted: the curve's figures against the sweep and the
// estimates, the drawing's lines and how weak each is.
#include <gtest/gtest.h>

#include <cmath>

#include "Curve.h"
#include "Drawing.h"
#include "FrontierSweep.h"
#include "NetworkDual.h"
#include "SecondOrder.h"

namespace {

const char* const House = "1 2\n2 3\n3 4\n4 1\n3 5\n4 5\n";

TEST(PictureData, TheHousesCurve) {
    const NetworkDual house = NetworkToDual(House);
    const SweepGraph graph = DualGraph(*house.dual);
    const auto c2 = SecondCoefficient(*house.dual, 2, 4);
    const UCurve curve = CurveOfU(graph, 2, 4, c2, 0.1L);
    ASSERT_TRUE(curve.exact);
    ASSERT_EQ(curve.points.size(), 33u);
    EXPECT_NEAR(static_cast<double>(curve.points.front().p), 1e-4, 1e-12);
    EXPECT_NEAR(static_cast<double>(curve.points.back().p), 0.5, 1e-12);
    for (const CurvePoint& point : curve.points) {
        const long double ps[] = {point.p};
        EXPECT_EQ(*point.U, SweepUnreliability(graph, PlanSweep(graph), ps)[0]);
        // P and P2 where they are probabilities: P = 4p² reaches 1 at p = 0.5.
        const double P = 4 * std::pow(static_cast<double>(point.p), 2);
        ASSERT_EQ(point.P.has_value(), P < 1) << static_cast<double>(point.p);
        if (point.P) {
            EXPECT_NEAR(static_cast<double>(*point.P), P, 1e-15);
        }
        if (point.p <= 0.1L) {
            EXPECT_TRUE(point.P2);
        }
    }
    // P is within 10 % of U up to p = 0.3 or so, and off beyond.
    const auto off = WhereEstimateIsOff(curve);
    ASSERT_EQ(off.size(), 1u);
    EXPECT_GT(off[0].first, 0.25L);
    EXPECT_NEAR(static_cast<double>(off[0].second), 0.5, 1e-12);
}

TEST(PictureData, ACurveTooWideForTheSweepIsSampled) {
    const NetworkDual house = NetworkToDual(House);
    CurveOptions options;
    options.sweepBudget = 1;  // nothing fits
    const UCurve curve = CurveOfU(DualGraph(*house.dual), 2, 4, std::nullopt, 0.1L, options);
    EXPECT_FALSE(curve.exact);
    EXPECT_NE(curve.note.find("wide"), std::string::npos) << curve.note;
    ASSERT_EQ(curve.points.size(), 9u);
    for (const CurvePoint& point : curve.points) {
        ASSERT_TRUE(point.sampled);
        EXPECT_FALSE(point.P2);  // no coefficient given
    }
}

TEST(PictureData, TheHouseDrawnWithItsWeakLinks) {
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
