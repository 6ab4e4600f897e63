#include "PlanarLayout.h"

#include <algorithm>
#include <cmath>

// Boost's drawing code trips g++'s flow analysis of an iterator it always sets before use.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boyer_myrvold_planar_test.hpp>
#include <boost/graph/chrobak_payne_drawing.hpp>
#include <boost/graph/make_biconnected_planar.hpp>
#include <boost/graph/make_connected.hpp>
#include <boost/graph/make_maximal_planar.hpp>
#include <boost/graph/planar_canonical_ordering.hpp>
#include <boost/graph/properties.hpp>
#pragma GCC diagnostic pop

namespace {

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS,
                                    boost::property<boost::vertex_index_t, int>,
                                    boost::property<boost::edge_index_t, int>>;
// Above this the grid drawing is kept as it is: the relaxation's crossing check is quadratic.
constexpr std::size_t MaxRelaxedNodes = 1000;

using Embedding = std::vector<std::vector<boost::graph_traits<Graph>::edge_descriptor>>;

void NumberEdges(Graph& graph) {
    int index = 0;
    for (auto [edge, end] = boost::edges(graph); edge != end; ++edge)
        boost::put(boost::edge_index, graph, *edge, index++);
}

bool Embed(Graph& graph, Embedding& embedding) {
    NumberEdges(graph);
    embedding.assign(boost::num_vertices(graph), {});
    return boost::boyer_myrvold_planarity_test(boost::boyer_myrvold_params::graph = graph,
                                               boost::boyer_myrvold_params::embedding =
                                                   &embedding[0]);
}

// Tutte's barycentric drawing: the fixed nodes stay, every other one moves to the weighted
// centre of its neighbours until nothing moves (Gauss-Seidel).
void Relax(std::vector<Point>& points, const std::vector<bool>& fixed,
           const std::vector<std::vector<std::pair<std::size_t, double>>>& around) {
    for (int sweep = 0; sweep < 20000; ++sweep) {
        double moved = 0;
        for (std::size_t v = 0; v < points.size(); ++v) {
            if (fixed[v] || around[v].empty()) continue;
            double x = 0, y = 0, total = 0;
            for (const auto& [w, weight] : around[v])
                x += weight * points[w].x, y += weight * points[w].y, total += weight;
            moved = std::max(moved,
                             std::fabs(points[v].x - x / total) + std::fabs(points[v].y - y / total));
            points[v] = {x / total, y / total};
        }
        if (moved < 1e-13) break;
    }
}

bool AnyCrossing(const std::vector<Point>& points, const std::vector<std::pair<int, int>>& simple) {
    for (std::size_t i = 0; i < simple.size(); ++i)
        for (std::size_t j = i + 1; j < simple.size(); ++j) {
            const auto [a, b] = simple[i];
            const auto [c, d] = simple[j];
            if (SegmentsCross(points[a], points[b], points[c], points[d])) return true;
        }
    return false;
}

std::vector<std::pair<int, int>> Simple(const std::vector<std::pair<int, int>>& links) {
    std::vector<std::pair<int, int>> simple;
    for (auto [u, v] : links)
        if (u != v) simple.push_back({std::min(u, v), std::max(u, v)});
    std::sort(simple.begin(), simple.end());
    simple.erase(std::unique(simple.begin(), simple.end()), simple.end());
    return simple;
}

// The network's own face on a circle and the rest barycentric: for a network with no cut of two
// nodes this is planar with convex faces; otherwise it is kept only if no two links cross.
std::optional<std::vector<Point>> OnCircle(std::size_t n,
                                           const std::vector<std::pair<int, int>>& simple,
                                           const std::vector<int>& outer) {
    std::vector<Point> points(n, Point{0.5, 0.5});
    std::vector<bool> fixed(n, false);
    const double pi = std::acos(-1.0);
    for (std::size_t k = 0; k < outer.size(); ++k) {
        const double angle = pi / 2 + 2 * pi * static_cast<double>(k) / static_cast<double>(outer.size());
        points[static_cast<std::size_t>(outer[k])] = {0.5 + 0.5 * std::cos(angle), 0.5 - 0.5 * std::sin(angle)};
        fixed[static_cast<std::size_t>(outer[k])] = true;
    }
    std::vector<std::vector<std::pair<std::size_t, double>>> around(n);
    for (const auto& [u, v] : simple) {
        around[static_cast<std::size_t>(u)].push_back({static_cast<std::size_t>(v), 1.0});
        around[static_cast<std::size_t>(v)].push_back({static_cast<std::size_t>(u), 1.0});
    }
    Relax(points, fixed, around);
    if (AnyCrossing(points, simple)) return std::nullopt;
    // Two nodes on one point would hide a link: that is no drawing either.
    std::vector<std::pair<double, double>> at;
    for (const Point& point : points) at.push_back({point.x, point.y});
    std::sort(at.begin(), at.end());
    for (std::size_t k = 1; k < at.size(); ++k)
        if (std::fabs(at[k].first - at[k - 1].first) + std::fabs(at[k].second - at[k - 1].second) < 1e-9)
            return std::nullopt;
    return points;
}

}  // namespace

