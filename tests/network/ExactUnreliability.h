#pragma once

#include <cstdint>
#include <vector>

#include "Network.h"

// The tests' oracle: the exact disconnection probability of a small network, for comparing the
// sweep and the estimates with:
// N_k, the number of sets of k links whose failure disconnects it, by trying every set, and
//   U(p) = sum over k of N_k p^k (1 - p)^(m - k).
// Up to MaxExactLinks links (2^m sets; about a second at the limit).
//
//   a triangle -> N = {0, 0, 3, 1}: U(p) = 3p^2(1 - p) + p^3 = 3p^2 - 2p^3
//   a path of two links -> N = {0, 2, 1}
inline constexpr int MaxExactLinks = 25;

// Throws std::invalid_argument above MaxExactLinks links.
std::vector<std::int64_t> DisconnectingSets(const Network& network);
long double ExactUnreliability(const std::vector<std::int64_t>& counts, long double p);
