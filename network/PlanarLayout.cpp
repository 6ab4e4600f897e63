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
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

namespace {

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS,
                                    boost::property<boost::vertex_index_t, int>,
                                    boost::property<boost::edge_index_t, int>>;
// Above this the grid drawing is kept as it is: the solve's fill-in grows past what a picture is
// worth waiting for.
constexpr std::size_t MaxRelaxedNodes = 250'000;

using Embedding = std::vector<std::vector<boost::graph_traits<Graph>::edge_descriptor>>;

void NumberEdges(Graph& graph) {
    int index = 0;
    for (auto [edge, end] = boost::edges(graph); edge != end; ++edge)
        boost::put(boost::edge_index, graph, *edge, index++);
}

bool Embed(Graph& graph, Embedding& embedding) {
    NumberEdges(graph);
    embedding.assign(boost::num_vertices(graph), {});
    return boost::boyer_myrvold_planarity_test(
        boost::boyer_myrvold_params::graph = graph,
        boost::boyer_myrvold_params::embedding = &embedding[0]);
}

// Tutte's barycentric drawing: the fixed nodes stay, every other one sits at the weighted centre
// of its neighbours. That is a linear system in the free nodes (their weighted Laplacian), solved
// at once by Eigen's sparse Cholesky factorisation. False when a free node has no road to a fixed
// one (the system is then singular).
bool Relax(std::vector<Point>& points, const std::vector<bool>& fixed,
           const std::vector<std::vector<std::pair<std::size_t, double>>>& around) {
    const std::size_t n = points.size();
    std::vector<int> index(n, -1);
    int free = 0;
    for (std::size_t v = 0; v < n; ++v)
        if (!fixed[v]) index[v] = free++;
    if (free == 0) return true;
    std::vector<Eigen::Triplet<double>> entries;
    Eigen::VectorXd bx = Eigen::VectorXd::Zero(free), by = Eigen::VectorXd::Zero(free);
    for (std::size_t v = 0; v < n; ++v) {
        if (fixed[v]) continue;
        double total = 0;
        for (const auto& [w, weight] : around[v]) {
            total += weight;
            if (fixed[w])
                bx[index[v]] += weight * points[w].x, by[index[v]] += weight * points[w].y;
            else
                entries.emplace_back(index[v], index[w], -weight);
        }
        entries.emplace_back(index[v], index[v], total);
    }
    Eigen::SparseMatrix<double> laplacian(free, free);
    laplacian.setFromTriplets(entries.begin(), entries.end());
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> solver(laplacian);
    if (solver.info() != Eigen::Success) return false;
    const Eigen::VectorXd x = solver.solve(bx), y = solver.solve(by);
    if (solver.info() != Eigen::Success || !x.allFinite() || !y.allFinite()) return false;
    for (std::size_t v = 0; v < n; ++v)
        if (!fixed[v]) points[v] = {x[index[v]], y[index[v]]};
    return true;
}

// Whether two links cross, each tested only against those near it: the links go into the cells of
// a grid over the drawing that their bounding boxes cover. A drawing whose links would fill too
// many cells counts as crossed: it is not worth the check.
bool AnyCrossing(const std::vector<Point>& points, const std::vector<std::pair<int, int>>& simple) {
    if (simple.size() < 2) return false;
    double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Point& point : points)
        minX = std::min(minX, point.x), maxX = std::max(maxX, point.x),
        minY = std::min(minY, point.y), maxY = std::max(maxY, point.y);
    const auto side =
        static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(simple.size()))));
    const double width = std::max(maxX - minX, 1e-300), height = std::max(maxY - minY, 1e-300);
    auto cell = [&](double value, double from, double span) {
        return std::min(
            side - 1, static_cast<std::size_t>((value - from) / span * static_cast<double>(side)));
    };
    std::vector<std::vector<std::size_t>> cells(side * side);
    std::size_t filled = 0;
    for (std::size_t k = 0; k < simple.size(); ++k) {
        const Point a = points[static_cast<std::size_t>(simple[k].first)];
        const Point b = points[static_cast<std::size_t>(simple[k].second)];
        const std::size_t x0 = cell(std::min(a.x, b.x), minX, width),
                          x1 = cell(std::max(a.x, b.x), minX, width);
        const std::size_t y0 = cell(std::min(a.y, b.y), minY, height),
                          y1 = cell(std::max(a.y, b.y), minY, height);
        filled += (x1 - x0 + 1) * (y1 - y0 + 1);
        if (filled > 64 * simple.size()) return true;
        for (std::size_t x = x0; x <= x1; ++x)
            for (std::size_t y = y0; y <= y1; ++y) cells[x * side + y].push_back(k);
    }
    for (const auto& here : cells)
        for (std::size_t i = 0; i < here.size(); ++i)
            for (std::size_t j = i + 1; j < here.size(); ++j) {
                const auto [a, b] = simple[here[i]];
                const auto [c, d] = simple[here[j]];
                if (SegmentsCross(
                        points[static_cast<std::size_t>(a)], points[static_cast<std::size_t>(b)],
                        points[static_cast<std::size_t>(c)], points[static_cast<std::size_t>(d)]))
                    return true;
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
        const double angle =
            pi / 2 + 2 * pi * static_cast<double>(k) / static_cast<double>(outer.size());
        points[static_cast<std::size_t>(outer[k])] = {0.5 + 0.5 * std::cos(angle),
                                                      0.5 - 0.5 * std::sin(angle)};
        fixed[static_cast<std::size_t>(outer[k])] = true;
    }
    std::vector<std::vector<std::pair<std::size_t, double>>> around(n);
    for (const auto& [u, v] : simple) {
        around[static_cast<std::size_t>(u)].push_back({static_cast<std::size_t>(v), 1.0});
        around[static_cast<std::size_t>(v)].push_back({static_cast<std::size_t>(u), 1.0});
    }
    if (!Relax(points, fixed, around) || AnyCrossing(points, simple)) return std::nullopt;
    // Two nodes on one point would hide a link: that is no drawing either.
    std::vector<std::pair<double, double>> at;
    for (const Point& point : points) at.push_back({point.x, point.y});
    std::sort(at.begin(), at.end());
    for (std::size_t k = 1; k < at.size(); ++k)
        if (std::fabs(at[k].first - at[k - 1].first) + std::fabs(at[k].second - at[k - 1].second) <
            1e-9)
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
        graph,
        boost::make_iterator_property_map(embedding.begin(),
                                          boost::get(boost::vertex_index, graph)),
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
    // Planar in exact arithmetic; should rounding fold a sliver, the grid drawing stays.
    return Relax(relaxed, fixed, around) && !AnyCrossing(relaxed, simple) ? relaxed : points;
}

std::vector<int> OuterCycle(const NetworkDual& outcome) {
    if (!outcome.dual || outcome.edges.empty()) return {};
    std::vector<int> degree(static_cast<std::size_t>(outcome.dual->Order()), 0);
    for (const DualEdge& edge : outcome.edges) ++degree[edge.a], ++degree[edge.b];
    const int face =
        static_cast<int>(std::max_element(degree.begin(), degree.end()) - degree.begin());
    // The face's links; a simple cycle when each of its nodes has two of them.
    std::vector<std::vector<int>> next(outcome.network.names.size());
    std::size_t count = 0;
    for (const DualEdge& edge : outcome.edges)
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
