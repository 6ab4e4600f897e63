// A link's figures as engineers keep them (MTBF and MTTR, a length and a rate per km) made its
// p: the header's examples, an edge list's columns of figures and their faults, the lengths a
// file does not give taken from where its nodes are, and a fault naming the links with neither.
#include <gtest/gtest.h>

#include <cmath>

#include "LinkFigures.h"

TEST(LinkFigures, ExamplesOfItsHeader) {
    EXPECT_NEAR(HoursP(9990, 10), 0.001, 1e-15);
    EXPECT_NEAR(PerKmP({0.001, 0}, 100), 0.0951625819640404, 1e-15);
    EXPECT_NEAR(PerKmP({0.001, 12}, 100), 1.2 / (8766 + 1.2), 1e-18);
    EXPECT_NEAR(GreatCircleKm(-0.1276, 51.5072, 2.3522, 48.8566), 343.6, 0.1);
    // A tiny rate keeps its digits (1 - e^-x taken as expm1).
    EXPECT_NEAR(PerKmP({1e-12, 0}, 1) / 1e-12, 1, 1e-12);
    EXPECT_EQ(GreatCircleKm(10, 20, 10, 20), 0);
    // Antipodes: half the Earth's circumference.
    EXPECT_NEAR(GreatCircleKm(0, 0, 180, 0), std::numbers::pi * EarthRadiusKm, 1e-6);
}

TEST(LinkFigures, PositiveFigures) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    for (const Case& c :
         {Case{"9990", 9990.0}, Case{"1e3", 1000.0}, Case{"12,5", 12.5}, Case{"0.25", 0.25},
          Case{"0", std::nullopt}, Case{"-3", std::nullopt}, Case{"inf", std::nullopt},
          Case{"nan", std::nullopt}, Case{"12 h", std::nullopt}, Case{"", std::nullopt}})
        EXPECT_EQ(PositiveFigure(c.text), c.value) << c.text;
}

// An edge list read with columns of figures, then made p: each link's as the formulas give, in
// its order, a header row left out; the faults of the columns named with their line.
TEST(LinkFigures, EdgeListColumns) {
    Network hours = ReadNetwork("from;to;mtbf;mttr\na;b;9990;10\nb;c;4990,5;9,5\n",
                                ColumnsOf(LinkFigure::Hours));
    ASSERT_EQ(hours.links.size(), 2u);
    EXPECT_EQ(hours.linkRepair, (std::vector<double>{10, 9.5}));
    TakeFigures(hours, LinkFigure::Hours);
    EXPECT_NEAR(hours.linkP[0], 0.001, 1e-15);
    EXPECT_NEAR(hours.linkP[1], 9.5 / 5000, 1e-15);
    EXPECT_TRUE(hours.linkRepair.empty());
    // Hours far above one half are no availabilities: no warning that they look like them.
    EXPECT_EQ(hours.warnings.size(), 1u);  // the header row's

    Network lengths = ReadNetwork("a b 100\nb c 250\n", ColumnsOf(LinkFigure::Km));
    TakeFigures(lengths, LinkFigure::Km, {0.001, 0});
    EXPECT_NEAR(lengths.linkP[0], -std::expm1(-0.1), 1e-15);
    EXPECT_NEAR(lengths.linkP[1], -std::expm1(-0.25), 1e-15);

    struct Fault {
        const char* text;
        LinkFigure figure;
        int line;
        const char* message;
    };
    for (const Fault& fault : {
             Fault{"a b 100\nb c x\n", LinkFigure::Km, 2,
                   "'x' is not a number: a link's third field is its length in km, a number "
                   "above 0"},
             Fault{"a b 0\n", LinkFigure::Km, 1,
                   "'0' is not a number: a link's third field is its length in km, a number "
                   "above 0"},
             Fault{"a b 9990 10\nb c 10\n", LinkFigure::Hours, 2,
                   "expected two node names and its MTBF and MTTR in hours, numbers above 0, "
                   "found 3 fields"},
             Fault{"a b 9990 -1\n", LinkFigure::Hours, 1,
                   "'-1' is not a number: a link's third and fourth fields are its MTBF and "
                   "MTTR in hours, numbers above 0"},
             Fault{"a b 100\nb c\n", LinkFigure::Km, 2,
                   "no probability, where line 1 gives its link one: give every link its p, or "
                   "none"},
         }) {
        try {
            ReadNetwork(fault.text, ColumnsOf(fault.figure));
            ADD_FAILURE() << fault.text;
        } catch (const NetworkError& error) {
            EXPECT_EQ(error.Line(), fault.line) << fault.text;
            EXPECT_STREQ(error.what(), fault.message) << fault.text;
        }
    }
}

// No lengths given: each link's is the distance between its ends where the file places them;
// where it does not, the fault names the first such link and counts the rest.
TEST(LinkFigures, LengthsFromPlaces) {
    Network placed = ReadNetwork("london paris\nparis london2\n");
    placed.edgeNumbers = true;
    placed.places.x = {-0.1276, 2.3522, -0.1276};
    placed.places.y = {51.5072, 48.8566, 51.5072};
    Network unplaced = placed;
    TakeFigures(placed, LinkFigure::Km, {0.001, 0});
    ASSERT_EQ(placed.linkP.size(), 2u);
    EXPECT_NEAR(placed.linkP[0],
                -std::expm1(-0.001 * GreatCircleKm(-0.1276, 51.5072, 2.3522, 48.8566)), 1e-15);
    EXPECT_EQ(placed.linkP[0], placed.linkP[1]);

    unplaced.places.x[1] = std::nan("");
    try {
        TakeFigures(unplaced, LinkFigure::Km, {0.001, 0});
        ADD_FAILURE();
    } catch (const NetworkError& error) {
        EXPECT_STREQ(error.what(),
                     "edge 1 (london-paris) and 1 more links: no length in km: an end has no "
                     "Longitude and Latitude; name the edges' attribute of km with --link-p");
    }
    Network list = ReadNetwork("a b\nb c\n", ColumnsOf(LinkFigure::Km));
    try {
        TakeFigures(list, LinkFigure::Km, {0.001, 0});
        ADD_FAILURE();
    } catch (const NetworkError& error) {
        EXPECT_EQ(error.Line(), 1);
        EXPECT_STREQ(error.what(),
                     "line 1 (a-b) and 1 more links: no length in km: give each link its length "
                     "as a third field");
    }
}
