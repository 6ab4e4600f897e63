#include "CycleConstant.h"

#include <numeric>
#include <stdexcept>

#include "CycleFormulas.h"
#include "MatrixStore.h"

namespace {

// The sum of a(a-1) over the leading block: zero exactly when every entry is 0 or 1. Each term is
// at least 0 and below 2^63, but 10,000 of them can pass 2^63: summed in 128 bits so that no
// table wraps to a zero sum and slips through to the products. Tables of 0s and 1s, the common
// case, have no term at all: found with one cheap pass.
long double ParallelPairSum(int n) {
    std::uint32_t other = 0;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) other |= static_cast<std::uint32_t>(AdjMatrix[i][j]) & ~1u;
    }
    if (other == 0) return 0;
    __extension__ using Wide = __int128;
    Wide s2 = 0;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            const std::int64_t a = AdjMatrix[i][j];
            s2 += a * (a - 1);
        }
    }
    return static_cast<long double>(s2);
}

// Row i of one table against row i of another; on the tables that reach the counts every row
// sum stays below 10^8, so 32-bit lanes are exact and vectorise.
__attribute__((target_clones("arch=x86-64-v3", "default"))) std::int64_t RowProducts(
    const std::int32_t* left, const std::int32_t* right, int n) {
    std::int32_t sum = 0;
    for (int k = 1; k <= n; ++k) sum += left[k] * right[k];
    return sum;
}

__attribute__((target_clones("arch=x86-64-v3", "default"))) std::int64_t RowSum(
    const std::int32_t* row, int n) {
    std::int32_t sum = 0;
    for (int k = 1; k <= n; ++k) sum += row[k];
    return sum;
}

}  // namespace

std::optional<CycleConstants> CycleConstant(int n) {
    if (n > MaxOrder) throw std::out_of_range("CycleConstant: order above the tables' capacity");

    if (const double c2 = PairFormula(ParallelPairSum(n)); c2 != 0.0) return CycleConstants{c2, 2};
    BuildProducts(n);

    // Every entry is 0 or 1 from here on (a sum of a(a-1) >= 0 is zero only then), so AdjSquare
    // holds at most n and AdjCube at most n^2, and the sums below are exact in 64 bits. AdjSquare
    // is symmetric, so AdjSquare[j][i] is read as AdjSquare[i][j], along the row.
    std::int64_t t3 = 0;
    for (int i = 1; i <= n; ++i) t3 += AdjCube[i][i];
    if (const double c3 = TriangleFormula(static_cast<long double>(t3)); c3 != 0.0)
        return CycleConstants{c3, 3};

    // A row's ones number AdjSquare[i][i] (its common ones with itself).
    std::int64_t t4 = 0, s = 0, cnt = 0;
    for (int i = 1; i <= n; ++i) {
        t4 += RowProducts(AdjSquare[i], AdjSquare[i], n);
        s += RowSum(AdjSquare[i], n) - AdjSquare[i][i];
        cnt += AdjSquare[i][i] - AdjMatrix[i][i];
    }
    if (const double c4 = QuadFormula(t4, cnt, s); c4 != 0.0) return CycleConstants{c4, 4};

    std::int64_t t5 = 0, w = 0;
    for (int i = 1; i <= n; ++i) {
        t5 += RowProducts(AdjCube[i], AdjSquare[i], n);
        w += (std::int64_t{AdjSquare[i][i]} - 2) * AdjCube[i][i];
    }
    if (const double c5 = PentaFormula(t5, t3, w); c5 != 0.0) return CycleConstants{c5, 5};
    return std::nullopt;
}

std::int64_t DiagonalSum(std::span<const std::int32_t> diagonal) {
    // 2^31 terms of magnitude at most 2^31 stay below 2^63.
    return std::accumulate(diagonal.begin(), diagonal.end(), std::int64_t{0});
}
