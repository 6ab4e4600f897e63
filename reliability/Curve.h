#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "Sampler.h"
#include "SweepGraph.h"

// The figures of the curve of U(p) against its estimates, from p = 1e-4 to 0.5 on a logarithmic
// scale: U exact at 33 points where the sweep fits its budget, else sampled at 9 with their
// intervals; P = C p^D and P2 at every point where they are probabilities.
//
//   the house (D = 2, C = 4, c2 = 0.4... ) -> 33 exact points; at p = 0.1 U = 0.042094, P = 0.04,
//                                            P2 = 0.044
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

struct CurveOptions {
    std::size_t sweepBudget = std::size_t{512} << 20;
    const std::atomic<bool>* stopSweep = nullptr;  // gives way to sampling
    const std::atomic<bool>* stop = nullptr;       // ends the sampling too
    double relError = 0.05;                        // of each sampled point
    double secondsAPoint = 2;
    std::uint64_t seed = 1;
    int threads = 0;
};

inline constexpr long double CurveFrom = 1e-4L, CurveTo = 0.5L;

// `c2`: the second-order coefficient where the dual gives it (SecondOrder.h).
UCurve CurveOfU(const SweepGraph& graph, int D, double C, std::optional<double> c2,
                long double userP, const CurveOptions& options = {});

// Where P is more than `tolerance` off U: the [from, to] ranges of p between the points.
std::vector<std::pair<long double, long double>> WhereEstimateIsOff(const UCurve& curve,
                                                                    double tolerance = 0.10);
