#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Limits.h"
#include "Sampler.h"

// The figures of the curve of U(p) against its estimates, from p = 1e-4 to 0.5 on a logarithmic
// scale: U exact at 33 points where the sweep fits its budget, else sampled at 9 with their
// intervals; P = C p^D and P2 at every point where they are probabilities. What finds U at the
// points is the analysis's (Analysis.h); here the points and what they show.
//
//   the house (D = 2, C = 4, c2 = 4), U exact at CurvePs(CurveExactPoints)
//                                    -> 33 points; at p = 0.1 U = 0.042094, P = 0.04, P2 = 0.044
struct CurvePoint {
    long double p = 0;
    std::optional<long double> P, P2;  // none where no probability
    std::optional<long double> U;      // exact
    std::optional<SampledU> sampled;   // where the sweep did not fit
};

struct UCurve {
    std::vector<CurvePoint> points;
    long double userP = 0;  // marked on the curve
    int D = 0;
    double C = 0;
    bool exact = false;
    std::string note;  // why U is sampled, when it is
};

inline constexpr long double CurveFrom = 1e-4L, CurveTo = 0.5L;
inline constexpr int CurveExactPoints = 33, CurveSampledPoints = 9;

// `count` values of p from CurveFrom to CurveTo, evenly spaced on the logarithmic scale.
std::vector<long double> CurvePs(int count);

// The curve of these points, each with its p and U (exact or sampled) set: their P and P2 added.
// `c2`: the second-order coefficient where the dual gives it (SecondOrder.h).
UCurve CurveOf(std::vector<CurvePoint> points, int D, double C, std::optional<double> c2,
               long double userP);

// Where P is more than `tolerance` off U (off every figure of a sampled U's interval): the
// [from, to] ranges of p between the points.
std::vector<std::pair<long double, long double>> WhereEstimateIsOff(
    const UCurve& curve, double tolerance = static_cast<double>(EstimateTolerance));
