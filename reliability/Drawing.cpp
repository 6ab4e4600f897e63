#include "Drawing.h"

#include <cmath>

namespace {

// The nodes at their places, as a map shows them: longitude across, scaled by the cosine of the
// middle latitude so that distances look alike both ways, north up. A node without a place sits
// at the middle of its placed neighbours; none when some cannot be placed so.
std::optional<std::vector<Point>> MapPlaces(const Network& network) {
    const Places& places = network.places;
    const std::size_t n = network.names.size();
    if (places.x.size() != n || places.y.size() != n) return std::nullopt;
    std::vector<Point> points(n);
    std::vector<char> placed(n, 0);
    double latitudes = 0;
    std::size_t known = 0;
    for (std::size_t v = 0; v < n; ++v)
        if (std::isfinite(places.x[v]) && std::isfinite(places.y[v]))
            placed[v] = 1, latitudes += places.y[v], ++known;
    if (known == 0) return std::nullopt;
    const double scale = std::cos(latitudes / static_cast<double>(known) * M_PI / 180);
    for (std::size_t v = 0; v < n; ++v)
        if (placed[v]) points[v] = {places.x[v] * scale, -places.y[v]};
    // Unplaced nodes take the middle of their placed neighbours, a ring of them at a time.
    for (std::size_t pass = 0; known < n && pass < n; ++pass) {
        std::vector<Point> sum(n);
        std::vector<int> count(n, 0);
        for (const Link& link : network.links)
            for (const auto& [from, to] : {std::pair(link.u, link.v), std::pair(link.v, link.u)})
                if (placed[static_cast<std::size_t>(from)] &&
                    !placed[static_cast<std::size_t>(to)]) {
                    sum[to].x += points[from].x, sum[to].y += points[from].y, ++count[to];
                }
        std::size_t more = 0;
        for (std::size_t v = 0; v < n; ++v)
            if (count[v] > 0) {
                // A little aside, so that two of one neighbour do not meet.
                points[v] = {sum[v].x / count[v] + 0.3 * static_cast<double>(more % 3),
                             sum[v].y / count[v] + 0.3};
                placed[v] = 1, ++known, ++more;
            }
        if (more == 0) return std::nullopt;
    }
    return points;
}

}  // namespace

std::optional<Drawing> DrawNetwork(const NetworkDual& outcome, int d) {
    if (outcome.kind == NetworkDual::Kind::NoLinks) return std::nullopt;
    const Network& network = outcome.network;
    // At their places where the file gives them, links as they run, crossings and all; else
    // drawn in the plane without crossings.
    std::optional<std::vector<Point>> points = MapPlaces(network);
    if (!points) {
        if (outcome.kind == NetworkDual::Kind::NotPlanar) return std::nullopt;
        std::vector<std::pair<int, int>> links;
        for (const Link& link : network.links) links.push_back({link.u, link.v});
        points = PlanarLayout(static_cast<int>(network.names.size()), links, OuterCycle(outcome));
    }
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
