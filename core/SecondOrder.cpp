#include "SecondOrder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Degeneracy.h"

namespace {

// Triangles of a multigraph, each weighted by the product of its three multiplicities: every
// choice of one edge per side is a cycle of three. Each is found once, from the first of its
// corners in a degeneracy ordering, so a face with thousands of neighbours costs its own links.
long double WeightedTriangles(const DualTable& table) {
    const OrientedGraph graph = OrientByDegeneracy(table);
    const std::size_t n = graph.begin.size() - 1;
    std::vector<std::int64_t> weight(n, 0);  // the weights of u's out-edges, by head
    __extension__ using Wide = __int128;
    Wide total = 0;
    for (std::size_t u = 0; u < n; ++u) {
        for (std::size_t e = graph.begin[u]; e < graph.begin[u + 1]; ++e)
            weight[graph.head[e]] = graph.weight[e];
        for (std::size_t e = graph.begin[u]; e < graph.begin[u + 1]; ++e) {
            const std::size_t v = static_cast<std::size_t>(graph.head[e]);
            for (std::size_t f = graph.begin[v]; f < graph.begin[v + 1]; ++f)
                if (const std::int64_t w = weight[graph.head[f]]; w != 0)
                    total += Wide{graph.weight[e]} * graph.weight[f] * w;
        }
        for (std::size_t e = graph.begin[u]; e < graph.begin[u + 1]; ++e) weight[graph.head[e]] = 0;
    }
    return static_cast<long double>(total);
}

}  // namespace

std::optional<double> SecondCoefficient(const DualTable& dual, int d, double c,
                                        std::uint64_t stepLimit, const std::atomic<bool>* stop) {
    switch (d) {
        case 1: {
            const long double pairs = CycleCount(dual, 2, stepLimit, stop);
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
        case 3: return CycleCount(dual, 4, stepLimit, stop);
        case 4: return CycleCount(dual, 5, stepLimit, stop);
        default: return std::nullopt;
    }
}

SecondOrderEstimate NextOrderEstimate(double P, double C, double c2, long double p) {
    const long double p2 = P + c2 * p * (P / C);
    return {p2, p2 != 0 ? (P - p2) / p2 : 0};
}

bool IsProbability(long double estimate, int d) {
    return estimate >= 0 && (estimate < 1 || (estimate == 1 && d == 0));
}
