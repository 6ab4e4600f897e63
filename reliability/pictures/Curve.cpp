/*
 * Prepares the curve of U against its estimates: the values of p to evaluate, the estimates at
 * each point, and the ranges of p where the first estimate strays from U. U itself is filled in by
 * the caller between CurvePs and CurveOf.
 */
#include "Curve.h"

#include <cmath>

#include "DisconnectionEstimate.h"
#include "SecondOrder.h"

namespace {

// `count` must be at least 2, as the step divides by count - 1. Neighbours differ by a constant
// ratio, about 1.305 for 33 points.
std::vector<long double> LogSpaced(int count) {
    std::vector<long double> ps;
    const long double from = std::log(CurveFrom), to = std::log(CurveTo);
    for (int k = 0; k < count; ++k) ps.push_back(std::exp(from + (to - from) * k / (count - 1)));
    return ps;
}

// Both ends are excluded: C = 4, D = 1 at p = 0.5 gives 2, so no figure.
std::optional<long double> Probability(long double value) {
    if (value > 0 && value < 1) return value;
    return std::nullopt;
}

}  // namespace

std::vector<long double> CurvePs(int count) {
    return LogSpaced(count);
}

UCurve CurveOf(std::vector<CurvePoint> points, int D, double C, std::optional<double> c2,
               long double userP) {
    UCurve curve;
    curve.userP = userP, curve.D = D, curve.C = C;
    // The first point speaks for all of them.
    curve.exact = !points.empty() && points.front().U.has_value();
    for (CurvePoint& point : points) {
        if (D < 1) break;
        const long double P = DisconnectionEstimate(C, D, point.p);
        point.P = Probability(P);
        // Uses the raw P, so P2 can be present where P was dropped.
        if (c2)
            point.P2 = Probability(NextOrderEstimate(static_cast<double>(P), C, *c2, point.p).P2);
    }
    curve.points = std::move(points);
    return curve;
}

std::vector<std::pair<long double, long double>> WhereEstimateIsOff(const UCurve& curve,
                                                                    double tolerance) {
    std::vector<std::pair<long double, long double>> ranges;
    const auto& points = curve.points;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const CurvePoint& point = points[k];
        // A sampled U is any figure of its interval: P is off only where it is off them all.
        const std::optional<long double> low = point.U         ? point.U
                                               : point.sampled ? std::optional(point.sampled->low)
                                                               : std::nullopt;
        const long double high = point.U ? *point.U : point.sampled ? point.sampled->high : 0;
        if (!low || high <= 0) continue;
        const long double P = DisconnectionEstimate(curve.C, curve.D, point.p);
        // With U = 0.042094 and P = 0.04, a tolerance of 0.05 accepts P (the bound is 0.03999),
        // one of 0.01 does not.
        if (P >= *low * (1 - tolerance) && P <= high * (1 + tolerance)) continue;
        // Half-way (on the log scale) to each neighbour.
        const long double from = k > 0 ? std::sqrt(points[k - 1].p * point.p) : point.p;
        const long double to =
            k + 1 < points.size() ? std::sqrt(points[k + 1].p * point.p) : point.p;
        // Adjacent points compute the same midpoint, so neighbouring ranges touch and merge; this
        // needs the points in ascending p.
        if (!ranges.empty() && ranges.back().second >= from)
            ranges.back().second = to;
        else
            ranges.push_back({from, to});
    }
    return ranges;
}
