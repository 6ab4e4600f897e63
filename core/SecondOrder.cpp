#include "SecondOrder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Triangles of a multigraph, each weighted by the product of its three multiplicities: every
// choice of one edge per side is a cycle of three. Listed once each by orienting every edge
// towards the end of larger degree (then id), which bounds the work by the edges' arboricity.
long double WeightedTriangles(const DualTable& table) {
    const int n = table.Order();
    auto degree = [&](int v) { return table.RowEnd(v) - table.RowBegin(v); };
    auto above = [&](int a, int b) {
        return degree(a) != degree(b) ? degree(a) < degree(b) : a < b;
    };
    std::vector<std::int64_t> weight(static_cast<std::size_t>(n) + 1, 0);
    long double total = 0;
    for (int u = 1; u <= n; ++u) {
        for (std::size_t e = table.RowBegin(u); e < table.RowEnd(u); ++e)
            if (above(u, table.Col(e))) weight[table.Col(e)] = table.Value(e);
        for (std::size_t e = table.RowBegin(u); e < table.RowEnd(u); ++e) {
            const int v = table.Col(e);
            if (!above(u, v)) continue;
            for (std::size_t f = table.RowBegin(v); f < table.RowEnd(v); ++f) {
                const int w = table.Col(f);
                if (above(v, w) && weight[w] != 0)
                    total += static_cast<long double>(table.Value(e)) * table.Value(f) * weight[w];
            }
        }
        for (std::size_t e = table.RowBegin(u); e < table.RowEnd(u); ++e) weight[table.Col(e)] = 0;
    }
    return total;
}

}  // namespace

std::optional<double> SecondCoefficient(const DualTable& dual, int d, double c) {
    switch (d) {
        case 1: {
            const long double pairs = CycleCount(dual, 2);
            const long double c0 = c;
            return static_cast<double>(pairs - c0 * (c0 - 1) / 2);
        }
        case 2: {
            long double triples = 0;  // sum over face pairs (both orders) of C(w, 3)
            for (std::size_t cell = 0; cell < dual.NonZeros(); ++cell) {
                const long double w = dual.Value(cell);
                triples += w * (w - 1) * (w - 2) / 6;
            }
            return static_cast<double>(WeightedTriangles(dual) - triples);  // 2 * (triples / 2)
        }
        case 3: return CycleCount(dual, 4);
        case 4: return CycleCount(dual, 5);
        default: return std::nullopt;
    }
}

SecondOrderEstimate NextOrderEstimate(double P, double C, double c2, long double p) {
    const long double p2 = P + c2 * p * (P / C);
    return {p2, p2 != 0 ? (P - p2) / p2 : 0};
}
