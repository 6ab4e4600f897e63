#include "MatrixStore.h"

#include <cstdint>
#include <stdexcept>

std::int32_t MatrixSize = 0;
Table AdjMatrix = {};
Table AdjSquare = {};
Table AdjCube = {};

namespace {

// 32-bit products with two's-complement wrap-around, done in unsigned arithmetic so that even
// a table nobody checked cannot cause signed overflow. On the tables the cycle counts pass in
// (entries 0 or 1) no sum comes near the limit: at most n^2 = 10,000.
// The row-by-row dot product is the whole cost of the products; built also for AVX2, which
// multiplies eight 32-bit lanes at once, and chosen at load time where the processor has it.
__attribute__((target_clones("avx2", "default"))) std::int32_t RowDot(const std::int32_t* left,
                                                                      const std::int32_t* right,
                                                                      int n) {
    std::uint32_t sum = 0;
    for (int k = 1; k <= n; ++k) {
        sum += static_cast<std::uint32_t>(left[k]) * static_cast<std::uint32_t>(right[k]);
    }
    return static_cast<std::int32_t>(sum);
}

}  // namespace

void BuildProducts(int n) {
    if (n > MaxOrder) throw std::out_of_range("BuildProducts: order above the tables' capacity");
    // AdjMatrix times its own transpose is symmetric: each pair (i, j) is formed once.
    for (int i = 1; i <= n; ++i) {
        for (int j = i; j <= n; ++j)
            AdjSquare[i][j] = AdjSquare[j][i] = RowDot(AdjMatrix[i], AdjMatrix[j], n);
    }
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) AdjCube[i][j] = RowDot(AdjSquare[i], AdjMatrix[j], n);
    }
}
