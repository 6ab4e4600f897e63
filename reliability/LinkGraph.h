#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "DualEdge.h"
#include "NetworkDual.h"
#include "SweepGraph.h"

// The dual's per-link view: one edge for every link, as sampling fails them link by link, each
// numbered by its place (links[k].link == k). A loop (a == b) is the dual of a bridge.
//
//   the house's dual (0-1 width 3, 0-2 width 2, 1-2 width 1) -> 6 links: 0-1 0-1 0-1 0-2 0-2 1-2
struct LinkGraph {
    int vertices = 0;
    std::vector<DualEdge> links;
};

// A typed table may count 2^31 links between two faces; sampling draws on at most this many
// (its walks' counts take about 100 bytes a link).
inline constexpr std::int64_t MaxSampledLinks = 10'000'000;

// Every bundle spread into its links, loops last; nullopt past MaxSampledLinks.
std::optional<LinkGraph> SpreadLinks(const SweepGraph& graph);

// A planar network's dual one edge a link, its bridges as loops, each edge numbered by its link's
// place in the network.
//
//   "a b\nb c\nc a\n" -> 2 faces, links 0-1 0-1 0-1; "a b\nb c\n" -> 1 face, two loops
LinkGraph SpreadDual(const NetworkDual& outcome);
