#include "Drawing.h"

std::optional<Drawing> DrawNetwork(const NetworkDual& outcome, int d) {
    if (outcome.kind == NetworkDual::Kind::NotPlanar || outcome.kind == NetworkDual::Kind::NoLinks)
        return std::nullopt;
    const Network& network = outcome.network;
    std::vector<std::pair<int, int>> links;
    for (const Link& link : network.links) links.push_back({link.u, link.v});
    auto points = PlanarLayout(static_cast<int>(network.names.size()), links, OuterCycle(outcome));
    if (!points) return std::nullopt;
    Drawing drawing;
    drawing.points = std::move(*points);
    const std::vector<Weakness> weakness =
        outcome.dual ? NetworkWeakness(outcome, d)
                     : std::vector<Weakness>(network.links.size(), Weakness::None);
    for (std::size_t k = 0; k < network.links.size(); ++k)
        drawing.lines.push_back({network.links[k].u, network.links[k].v, weakness[k], 1});
    if (network.names.size() <= MaxNamedNodes)
        for (std::size_t v = 0; v < network.names.size(); ++v)
            drawing.names.emplace_back(network.names[v]);
    return drawing;
}

std::optional<Drawing> DrawDual(const DualTable& table, int d) {
    Drawing drawing;
    drawing.dual = true;
    std::vector<std::pair<int, int>> links;
    for (const DualLine& line : DualWeakness(table, d)) {
        drawing.lines.push_back({line.a, line.b, line.weakness, line.count});
        links.push_back({line.a, line.b});
    }
    auto points = PlanarLayout(table.Order(), links);
    if (!points) return std::nullopt;
    drawing.points = std::move(*points);
    if (static_cast<std::size_t>(table.Order()) <= MaxNamedNodes)
        for (int face = 1; face <= table.Order(); ++face)
            drawing.names.push_back(std::to_string(face));
    return drawing;
}
