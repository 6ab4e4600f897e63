#include "CycleConstant.h"

#include <numeric>
#include <stdexcept>

#include "MatrixStore.h"

namespace {

// Each closing formula is evaluated in extended precision and rounded to double once, so
// that e.g. 1/6 comes out the same on every build.
double Rounded(long double value) {
    return static_cast<double>(value);
}

}  // namespace

double ParallelPairs(int n) {
    // Each term a(a-1) is at least 0 and below 2^63, but 10,000 of them can pass 2^63: sum in
    // 128 bits so that no table wraps to a zero sum and slips through to the products.
    __extension__ using Wide = __int128;
    Wide s2 = 0;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            const std::int64_t a = AdjMatrix[i][j];
            s2 += a * (a - 1);
        }
    }
    return Rounded(static_cast<long double>(s2) / 4.0L);
}

// From here on every entry of AdjMatrix is 0 or 1 (a sum of a(a-1) >= 0 is zero only then), so
// AdjSquare holds at most n and AdjCube at most n^2: every 32-bit product below stays under
// 10^6 and every double sum is exact.

TriangleTally TriangleCount(int n) {
    double t3 = 0;
    for (int i = 1; i <= n; ++i) t3 += AdjCube[i][i];
    return {t3, Rounded(static_cast<long double>(t3) / 6.0L)};
}

double QuadCount(int n) {
    double t4 = 0;
    double s = 0;
    std::int32_t cnt = 0;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            t4 += AdjSquare[i][j] * AdjSquare[j][i];
            if (j != i) {
                s += AdjSquare[i][j];
                if (AdjMatrix[i][j] != 0) ++cnt;
            }
        }
    }
    const long double t4x = t4, sx = s;
    return Rounded(((t4x - cnt) - 2.0L * sx) / 8.0L);
}

double PentaCount(int n, double triangleTrace) {
    double t5 = 0;
    double w = 0;
    for (int i = 1; i <= n; ++i) {
        double d = 0;
        for (int j = 1; j <= n; ++j) {
            t5 += AdjCube[i][j] * AdjSquare[j][i];
            d += AdjMatrix[i][j];
        }
        w += (d - 2) * AdjCube[i][i];
    }
    const long double t5x = t5, t3x = triangleTrace, wx = w;
    return Rounded(((t5x - 5.0L * t3x) - 5.0L * wx) / 10.0L);
}

std::optional<CycleConstants> CycleConstant(int n) {
    if (n > MaxOrder) throw std::out_of_range("CycleConstant: order above the tables' capacity");

    if (const double c2 = ParallelPairs(n); c2 != 0.0) return CycleConstants{c2, 2};
    BuildProducts(n);
    const TriangleTally triangles = TriangleCount(n);
    if (triangles.count != 0.0) return CycleConstants{triangles.count, 3};
    if (const double c4 = QuadCount(n); c4 != 0.0) return CycleConstants{c4, 4};
    if (const double c5 = PentaCount(n, triangles.trace); c5 != 0.0) return CycleConstants{c5, 5};
    return std::nullopt;
}

std::int64_t DiagonalSum(std::span<const std::int32_t> diagonal) {
    // 2^31 terms of magnitude at most 2^31 stay below 2^63.
    return std::accumulate(diagonal.begin(), diagonal.end(), std::int64_t{0});
}
