#include "Drawing.h"

#include <algorithm>
#include <cmath>

namespace {

// Spurs are checked against every link for crossings: up to this many links.
constexpr std::size_t MaxSpurChecked = 20'000;

// The nodes at their places, as a map shows them: longitude across, scaled by the cosine of the
// middle latitude so that distances look alike both ways, north up. A node without a place sits
// at the middle of its placed neighbours, and is marked in `guessed`; none when some cannot be
// placed so.
std::optional<std::vector<Point>> MapPlaces(const Network& network, std::vector<char>& guessed,
                                            double& scale) {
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
    guessed.assign(n, 0);
    for (std::size_t v = 0; v < n; ++v) guessed[v] = !placed[v];
    if (known == n) guessed.clear();
    scale = std::cos(latitudes / static_cast<double>(known) * M_PI / 180);
    for (std::size_t v = 0; v < n; ++v)
        if (placed[v]) points[v] = {places.x[v] * scale, -places.y[v]};
    // Unplaced nodes take the middle of their placed neighbours, a ring of them at a time, a
    // step aside (a twentieth of the map), each in another direction, so that a site hanging on
    // one neighbour is not drawn onto it.
    double left = 0, right = 0, top = 0, bottom = 0;
    bool first = true;
    for (std::size_t v = 0; v < n; ++v)
        if (placed[v]) {
            if (first) left = right = points[v].x, top = bottom = points[v].y, first = false;
            left = std::min(left, points[v].x), right = std::max(right, points[v].x);
            top = std::min(top, points[v].y), bottom = std::max(bottom, points[v].y);
        }
    const double aside = std::max(0.05 * std::max(right - left, bottom - top), 0.3);
    std::size_t guesses = 0;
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
                const double angle = 2.39996 * static_cast<double>(guesses++) + 0.5;
                points[v] = {sum[v].x / count[v] + aside * std::cos(angle),
                             sum[v].y / count[v] + aside * std::sin(angle)};
                placed[v] = 1, ++known, ++more;
            }
        if (more == 0) return std::nullopt;
    }
    return points;
}

