#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "Limits.h"
#include "Network.h"

// Regional disasters: a disk of one radius on the map takes every link that passes within the
// radius of its centre (great-circle distances on a sphere of EarthRadiusKm, a link being the
// shorter great-circle arc between its ends' Longitude and Latitude); a node inside loses all its
// links with it. What is lost is counted as the nodes outside the largest piece left.
//
// The disks' centres are a grid over the nodes' extent widened by the radius, every
// DisasterGridStep x the radius north-south and east-west (at each row's latitude); of them,
// those within the radius of some link are tried (the others hit nothing), at most
// MaxDisasterCentres. Each distinct set of links hit is kept once, with the first centre, row by
// row from the south and west to east, that hits it.
//
//   the path a-b-c, b at (0, 0), a and c 300 km east and west, radius 100 km
//     -> the worst disk takes both links at b: cut_off 2; a disk at a takes a-b: cut_off 1
//   a network without places -> DisasterError "the network's nodes have no Longitude and
//                               Latitude: a disaster has nowhere to strike"

struct DisasterError {
    std::string what;
};

struct Disaster {
    double lat = 0, lon = 0;  // a centre that hits these links
    std::vector<int> links;   // ascending
    int cutOff = 0;           // nodes outside the largest piece left
    double weightCutOff = 0;  // their weight, where weights are given
};

struct DisasterScan {
    std::vector<Disaster> worst;  // the worst distinct sets, none within another listed one
    std::size_t centres = 0, distinct = 0;  // centres: those tried, near some link
    std::size_t splitting = 0;              // distinct sets that split the network
    double stepKm = 0;
};

// The links a disk at (lon, lat) of `radiusKm` hits, ascending; the links of a node without a
// place are never hit. DiskHits keeps the links' arcs for many disks of one radius.
class DiskHits {
  public:
    DiskHits(const Network& network, double radiusKm);
    ~DiskHits();
    std::vector<int> At(double lon, double lat) const;

  private:
    struct Arcs;
    std::unique_ptr<Arcs> arcs_;
};
std::vector<int> LinksHit(const Network& network, double lon, double lat, double radiusKm);

// What a disk at each placed site takes: the nodes within the radius (the site among them) and
// the links.
struct Strike {
    int site;
    std::vector<int> nodes, links;
};
std::vector<Strike> StrikesAtSites(const Network& network, double radiusKm);

// The edge of a disk at (lon, lat) of `radiusKm`, `count` places (lon, lat) around it, from
// north clockwise.
//   (0, 0), 111.195 km, 4 -> about (0, 1), (1, 0), (0, -1), (-1, 0)
std::vector<std::pair<double, double>> DiskOutline(double lon, double lat, double radiusKm,
                                                   int count);

// The nodes outside the largest piece left with `out` failed (by link), and their weight
// (`weight` by node, empty: none).
struct Lost {
    int nodes = 0;
    double weight = 0;
};
Lost LostWithout(const Network& network, std::span<const int> out, std::span<const double> weight);

// The grid's disks, their `listed` worst distinct sets first: by weight cut off where `weight` is
// given, then by nodes cut off, then by links hit. Throws DisasterError where no node has a
// place, or the grid would pass MaxDisasterCentres.
DisasterScan ScanDisasters(const Network& network, double radiusKm, std::span<const double> weight,
                           std::size_t listed);
