/*
 * Builds the spread view of a dual, one edge a link, either from bundles with widths, numbering
 * the links as it goes, or from a planar network's dual, whose links keep their own numbers.
 */
#include "DualMultigraph.h"

std::optional<DualMultigraph> SpreadLinks(const SweepGraph& graph) {
    // Tested before the reserve, so a table with huge widths is refused without taking memory.
    if (graph.Links() > MaxSampledLinks) return std::nullopt;
    DualMultigraph spread;
    spread.vertices = graph.vertices;
    spread.links.reserve(static_cast<std::size_t>(graph.Links()));
    for (const SweepGraph::Edge& edge : graph.edges)
        for (std::int32_t k = 0; k < edge.width; ++k)
            spread.links.push_back({edge.a, edge.b, static_cast<int>(spread.links.size())});
    for (std::int64_t k = 0; k < graph.loops; ++k)
        spread.links.push_back({0, 0, static_cast<int>(spread.links.size())});
    return spread;
}

DualMultigraph SpreadDual(const NetworkDual& outcome) {
    DualMultigraph dual;
    dual.vertices = outcome.dual ? outcome.dual->Order() : 0;
    dual.links = outcome.edges;
    for (const int link : BridgeLinks(outcome)) dual.links.push_back({0, 0, link});
    return dual;
}