std::optional<std::vector<Point>> PlanarLayout(int vertices,
                                               const std::vector<std::pair<int, int>>& links,
                                               const std::vector<int>& outer) {
    const auto n = static_cast<std::size_t>(std::max(vertices, 0));
    if (n < 3) {  // too few for the drawing: side by side
        std::vector<Point> points(n);
        for (std::size_t v = 0; v < n; ++v) points[v] = {static_cast<double>(v), 0};
        return points;
    }
    const std::vector<std::pair<int, int>> simple = Simple(links);
    if (outer.size() >= 3 && n <= MaxRelaxedNodes)
        if (auto drawn = OnCircle(n, simple, outer)) return drawn;
    Graph graph(n);
    for (const auto& [u, v] : simple) boost::add_edge(u, v, graph);

    Embedding embedding;
    if (!Embed(graph, embedding)) return std::nullopt;
    boost::make_connected(graph);
    Embed(graph, embedding);
    boost::make_biconnected_planar(graph, &embedding[0]);
    Embed(graph, embedding);
    boost::make_maximal_planar(graph, &embedding[0]);
    Embed(graph, embedding);

    std::vector<boost::graph_traits<Graph>::vertex_descriptor> ordering;
    boost::planar_canonical_ordering(graph, &embedding[0], std::back_inserter(ordering));
    struct GridPoint {
        std::size_t x, y;
    };
    std::vector<GridPoint> grid(n);
    boost::chrobak_payne_straight_line_drawing(
        graph, boost::make_iterator_property_map(embedding.begin(), boost::get(boost::vertex_index, graph)),
        ordering.begin(), ordering.end(),
        boost::make_iterator_property_map(grid.begin(), boost::get(boost::vertex_index, graph)));
    std::vector<Point> points(n);
    for (std::size_t v = 0; v < n; ++v)
        points[v] = {static_cast<double>(grid[v].x), static_cast<double>(grid[v].y)};
    if (n > MaxRelaxedNodes) return points;

    // The grid drawing squeezes a small network into a fan. Tutte's barycentric drawing of the
    // same triangulation, its outer triangle fixed, is planar for any positive weights and far
    // rounder: the links Boost added weigh little, so the network's own links shape it.
    std::vector<std::vector<std::pair<std::size_t, double>>> around(n);
    for (auto [edge, end] = boost::edges(graph); edge != end; ++edge) {
        const auto u = boost::source(*edge, graph), v = boost::target(*edge, graph);
        const std::pair<int, int> link{static_cast<int>(std::min(u, v)),
                                       static_cast<int>(std::max(u, v))};
        const double weight = std::binary_search(simple.begin(), simple.end(), link) ? 1.0 : 0.05;
        around[u].push_back({v, weight});
        around[v].push_back({u, weight});
    }
    std::vector<Point> relaxed(n, Point{0.5, 0.3});
    std::vector<bool> fixed(n, false);
    const std::size_t outerTriangle[] = {ordering[0], ordering[1], ordering.back()};
    const Point corners[] = {{0, 0}, {1, 0}, {0.5, std::sqrt(0.75)}};
    for (int k = 0; k < 3; ++k)
        relaxed[outerTriangle[k]] = corners[k], fixed[outerTriangle[k]] = true;
    Relax(relaxed, fixed, around);
    // Converged to rounding it is planar; should rounding fold a sliver, the grid drawing stays.
    return AnyCrossing(relaxed, simple) ? points : relaxed;
}

std::vector<int> OuterCycle(const NetworkDual& outcome) {
    if (!outcome.dual || outcome.edges.empty()) return {};
    std::vector<int> degree(static_cast<std::size_t>(outcome.dual->Order()), 0);
    for (const PlanarDual::Edge& edge : outcome.edges) ++degree[edge.a], ++degree[edge.b];
    const int face = static_cast<int>(std::max_element(degree.begin(), degree.end()) - degree.begin());
    // The face's links; a simple cycle when each of its nodes has two of them.
    std::vector<std::vector<int>> next(outcome.network.names.size());
    std::size_t count = 0;
    for (const PlanarDual::Edge& edge : outcome.edges)
        if ((edge.a == face) != (edge.b == face)) {
            const Link& link = outcome.network.links[static_cast<std::size_t>(edge.link)];
            next[static_cast<std::size_t>(link.u)].push_back(link.v);
            next[static_cast<std::size_t>(link.v)].push_back(link.u);
            ++count;
        }
    int start = -1;
    for (std::size_t v = 0; v < next.size(); ++v) {
        if (next[v].empty()) continue;
        if (next[v].size() != 2) return {};
        if (start < 0) start = static_cast<int>(v);
    }
    if (start < 0) return {};
    std::vector<int> cycle{start};
    int previous = start, at = next[static_cast<std::size_t>(start)][0];
    while (at != start) {
        cycle.push_back(at);
        const auto& two = next[static_cast<std::size_t>(at)];
        const int after = two[0] == previous ? two[1] : two[0];
        previous = at, at = after;
        if (cycle.size() > count) return {};
    }
    return cycle.size() == count ? cycle : std::vector<int>{};
}

bool SegmentsCross(Point a, Point b, Point c, Point d) {
    auto side = [](Point p, Point q, Point r) {
        const double cross = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        return (cross > 0) - (cross < 0);
    };
    const int abc = side(a, b, c), abd = side(a, b, d), cda = side(c, d, a), cdb = side(c, d, b);
    if (abc * abd < 0 && cda * cdb < 0) return true;  // properly
    // A point of one lying inside the other, off its ends: they overlap.
    auto inside = [](Point p, Point q, Point r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) &&
               std::min(p.y, q.y) <= r.y && r.y <= std::max(p.y, q.y) &&
               !((r.x == p.x && r.y == p.y) || (r.x == q.x && r.y == q.y));
    };
    return (abc == 0 && inside(a, b, c)) || (abd == 0 && inside(a, b, d)) ||
           (cda == 0 && inside(c, d, a)) || (cdb == 0 && inside(c, d, b));
}
