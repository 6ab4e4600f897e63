// Availabilities as engineers give them, and downtime and nines as they read them back: the
// header's examples, and the warning that p look like availabilities taken back once they are
// read as such.
#include <gtest/gtest.h>

#include "Availability.h"

TEST(Availability, ExamplesOfItsHeader) {
    Network network;
    network.linkP = {0.9995, 0.999};
    NoteAvailabilities(network);
    ASSERT_EQ(network.warnings.size(), 1u);
    network.warnings.insert(network.warnings.begin(), "line 3: a header row");
    TakeAvailabilities(network);
    EXPECT_NEAR(network.linkP[0], 0.0005, 1e-15);
    EXPECT_NEAR(network.linkP[1], 0.001, 1e-15);
    EXPECT_EQ(network.warnings, std::vector<std::string>{"line 3: a header row"});
    EXPECT_DOUBLE_EQ(DowntimeMinutesPerYear(0.001L), 525.96);
    EXPECT_DOUBLE_EQ(*Nines(0.001L), 3);
    EXPECT_EQ(DowntimeMinutesPerYear(0), 0);
    EXPECT_EQ(Nines(0), std::nullopt);
}

// Figures that do not look like availabilities (one below one half) carry no warning to take
// back, and are turned all the same: a link available half the time or less is a poor link,
// not a slip.
TEST(Availability, PoorLinksAreTurnedAlike) {
    Network network;
    network.linkP = {0.4, 1, 0};
    NoteAvailabilities(network);
    EXPECT_TRUE(network.warnings.empty());
    TakeAvailabilities(network);
    EXPECT_EQ(network.linkP, (std::vector<double>{0.6, 0, 1}));
}
