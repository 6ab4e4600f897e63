// Regional disasters against brute force: the links each disk takes, against each arc sampled
// point by point; the worst disk of the scan, against every centre of a grid twice as fine; the
// header's examples.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>
#include <set>

#include "Disasters.h"
#include "LinkFigures.h"
#include "NetworkText.h"

namespace {

Network Zoo(const std::string& file) {
    std::ifstream in(EXAMPLES_DIR "/zoo/" + file, std::ios::binary);
    return ReadAnyNetwork(std::string(std::istreambuf_iterator<char>(in), {}));
}

// The nearest a link comes to (lon, lat), in km, from 2000 points along its great-circle arc.
double SampledKm(const Network& network, std::size_t e, double lon, double lat) {
    const Link& link = network.links[e];
    const double r = std::numbers::pi / 180;
    auto unit = [&](int v) {
        const double phi = network.places.y[static_cast<std::size_t>(v)] * r,
                     lambda = network.places.x[static_cast<std::size_t>(v)] * r;
        return std::array<double, 3>{std::cos(phi) * std::cos(lambda),
                                     std::cos(phi) * std::sin(lambda), std::sin(phi)};
    };
    const auto a = unit(link.u), b = unit(link.v);
    double nearest = 1e18;
    for (int k = 0; k <= 2000; ++k) {
        const double t = k / 2000.0;
        std::array<double, 3> x{};
        double norm = 0;
        for (int i = 0; i < 3; ++i) x[i] = (1 - t) * a[i] + t * b[i], norm += x[i] * x[i];
        norm = std::sqrt(norm);
        const double xLat = std::asin(x[2] / norm) / r, xLon = std::atan2(x[1], x[0]) / r;
        nearest = std::min(nearest, GreatCircleKm(lon, lat, xLon, xLat));
    }
    return nearest;
}

// The nodes' extent: south, north, west, east.
std::array<double, 4> Extent(const Network& network) {
    std::array<double, 4> extent{90, -90, 180, -180};
    for (std::size_t v = 0; v < network.names.size(); ++v)
        extent = {
            std::min(extent[0], network.places.y[v]), std::max(extent[1], network.places.y[v]),
            std::min(extent[2], network.places.x[v]), std::max(extent[3], network.places.x[v])};
    return extent;
}

TEST(Disasters, EachDiskTakesTheLinksThatPassWithinIt) {
    std::mt19937 random(5);
    for (const char* file : {"Abilene.graphml", "Nsfnet.graphml", "Geant2012.graphml"}) {
        const Network network = Zoo(file);
        std::uniform_int_distribution<std::size_t> node(0, network.names.size() - 1);
        std::normal_distribution<double> off(0, 1.5);
        for (int round = 0; round < 60; ++round) {
            const std::size_t near = node(random);
            const double lon = network.places.x[near] + off(random),
                         lat = network.places.y[near] + off(random);
            const std::vector<int> hit = LinksHit(network, lon, lat, 100);
            for (std::size_t e = 0; e < network.links.size(); ++e) {
                const double km = SampledKm(network, e, lon, lat);
                if (std::fabs(km - 100) < 0.5) continue;  // on the edge: either is right
                const bool taken =
                    std::find(hit.begin(), hit.end(), static_cast<int>(e)) != hit.end();
                EXPECT_EQ(taken, km < 100) << file << " link " << e << " at " << km << " km";
            }
        }
    }
}

TEST(Disasters, TheWorstDiskAgreesWithAFinerGrid) {
    for (const char* file : {"Abilene.graphml", "Nsfnet.graphml", "BtEurope.graphml",
                             "Geant2012.graphml", "Kdl.graphml"}) {
        const Network network = Zoo(file);
        const DisasterScan scan = ScanDisasters(network, 100, {}, 10);
        ASSERT_FALSE(scan.worst.empty()) << file;
        // Every centre of a grid of half the step, each disk's loss counted afresh.
        const auto [south, north, west, east] = Extent(network);
        const double degree = EarthRadiusKm * std::numbers::pi / 180;
        const double step = scan.stepKm / 2 / degree, widen = 100 / degree;
        const DiskHits hits(network, 100);
        int worst = 0;
        for (double lat = south - widen; lat <= north + widen; lat += step) {
            const double shrink = std::cos(lat * std::numbers::pi / 180);
            for (double lon = west - widen / shrink; lon <= east + widen / shrink;
                 lon += step / shrink)
                worst = std::max(worst, LostWithout(network, hits.At(lon, lat), {}).nodes);
        }
        EXPECT_EQ(scan.worst.front().cutOff, worst) << file;
        // Each listed disk takes what it says, and none lies within another listed one.
        for (const Disaster& disaster : scan.worst) {
            EXPECT_EQ(LinksHit(network, disaster.lon, disaster.lat, 100), disaster.links) << file;
            EXPECT_EQ(LostWithout(network, disaster.links, {}).nodes, disaster.cutOff) << file;
        }
    }
}

// The scan tries only the centres near the links: it finds every distinct set the whole grid's
// centres find (each centre tried against every link), on the Zoo's networks and on links
// across the antimeridian and near a pole; and with small disks over a wide map it answers where
// the whole grid would be past the limit.
TEST(Disasters, TheCentresNearTheLinksFindWhatTheWholeGridFinds) {
    Network far = ReadNetwork("a b\nb c\nc d\nd a\ne f\n");
    far.places.x = {179.5, -179.2, -178.9, 179.8, 10};
    far.places.y = {-10, -10.5, -9.5, -9.8, 84};
    far.places.x.push_back(-170), far.places.y.push_back(86);
    struct Case {
        std::string name;
        Network network;
        double radius;
    };
    std::vector<Case> cases{{"across the antimeridian and near a pole", far, 60},
                            {"Abilene", Zoo("Abilene.graphml"), 100},
                            {"Nsfnet", Zoo("Nsfnet.graphml"), 40},
                            {"Geant2012", Zoo("Geant2012.graphml"), 150}};
    for (const Case& c : cases) {
        const Network& network = c.network;
        const DisasterScan scan = ScanDisasters(network, c.radius, {}, 1000000);
        const auto [south, north, west, east] = Extent(network);
        const double degree = EarthRadiusKm * std::numbers::pi / 180;
        const double step = scan.stepKm / degree, widen = c.radius / degree;
        const DiskHits hits(network, c.radius);
        std::set<std::vector<int>> sets;
        const double first = std::max(-90.0, south - widen), last = std::min(90.0, north + widen);
        for (int row = 0; first + row * step <= last; ++row) {
            const double lat = first + row * step;
            const double shrink = std::max(0.01, std::cos(lat * std::numbers::pi / 180));
            const double from = std::max(-180.0, west - widen / shrink),
                         to = std::min(180.0, east + widen / shrink);
            for (int k = 0; from + k * step / shrink <= to; ++k)
                if (const auto hit = hits.At(from + k * step / shrink, lat); !hit.empty())
                    sets.insert(hit);
        }
        EXPECT_EQ(scan.distinct, sets.size()) << c.name;
        EXPECT_GT(scan.distinct, 0u) << c.name;
    }
    // Two sites 20 km apart on either side of the world: disks of 2 km.
    Network two = ReadNetwork("a b\nc d\n");
    two.places.x = {-170, -169.8, 170, 170.2};
    two.places.y = {-60, -60, 60, 60};
    const DisasterScan small = ScanDisasters(two, 2, {}, 10);
    EXPECT_EQ(small.distinct, 2u);
    ASSERT_FALSE(small.worst.empty());
    EXPECT_EQ(small.worst.front().cutOff, 2);
}

TEST(Disasters, ExamplesOfItsHeader) {
    // b at (0, 0); a and c 300 km east and west along the equator.
    const double east = 300 / (EarthRadiusKm * std::numbers::pi / 180);
    Network path = ReadNetwork("a b\nb c\n");
    path.places.x = {east, 0, -east};
    path.places.y = {0, 0, 0};
    const DisasterScan scan = ScanDisasters(path, 100, {}, 10);
    ASSERT_FALSE(scan.worst.empty());
    EXPECT_EQ(scan.worst.front().links, (std::vector<int>{0, 1}));
    EXPECT_EQ(scan.worst.front().cutOff, 2);
    EXPECT_EQ(scan.distinct, 3u);
    EXPECT_EQ(scan.worst.size(), 1u);  // {a-b} and {b-c} lie within it
    EXPECT_EQ(LinksHit(path, east, 0, 100), (std::vector<int>{0}));
    EXPECT_EQ(LostWithout(path, std::vector<int>{0}, {}).nodes, 1);
    // Weighed: the heavier end stays with the larger piece.
    const std::vector<double> weight{5, 1, 1};
    EXPECT_EQ(LostWithout(path, std::vector<int>{0}, weight).weight, 5);
    try {
        ScanDisasters(ReadNetwork("a b\n"), 100, {}, 10);
        FAIL();
    } catch (const DisasterError& error) {
        EXPECT_EQ(error.what,
                  "the network's nodes have no Longitude and Latitude: a disaster has nowhere to "
                  "strike");
    }
    // A world-wide grid of tiny disks is refused before it is scanned.
    Network wide = path;
    wide.places.x = {-170, 0, 170};
    wide.places.y = {-60, 0, 60};
    try {
        ScanDisasters(wide, 0.5, {}, 10);
        FAIL();
    } catch (const DisasterError& error) {
        EXPECT_NE(error.what.find("centres near its links, more than 4000000: give a larger "
                                  "radius"),
                  std::string::npos)
            << error.what;
    }
}

}  // namespace
