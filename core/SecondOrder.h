#pragma once

#include <cstdint>
#include <optional>

#include "DualTable.h"
#include "Limits.h"

// The disconnection probability of a network with m links is U(p) = sum over k of
// N_k p^k (1 - p)^(m - k), N_k the number of k-link sets whose failure disconnects it. For small p
//   U(p) = C p^D + c2 p^(D+1) + O(p^(D+2)),   c2 = N_(D+1) - (m - D) C,
// and N_(D+1) counts the D-cuts with one more link, the minimal cuts of D + 1 links, and takes
// off the sets that hold two D-cuts at once. Minimal cuts are the dual's cycles, so
//   D = 1: c2 = (pairs of parallel dual edges) - C(C, 2)       (any two bridges form such a set)
//   D = 2: c2 = (dual triangles, parallel edges apart) - 2 * sum over face pairs of C(w, 3)
//          (three parallel dual edges hold three 2-cuts in one set of three links)
//   D = 3, 4: c2 = (dual cycles of length D + 1): two D-cycles in D + 1 edges would share a path
//          of D - 1 edges and close it twice, by parallel edges, which a dual with D >= 3 has not.
//   D = 5: the next term needs the 6-cycles, which no formula of this engine counts: none.
//
//   triangle network (dual 0 3 / 3 0: D = 2, C = 3, m = 3)   -> c2 = 0 - 2 = -2
//                      (exactly: U = 3p^2 - 2p^3)
//   a tree of m links (D = 1, C = m, no dual edge)           -> c2 = -m(m - 1)/2
//
// dual: the network's dual without its loops (PlanarDual::table); d, c: its D and C. Nothing
// for D = 0 and D = 5.
// Past stepLimit steps of a cycle count it gives up with WorkLimitExceeded (DualTable.h); once
// `stop` is set, with CountStopped.
std::optional<double> SecondCoefficient(const DualTable& dual, int d, double c,
                                        std::uint64_t stepLimit = UINT64_MAX,
                                        const std::atomic<bool>* stop = nullptr);

// The estimate of the next order from the first, P = C p^D:
//   P2 = C p^D + c2 p^(D+1) = P (1 + c2 p / C),   errP = (P - P2) / P2   (0 where P2 is 0).
// Past EstimateTolerance (Limits.h) either way, P is only a first approximation.
//
//   the triangle network, P = 0.03 at p = 0.1 (C = 3, c2 = -2) -> P2 = 0.028, errP = +7.1 %
struct SecondOrderEstimate {
    long double P2;
    long double errP;
};

SecondOrderEstimate NextOrderEstimate(double P, double C, double c2, long double p);

// Whether a small-p estimate (P or P2) is a probability, the one rule both programs word: from 0
// up to below 1, or 1 exactly where the network is in pieces already (D = 0) and falls apart for
// certain. The house's P2 = 1.175 at p = 0.45 is none.
bool IsProbability(long double estimate, int d);
