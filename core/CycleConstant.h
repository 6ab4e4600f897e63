#pragma once

#include <cstdint>
#include <optional>
#include <span>

// The asymptotic constants of a dual graph: D, the length of its shortest cycle (2..5), and C,
// the number of such cycles, read from the leading n x n block of AdjMatrix.

struct CycleConstants {
    double C;  // never 0; fractional or negative only for tables that are not adjacency matrices
    int D;     // 2, 3, 4 or 5
};

// Tries the lengths 2, 3, 4, 5 in turn and stops at the first non-zero count. No result when
// none is found. Never fails for any table of order n <= MaxOrder; a larger n throws
// std::out_of_range (callers refuse such orders first).
std::optional<CycleConstants> CycleConstant(int n);

// The exact sum of the diagonal entries, however large they are.
std::int64_t DiagonalSum(std::span<const std::int32_t> diagonal);
