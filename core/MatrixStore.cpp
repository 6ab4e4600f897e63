#include "MatrixStore.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>

std::int32_t MatrixSize = 0;
Table AdjMatrix = {};
Table AdjSquare = {};
Table AdjCube = {};

namespace {

// 32-bit products with two's-complement wrap-around, done in unsigned arithmetic so that even
// a table nobody checked cannot cause signed overflow.
__attribute__((target_clones("arch=x86-64-v3", "default"))) std::int32_t RowDot(
    const std::int32_t* left, const std::int32_t* right, int n) {
    std::uint32_t sum = 0;
    for (int k = 1; k <= n; ++k) {
        sum += static_cast<std::uint32_t>(left[k]) * static_cast<std::uint32_t>(right[k]);
    }
    return static_cast<std::int32_t>(sum);
}

void BuildAnyProducts(int n) {
    // AdjMatrix times its own transpose is symmetric: each pair (i, j) is formed once.
    for (int i = 1; i <= n; ++i) {
        for (int j = i; j <= n; ++j)
            AdjSquare[i][j] = AdjSquare[j][i] = RowDot(AdjMatrix[i], AdjMatrix[j], n);
    }
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) AdjCube[i][j] = RowDot(AdjSquare[i], AdjMatrix[j], n);
    }
}

bool IsZeroOne(int n) {
    std::uint32_t other = 0;  // any bit but the lowest set in some entry
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) other |= static_cast<std::uint32_t>(AdjMatrix[i][j]) & ~1u;
    }
    return other == 0;
}

// The tables the cycle counts pass in hold only 0 and 1. Then a row is a bit set, an entry of
// AdjSquare the number of common ones of two rows, and column j of AdjCube the sum of the rows
// of (symmetric) AdjSquare picked by the ones of row j. The values are those of the plain
// products: no sum comes near the 32-bit limit (at most n^2 = 10,000).
constexpr int Words = (MaxOrder + 63) / 64;

__attribute__((target_clones("arch=x86-64-v3", "default"))) void BuildZeroOneProducts(int n) {
    std::uint64_t bits[MaxOrder + 1][Words] = {};
    for (int i = 1; i <= n; ++i) {
        for (int w = 0; w * 64 < n; ++w) {
            const std::int32_t* entry = &AdjMatrix[i][w * 64 + 1];
            const int count = std::min(64, n - w * 64);
            std::uint64_t word = 0;  // kept in a register, not stored per entry
            for (int b = 0; b < count; ++b) word |= static_cast<std::uint64_t>(entry[b]) << b;
            bits[i][w] = word;
        }
    }
    for (int i = 1; i <= n; ++i) {
        for (int j = i; j <= n; ++j) {
            int common = 0;
            for (int w = 0; w < Words; ++w) common += std::popcount(bits[i][w] & bits[j][w]);
            AdjSquare[i][j] = AdjSquare[j][i] = common;
        }
    }
    for (int j = 1; j <= n; ++j) {
        alignas(32) std::int32_t column[MaxOrder] = {};
        for (int w = 0; w < Words; ++w) {
            for (std::uint64_t word = bits[j][w]; word != 0; word &= word - 1) {
                const std::int32_t* __restrict row =
                    &AdjSquare[w * 64 + std::countr_zero(word) + 1][1];
                for (int i = 0; i < n; ++i) column[i] += row[i];
            }
        }
        for (int i = 1; i <= n; ++i) AdjCube[i][j] = column[i - 1];
    }
}

}  // namespace

void BuildProducts(int n) {
    if (n > MaxOrder) throw std::out_of_range("BuildProducts: order above the tables' capacity");
    if (n <= 0) return;
    if (IsZeroOne(n))
        BuildZeroOneProducts(n);
    else
        BuildAnyProducts(n);
}
