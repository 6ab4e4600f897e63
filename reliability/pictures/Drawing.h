#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DualTable.h"
#include "Limits.h"
#include "NetworkDual.h"
#include "PlanarLayout.h"
#include "WeakLinks.h"

// What a picture of a network shows: its nodes where PlanarLayout puts them, each link a line
// coloured by how weak it is (WeakLinks.h), and the nodes' names while there are few enough to
// read. A typed matrix is drawn as its own graph: the faces are the points, the links between two
// faces one line with their count.
//
//   the house, D = 2 -> 5 points, 6 lines: five in a minimum cut, 3-4 in a cut of three; names
//   K5's dual      -> nullopt: no graph that is not planar is drawn, unless placed
//   Abilene.graphml -> its 11 sites where they are, New York east of Chicago
struct Drawing {
    struct Line {
        int a, b;
        Weakness weakness = Weakness::None;
        std::int32_t count = 1;  // links it stands for (a dual's bundle)
    };
    std::vector<Point> points;
    std::vector<std::string> names;  // empty past MaxNamedNodes
    std::vector<Line> lines;
    bool dual = false;  // faces as points
    bool map = false;   // the nodes at their places: one scale for both axes
    // A map's nodes whose file gives no place, put by their neighbours (empty: all placed).
    std::vector<char> guessed;
    // The nodes the weak links are of, where some were chosen (empty: the whole network).
    std::vector<char> terminals;
    // By node, each one's chance of being cut off from the node `shadeFrom` (--source), where it
    // was asked: the picture colours the nodes by it (empty: not asked).
    std::vector<double> shade;
    int shadeFrom = -1;
    // A map's longitude scale, the cosine of its middle latitude: a place (lon, lat) is drawn at
    // (lon x mapScale, -lat).
    double mapScale = 1;
    // The worst regional disaster, where one was asked (--disaster-radius): its disk's outline
    // in the points' frame, the links it takes by line, its radius and what it cuts off.
    std::vector<Point> disk;
    std::vector<char> struck;
    double diskKm = 0;
    int diskCutOff = 0;
};

// A network whose file gives its nodes' places (Latitude and Longitude) is drawn at them, as a
// map, crossings and all (a node without a place at the middle of its placed neighbours, marked
// as guessed); any other in the plane without crossings (PlanarLayout.h). Nullopt when
// it has no links, or is neither placed nor planar; in pieces it is drawn uncoloured. With
// `terminals` (by node), the links coloured are those of the terminals' minimum cuts.
std::optional<Drawing> DrawNetwork(const NetworkDual& outcome, int d,
                                   const std::vector<char>& terminals = {});
std::optional<Drawing> DrawDual(const DualTable& table, int d);