// The network in the plane with its spurs (trees hanging on one link, a leaf the simplest) drawn
// apart: the core laid out without crossings, then each spur node a short step out from the node
// it hangs on, into the widest gap between that node's links. Tutte's drawing alone puts a leaf
// onto its neighbour. None when a spur would cross a link or meet a node, or there are none.
std::optional<std::vector<Point>> LayoutWithSpurs(const NetworkDual& outcome) {
    const Network& network = outcome.network;
    const std::size_t n = network.names.size();
    std::vector<std::vector<int>> around(n);
    for (const Link& link : network.links)
        around[static_cast<std::size_t>(link.u)].push_back(link.v),
            around[static_cast<std::size_t>(link.v)].push_back(link.u);
    // Peel the spurs, leaves first; `onto` is the node each hangs on.
    std::vector<int> degree(n), onto(n, -1), peeled;
    for (std::size_t v = 0; v < n; ++v) degree[v] = static_cast<int>(around[v].size());
    std::vector<char> gone(n, 0);
    for (std::size_t v = 0; v < n; ++v)
        if (degree[v] == 1) peeled.push_back(static_cast<int>(v)), gone[v] = 1;
    for (std::size_t k = 0; k < peeled.size(); ++k) {
        const auto v = static_cast<std::size_t>(peeled[k]);
        for (const int w : around[v])
            if (!gone[static_cast<std::size_t>(w)]) {
                onto[v] = w;
                if (--degree[static_cast<std::size_t>(w)] == 1)
                    peeled.push_back(w), gone[static_cast<std::size_t>(w)] = 1;
            }
    }
    if (peeled.empty() || peeled.size() + 3 > n) return std::nullopt;  // a tree, or nearly
    std::vector<int> index(n, -1), core;
    for (std::size_t v = 0; v < n; ++v)
        if (!gone[v]) index[v] = static_cast<int>(core.size()), core.push_back(static_cast<int>(v));
    std::vector<std::pair<int, int>> links;
    for (const Link& link : network.links)
        if (!gone[static_cast<std::size_t>(link.u)] && !gone[static_cast<std::size_t>(link.v)])
            links.push_back({index[link.u], index[link.v]});
    std::vector<int> outer;
    for (const int v : OuterCycle(outcome)) {
        if (gone[static_cast<std::size_t>(v)]) return std::nullopt;
        outer.push_back(index[static_cast<std::size_t>(v)]);
    }
    const auto corePoints = PlanarLayout(static_cast<int>(core.size()), links, outer);
    if (!corePoints) return std::nullopt;
    std::vector<Point> points(n);
    std::vector<char> placed(n, 0);
    for (std::size_t k = 0; k < core.size(); ++k)
        points[static_cast<std::size_t>(core[k])] = (*corePoints)[k], placed[core[k]] = 1;
    // Each hub's spurs go into the widest gap between its placed links, evenly, a fraction of its
    // shortest link long: inside that wedge, near the hub, no other link runs.
    std::vector<std::vector<int>> spursOf(n);
    for (auto it = peeled.rbegin(); it != peeled.rend(); ++it)
        spursOf[static_cast<std::size_t>(onto[static_cast<std::size_t>(*it)])].push_back(*it);
    double step = 1, shortestStep = 1;
    std::vector<int> order;  // hubs, core first, then spur nodes as they are placed
    for (const int v : core) order.push_back(v);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const auto hub = static_cast<std::size_t>(order[k]);
        const std::vector<int>& spurs = spursOf[hub];
        if (spurs.empty()) continue;
        std::vector<double> angles;
        double reach = 0;
        for (const int w : around[hub])
            if (placed[static_cast<std::size_t>(w)]) {
                const double dx = points[w].x - points[hub].x, dy = points[w].y - points[hub].y;
                angles.push_back(std::atan2(dy, dx));
                const double length = std::hypot(dx, dy);
                reach = reach == 0 ? length : std::min(reach, length);
            }
        double from = 0, width = 2 * M_PI;
        if (!angles.empty()) {
            std::sort(angles.begin(), angles.end());
            width = 0;
            for (std::size_t a = 0; a < angles.size(); ++a) {
                const double next =
                    a + 1 < angles.size() ? angles[a + 1] : angles.front() + 2 * M_PI;
                if (next - angles[a] > width) width = next - angles[a], from = angles[a];
            }
        }
        if (reach > 0) step = 0.4 * reach;
        shortestStep = std::min(shortestStep, step);
        for (std::size_t s = 0; s < spurs.size(); ++s) {
            const double angle =
                from + width * static_cast<double>(s + 1) / static_cast<double>(spurs.size() + 1);
            const auto v = static_cast<std::size_t>(spurs[s]);
            points[v] = {points[hub].x + step * std::cos(angle),
                         points[hub].y + step * std::sin(angle)};
            placed[v] = 1;
            order.push_back(spurs[s]);
        }
    }
    // Kept only where no spur crosses a link or meets a node.
    for (const Link& spur : network.links) {
        if (!gone[static_cast<std::size_t>(spur.u)] && !gone[static_cast<std::size_t>(spur.v)])
            continue;
        for (const Link& link : network.links)
            if (&link != &spur &&
                SegmentsCross(points[spur.u], points[spur.v], points[link.u], points[link.v]))
                return std::nullopt;
    }
    for (const int v : peeled)
        for (std::size_t w = 0; w < n; ++w)
            if (static_cast<int>(w) != v &&
                std::hypot(points[v].x - points[w].x, points[v].y - points[w].y) <
                    shortestStep * 0.2)
                return std::nullopt;
    return points;
}

}  // namespace

std::optional<Drawing> DrawNetwork(const NetworkDual& outcome, int d,
                                   const std::vector<char>& terminals) {
    if (outcome.kind == NetworkDual::Kind::NoLinks) return std::nullopt;
    const Network& network = outcome.network;
    // At their places where the file gives them, links as they run, crossings and all; else
    // drawn in the plane without crossings.
    std::vector<char> guessed;
    double scale = 1;
    std::optional<std::vector<Point>> points = MapPlaces(network, guessed, scale);
    const bool map = points.has_value();
    if (!points && outcome.kind != NetworkDual::Kind::NotPlanar &&
        network.links.size() <= MaxSpurChecked)
        points = LayoutWithSpurs(outcome);
    if (!points) {
        if (outcome.kind == NetworkDual::Kind::NotPlanar) return std::nullopt;
        std::vector<std::pair<int, int>> links;
        for (const Link& link : network.links) links.push_back({link.u, link.v});
        points = PlanarLayout(static_cast<int>(network.names.size()), links, OuterCycle(outcome));
    }
    if (!points) return std::nullopt;
    Drawing drawing;
    drawing.points = std::move(*points);
    drawing.map = map;
    if (map) drawing.guessed = std::move(guessed), drawing.mapScale = scale;
    if (terminals.size() == network.names.size() &&
        std::count_if(terminals.begin(), terminals.end(), [](char t) { return t != 0; }) >= 2)
        drawing.terminals = terminals;
    const std::vector<Weakness> weakness =
        outcome.dual || outcome.kind == NetworkDual::Kind::NotPlanar || !terminals.empty()
            ? NetworkWeakness(outcome, d, terminals)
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
