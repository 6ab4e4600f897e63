#include "Disasters.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <unordered_map>

#include "FigureText.h"
#include "LinkFigures.h"

namespace {

constexpr double Radians = std::numbers::pi / 180;

struct Vec {
    double x = 0, y = 0, z = 0;
};
double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec Cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec Unit(Vec a) {
    const double norm = std::sqrt(Dot(a, a));
    return norm > 0 ? Vec{a.x / norm, a.y / norm, a.z / norm} : Vec{};
}
Vec OnSphere(double lon, double lat) {
    const double phi = lat * Radians, lambda = lon * Radians;
    return {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
}

bool Placed(const Places& places, int v) {
    const auto at = static_cast<std::size_t>(v);
    return at < places.x.size() && std::isfinite(places.x[at]) && std::isfinite(places.y[at]);
}

// Each placed link as vectors: its ends, its great circle's pole, and the cap around its middle
// that holds the whole arc (one dot product rules out a far disk).
struct Arc {
    int link;
    Vec a, b, pole, middle;
    double capCos = 1;   // the cos of the arc's half-angle
    double angle = 0;    // the whole arc's, in radians
    bool point = false;  // its ends at one place
};

std::vector<Arc> ArcsOf(const Network& network) {
    std::vector<Arc> arcs;
    for (std::size_t e = 0; e < network.links.size(); ++e) {
        const Link& link = network.links[e];
        if (!Placed(network.places, link.u) || !Placed(network.places, link.v)) continue;
        Arc arc;
        arc.link = static_cast<int>(e);
        arc.a = OnSphere(network.places.x[static_cast<std::size_t>(link.u)],
                         network.places.y[static_cast<std::size_t>(link.u)]);
        arc.b = OnSphere(network.places.x[static_cast<std::size_t>(link.v)],
                         network.places.y[static_cast<std::size_t>(link.v)]);
        const Vec pole = Cross(arc.a, arc.b);
        arc.point = Dot(pole, pole) < 1e-24;
        arc.pole = Unit(pole);
        arc.middle = Unit({arc.a.x + arc.b.x, arc.a.y + arc.b.y, arc.a.z + arc.b.z});
        if (arc.point) arc.middle = arc.a;
        arc.capCos = std::clamp(Dot(arc.a, arc.middle), -1.0, 1.0);
        arc.angle = arc.point ? 0 : std::acos(std::clamp(Dot(arc.a, arc.b), -1.0, 1.0));
        arcs.push_back(arc);
    }
    return arcs;
}

// Whether a disk at `p` of angular radius r (its cos and sin given) reaches the arc.
bool Reaches(const Arc& arc, Vec p, double reachCos, double cosR, double sinR) {
    if (Dot(p, arc.middle) < reachCos) return false;
    if (Dot(p, arc.a) >= cosR || Dot(p, arc.b) >= cosR) return true;
    if (arc.point) return false;
    // Within r of the great circle, its foot between the ends.
    return std::fabs(Dot(p, arc.pole)) <= sinR && Dot(Cross(arc.a, p), arc.pole) >= 0 &&
           Dot(Cross(p, arc.b), arc.pole) >= 0;
}

struct Reach {
    double cosR, sinR;
    std::vector<double> capCos;  // by arc: the cos of its half-angle plus r
};

Reach ReachOf(const std::vector<Arc>& arcs, double radiusKm) {
    const double r = radiusKm / EarthRadiusKm;
    Reach reach{
        std::cos(std::min(r, std::numbers::pi)), std::sin(std::min(r, std::numbers::pi / 2)), {}};
    for (const Arc& arc : arcs)
        reach.capCos.push_back(std::cos(std::min(std::acos(arc.capCos) + r, std::numbers::pi)));
    return reach;
}

void Hit(const std::vector<Arc>& arcs, const Reach& reach, Vec p, std::vector<int>& links) {
    links.clear();
    for (std::size_t k = 0; k < arcs.size(); ++k)
        if (Reaches(arcs[k], p, reach.capCos[k], reach.cosR, reach.sinR))
            links.push_back(arcs[k].link);
    std::sort(links.begin(), links.end());
}

// Hit over `among` alone (indices into `arcs`), the links ascending.
void HitAmong(const std::vector<Arc>& arcs, const Reach& reach, Vec p,
              const std::vector<std::size_t>& among, std::vector<int>& links) {
    links.clear();
    for (const std::size_t k : among)
        if (Reaches(arcs[k], p, reach.capCos[k], reach.cosR, reach.sinR))
            links.push_back(arcs[k].link);
    std::sort(links.begin(), links.end());
}

// The grid's rows, and in each the centres near an arc: a centre hits nothing farther than the
// radius from every arc, so only those within it of some arc are tried. Each arc is walked in
// points a step apart, every point of it within half a step of one of them; the centres of a
// row within the radius and half a step of a point are a span of longitudes (on the sphere), and
// the hull of its points' spans the arc's span in that row: wider than the truth at worst.
struct Grid {
    double first = 0, stepLat = 0;  // the rows' latitudes: first + row * stepLat
    std::size_t rows = 0;
    struct Row {
        double lat, from, to, step;  // the row's centres at from + k * step up to `to`
        std::size_t count;
    };
    Row RowOf(std::size_t row, double west, double east, double widen) const {
        const double lat = first + static_cast<double>(row) * stepLat;
        const double shrink = std::max(0.01, std::cos(lat * Radians));
        Row at{lat, std::max(-180.0, west - widen / shrink), std::min(180.0, east + widen / shrink),
               stepLat / shrink, 0};
        at.count = static_cast<std::size_t>(std::floor((at.to - at.from) / at.step)) + 1;
        return at;
    }
};

// Near one arc in one row: centres `from` to `to` (indices in the row), both taken.
struct Span {
    std::size_t from, to, arc;
};

// Each row's spans, by arc, from the first centre to the last.
std::vector<std::vector<Span>> SpansOf(const std::vector<Arc>& arcs, const Grid& grid,
                                       const std::vector<Grid::Row>& rows, double radiusKm,
                                       double stepKm) {
    std::vector<std::vector<Span>> spans(grid.rows);
    const double reach = (radiusKm + stepKm / 2) / EarthRadiusKm * (1 + 1e-9) + 1e-12;
    const double reachDeg = reach / Radians, cosReach = std::cos(std::min(reach, std::numbers::pi));
    const double stepAngle = stepKm / EarthRadiusKm;
    for (std::size_t k = 0; k < arcs.size(); ++k) {
        const Arc& arc = arcs[k];
        const double angle = arc.angle;
        const auto points = static_cast<std::size_t>(std::ceil(angle / stepAngle)) + 1;
        // Along the great circle from a towards b: a cos t + (pole x a) sin t.
        const Vec toward = Cross(arc.pole, arc.a);
        auto pointAt = [&](std::size_t i) {
            const double t =
                points == 1 ? 0 : angle * static_cast<double>(i) / static_cast<double>(points - 1);
            const Vec at = arc.point ? arc.a
                                     : Vec{arc.a.x * std::cos(t) + toward.x * std::sin(t),
                                           arc.a.y * std::cos(t) + toward.y * std::sin(t),
                                           arc.a.z * std::cos(t) + toward.z * std::sin(t)};
            return std::pair{std::asin(std::clamp(at.z, -1.0, 1.0)), std::atan2(at.y, at.x)};
        };
        // The rows the arc comes near, from its points' latitudes.
        double south = 90, north = -90;
        for (std::size_t i = 0; i < points; ++i) {
            const double lat = pointAt(i).first / Radians;
            south = std::min(south, lat), north = std::max(north, lat);
        }
        const double low = std::ceil((south - reachDeg - grid.first) / grid.stepLat),
                     high = std::floor((north + reachDeg - grid.first) / grid.stepLat);
        if (high < 0 || low > static_cast<double>(grid.rows - 1) || low > high) continue;
        const auto lowRow = static_cast<std::size_t>(std::max(0.0, low));
        const auto highRow = std::min(grid.rows - 1, static_cast<std::size_t>(high));
        // The arc's hull in each of those rows: [lowest longitude, highest], in radians.
        std::vector<std::pair<double, double>> hull(
            highRow - lowRow + 1,
            {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()});
        for (std::size_t i = 0; i < points; ++i) {
            const auto [phi, lambda] = pointAt(i);
            const double lat = phi / Radians;
            const double from = std::ceil((lat - reachDeg - grid.first) / grid.stepLat),
                         to = (lat + reachDeg - grid.first) / grid.stepLat;
            for (auto row = static_cast<std::size_t>(std::max(static_cast<double>(lowRow), from));
                 row <= highRow && static_cast<double>(row) <= to; ++row) {
                const double rowPhi = rows[row].lat * Radians;
                const double across = std::cos(rowPhi) * std::cos(phi);
                double wide = std::numbers::pi;  // every longitude, near a pole
                if (across > 1e-12) {
                    const double c = (cosReach - std::sin(rowPhi) * std::sin(phi)) / across;
                    if (c > 1) continue;
                    if (c > -1) wide = std::acos(c);
                }
                auto& [west, east] = hull[row - lowRow];
                west = std::min(west, lambda - wide), east = std::max(east, lambda + wide);
            }
        }
        for (std::size_t row = lowRow; row <= highRow; ++row) {
            const auto range = hull[row - lowRow];
            if (range.first > range.second) continue;  // no point of the arc came near
            const Grid::Row& at = rows[row];
            auto add = [&](double lo, double hi) {  // in degrees
                lo = std::max(lo, at.from), hi = std::min(hi, at.to);
                if (lo > hi) return;
                const double a = std::floor((lo - at.from) / at.step),
                             b = std::ceil((hi - at.from) / at.step);
                const auto last = static_cast<double>(at.count - 1);
                spans[row].push_back({static_cast<std::size_t>(std::clamp(a, 0.0, last)),
                                      static_cast<std::size_t>(std::clamp(b, 0.0, last)), k});
            };
            const double lo = range.first / Radians, hi = range.second / Radians;
            if (hi - lo >= 360) {
                add(-180, 180);
                continue;
            }
            // Across the antimeridian: the part beyond it, on the other side.
            add(lo, hi);
            if (lo < -180) add(lo + 360, 180);
            if (hi > 180) add(-180, hi - 360);
        }
    }
    for (std::vector<Span>& row : spans)
        std::sort(row.begin(), row.end(),
                  [](const Span& a, const Span& b) { return a.from < b.from; });
    return spans;
}

// The centres a row's spans cover, each counted once.
std::size_t Covered(const std::vector<Span>& spans) {
    std::size_t count = 0, next = 0;  // centres from `next` on are not counted yet
    for (const Span& span : spans) {
        const std::size_t from = std::max(span.from, next);
        if (span.to + 1 > from) count += span.to + 1 - from, next = span.to + 1;
    }
    return count;
}

struct SetHash {
    std::size_t operator()(const std::vector<int>& links) const {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (const int e : links) h = (h ^ static_cast<std::uint64_t>(e)) * 0xD6E8FEB86659FD93ull;
        return static_cast<std::size_t>(h ^ h >> 29);
    }
};

}  // namespace

struct DiskHits::Arcs {
    std::vector<Arc> arcs;
    Reach reach;
};

DiskHits::DiskHits(const Network& network, double radiusKm) {
    std::vector<Arc> arcs = ArcsOf(network);
    const Reach reach = ReachOf(arcs, radiusKm);
    arcs_ = std::make_unique<Arcs>(Arcs{std::move(arcs), reach});
}

DiskHits::~DiskHits() = default;

std::vector<int> DiskHits::At(double lon, double lat) const {
    std::vector<int> links;
    Hit(arcs_->arcs, arcs_->reach, OnSphere(lon, lat), links);
    return links;
}

std::vector<int> LinksHit(const Network& network, double lon, double lat, double radiusKm) {
    return DiskHits(network, radiusKm).At(lon, lat);
}

std::vector<Strike> StrikesAtSites(const Network& network, double radiusKm) {
    const DiskHits hits(network, radiusKm);
    const Places& places = network.places;
    std::vector<Strike> strikes;
    for (std::size_t site = 0; site < network.names.size(); ++site) {
        if (!Placed(places, static_cast<int>(site))) continue;
        Strike strike{static_cast<int>(site), {}, hits.At(places.x[site], places.y[site])};
        for (std::size_t v = 0; v < network.names.size(); ++v)
            if (Placed(places, static_cast<int>(v)) &&
                GreatCircleKm(places.x[site], places.y[site], places.x[v], places.y[v]) <= radiusKm)
                strike.nodes.push_back(static_cast<int>(v));
        strikes.push_back(std::move(strike));
    }
    return strikes;
}

std::vector<std::pair<double, double>> DiskOutline(double lon, double lat, double radiusKm,
                                                   int count) {
    // Each place at the disk's angular radius on a bearing from its centre (a great circle).
    const double phi = lat * Radians, lambda = lon * Radians, r = radiusKm / EarthRadiusKm;
    std::vector<std::pair<double, double>> outline;
    for (int k = 0; k < count; ++k) {
        const double bearing = 2 * std::numbers::pi * k / count;
        const double to = std::asin(std::sin(phi) * std::cos(r) +
                                    std::cos(phi) * std::sin(r) * std::cos(bearing));
        const double across = lambda + std::atan2(std::sin(bearing) * std::sin(r) * std::cos(phi),
                                                  std::cos(r) - std::sin(phi) * std::sin(to));
        outline.emplace_back(across / Radians, to / Radians);
    }
    return outline;
}

Lost LostWithout(const Network& network, std::span<const int> out, std::span<const double> weight) {
    const std::size_t n = network.names.size();
    std::vector<char> cut(network.links.size(), 0);
    for (const int e : out) cut[static_cast<std::size_t>(e)] = 1;
    std::vector<int> piece(n);
    std::iota(piece.begin(), piece.end(), 0);
    auto root = [&](int v) {
        while (piece[static_cast<std::size_t>(v)] != v)
            v = piece[static_cast<std::size_t>(v)] =
                piece[static_cast<std::size_t>(piece[static_cast<std::size_t>(v)])];
        return v;
    };
    for (std::size_t e = 0; e < network.links.size(); ++e) {
        if (cut[e]) continue;
        const int a = root(network.links[e].u), b = root(network.links[e].v);
        if (a != b) piece[static_cast<std::size_t>(a)] = b;
    }
    std::vector<int> size(n, 0);
    for (std::size_t v = 0; v < n; ++v) ++size[static_cast<std::size_t>(root(static_cast<int>(v)))];
    // The largest piece; between two of one size, the one of more weight stays.
    std::vector<double> pieceWeight(n, 0);
    if (!weight.empty())
        for (std::size_t v = 0; v < n; ++v)
            pieceWeight[static_cast<std::size_t>(root(static_cast<int>(v)))] += weight[v];
    std::size_t largest = 0;
    for (std::size_t v = 1; v < n; ++v)
        if (size[v] > size[largest] ||
            (size[v] == size[largest] && pieceWeight[v] > pieceWeight[largest]))
            largest = v;
    Lost lost;
    if (n == 0) return lost;
    lost.nodes = static_cast<int>(n) - size[largest];
    if (!weight.empty()) {
        const double all = std::accumulate(weight.begin(), weight.end(), 0.0);
        lost.weight = all - pieceWeight[largest];
    }
    return lost;
}

namespace {

std::string TooManyCentres(double stepKm, double centres) {
    return "a grid of disks every " + FigureText(stepKm, 4, '.') +
           " km over the network would hold " + std::to_string(static_cast<long long>(centres)) +
           " centres near its links, more than " + std::to_string(MaxDisasterCentres) +
           ": give a larger radius";
}

}  // namespace

DisasterScan ScanDisasters(const Network& network, double radiusKm, std::span<const double> weight,
                           std::size_t listed) {
    DisasterScan scan;
    const std::size_t n = network.names.size();
    bool any = false;
    double south = 90, north = -90, west = 180, east = -180;
    for (std::size_t v = 0; v < n; ++v) {
        if (!Placed(network.places, static_cast<int>(v))) continue;
        any = true;
        south = std::min(south, network.places.y[v]), north = std::max(north, network.places.y[v]);
        west = std::min(west, network.places.x[v]), east = std::max(east, network.places.x[v]);
    }
    if (!any)
        throw DisasterError{
            "the network's nodes have no Longitude and Latitude: a disaster has nowhere to strike"};
    const double kmPerDegree = EarthRadiusKm * Radians;
    scan.stepKm = DisasterGridStep * radiusKm;
    const double widen = radiusKm / kmPerDegree;
    Grid grid;
    grid.stepLat = scan.stepKm / kmPerDegree;
    grid.first = std::max(-90.0, south - widen);
    const double last = std::min(90.0, north + widen);
    // A grid of rows past the limit is refused before its rows are laid out.
    const double rowCount = std::floor((last - grid.first) / grid.stepLat) + 1;
    if (rowCount > static_cast<double>(MaxDisasterCentres))
        throw DisasterError{TooManyCentres(scan.stepKm, rowCount)};
    grid.rows = static_cast<std::size_t>(rowCount);
    std::vector<Grid::Row> rows;
    for (std::size_t row = 0; row < grid.rows; ++row)
        rows.push_back(grid.RowOf(row, west, east, widen));

    const std::vector<Arc> arcs = ArcsOf(network);
    // The centres near the links counted before any is tried: past the limit, refused at once.
    // Their arcs' points alone are bounded first, a step apart along each arc.
    double points = 0;
    for (const Arc& arc : arcs) points += arc.angle / (scan.stepKm / EarthRadiusKm) + 1;
    if (points > static_cast<double>(MaxDisasterCentres))
        throw DisasterError{TooManyCentres(scan.stepKm, points)};
    const std::vector<std::vector<Span>> spans = SpansOf(arcs, grid, rows, radiusKm, scan.stepKm);
    double total = 0;
    for (const std::vector<Span>& row : spans) total += static_cast<double>(Covered(row));
    if (total > static_cast<double>(MaxDisasterCentres))
        throw DisasterError{TooManyCentres(scan.stepKm, total)};

    const Reach reach = ReachOf(arcs, radiusKm);
    std::unordered_map<std::vector<int>, std::size_t, SetHash> index;
    std::vector<Disaster> sets;
    std::vector<int> hit, previous{-1};
    std::vector<std::size_t> near;  // the arcs whose spans hold the centre
    for (std::size_t row = 0; row < grid.rows; ++row) {
        const Grid::Row& at = rows[row];
        const std::vector<Span>& these = spans[row];
        std::vector<const Span*> open;
        std::size_t next = 0, k = 0;
        while (next < these.size() || !open.empty()) {
            if (open.empty()) k = std::max(k, these[next].from);
            while (next < these.size() && these[next].from <= k) open.push_back(&these[next++]);
            std::erase_if(open, [&](const Span* span) { return span->to < k; });
            if (open.empty()) continue;
            near.clear();
            for (const Span* span : open) near.push_back(span->arc);
            const double lon = at.from + static_cast<double>(k) * at.step;
            ++k;
            ++scan.centres;
            HitAmong(arcs, reach, OnSphere(lon, at.lat), near, hit);
            if (hit.empty() || hit == previous) continue;
            previous = hit;
            if (index.emplace(hit, sets.size()).second) sets.push_back({at.lat, lon, hit, 0, 0});
        }
    }
    scan.distinct = sets.size();
    for (Disaster& set : sets) {
        const Lost lost = LostWithout(network, set.links, weight);
        set.cutOff = lost.nodes, set.weightCutOff = lost.weight;
        scan.splitting += set.cutOff > 0;
    }
    const bool weighed = !weight.empty();
    std::stable_sort(sets.begin(), sets.end(), [&](const Disaster& a, const Disaster& b) {
        if (weighed && a.weightCutOff != b.weightCutOff) return a.weightCutOff > b.weightCutOff;
        if (a.cutOff != b.cutOff) return a.cutOff > b.cutOff;
        return a.links.size() > b.links.size();
    });
    for (Disaster& set : sets) {
        if (scan.worst.size() >= listed) break;
        const bool within =
            std::any_of(scan.worst.begin(), scan.worst.end(), [&](const Disaster& w) {
                return std::includes(w.links.begin(), w.links.end(), set.links.begin(),
                                     set.links.end());
            });
        if (!within) scan.worst.push_back(std::move(set));
    }
    return scan;
}
