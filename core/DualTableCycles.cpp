// The cycle counts of a table of any order, from the ones of its rows (R_i) and columns (K_k):
//   AdjSquare[i][j] = B_ij = |R_i ∩ R_j|            (symmetric, also for asymmetric tables)
//   AdjCube[i][j]   = M_ij = sum over k in R_j of B_ik
//   T3 = sum_i M_ii = sum over ones (i, k) of |R_i ∩ R_k|
//   T4 = sum_ij B_ij^2 = sum_i d_i^2 + 2 (sum_k C(c_k, 2) + 2 * butterflies)
//   S  = sum over i != j of B_ij = sum_k c_k^2 - sum_i d_i
//   T5 = sum_ij M_ij B_ij = sum_i sum over ones (j, k) of B_ij B_ik
// with d_i = |R_i|, c_k = |K_k|, and the butterflies the pairs of rows sharing two columns.
// Everything is summed exactly (T5 reaches n^5, beyond 64 bits for n = 10,000).
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "CycleFormulas.h"
#include "DualTable.h"

namespace {

__extension__ using Wide = __int128;

// Counts the basic steps of a computation and stops it at its limit; checked once per row or
// vertex, so the overshoot is at most one row's work.
class Steps {
  public:
    Steps(std::uint64_t limit, const std::atomic<bool>* stop) : limit_(limit), stop_(stop) {}
    void Add(std::uint64_t steps) {
        taken_ += steps;
        if (taken_ > limit_) throw WorkLimitExceeded(limit_);
        if (stop_ && stop_->load(std::memory_order_relaxed)) throw CountStopped();
    }

  private:
    std::uint64_t limit_;
    const std::atomic<bool>* stop_;
    std::uint64_t taken_ = 0;
};

// Compressed rows: the ones of vertex v are at[begin[v] .. begin[v + 1]).
struct Lists {
    std::vector<std::size_t> begin;
    std::vector<int> at;
    std::size_t Size(int v) const { return begin[v + 1] - begin[v]; }
    const int* First(int v) const { return at.data() + begin[v]; }
    const int* Last(int v) const { return at.data() + begin[v + 1]; }
};

// Rows (0-based) of the table's ones, and its columns.
struct Ones {
    Lists rows, cols;
};

Ones OnesOf(const DualTable& table) {
    const int n = table.Order();
    Ones ones;
    ones.rows.begin.assign(n + 1, 0);
    ones.rows.at.reserve(table.NonZeros());
    ones.cols.begin.assign(n + 1, 0);
    for (int i = 1; i <= n; ++i) {
        for (std::size_t cell = table.RowBegin(i); cell < table.RowEnd(i); ++cell) {
            ones.rows.at.push_back(table.Col(cell) - 1);
            ++ones.cols.begin[table.Col(cell)];
        }
        ones.rows.begin[i] = ones.rows.at.size();
    }
    std::partial_sum(ones.cols.begin.begin(), ones.cols.begin.end(), ones.cols.begin.begin());
    ones.cols.at.resize(ones.rows.at.size());
    std::vector<std::size_t> next(ones.cols.begin.begin(), ones.cols.begin.end() - 1);
    for (int i = 0; i < n; ++i) {
        for (const int* k = ones.rows.First(i); k != ones.rows.Last(i); ++k)
            ones.cols.at[next[*k]++] = i;  // rows in increasing order
    }
    return ones;
}

// |A ∩ B| of two sorted lists: the shorter one is looked up in the longer one, so that a row
// meeting a huge one (the outer face of a large network) costs its own length, not the other's.
std::int64_t Common(const int* a, const int* aEnd, const int* b, const int* bEnd) {
    if (aEnd - a > bEnd - b) std::swap(a, b), std::swap(aEnd, bEnd);
    std::int64_t common = 0;
    if ((bEnd - b) < 16 * (aEnd - a)) {
        while (a != aEnd && b != bEnd) {
            if (*a < *b)
                ++a;
            else if (*b < *a)
                ++b;
            else
                ++common, ++a, ++b;
        }
        return common;
    }
    for (; a != aEnd; ++a) {
        b = std::lower_bound(b, bEnd, *a);
        if (b == bEnd) break;
        if (*b == *a) ++common, ++b;
    }
    return common;
}

// The pairs of rows that share two columns, counted once each by the vertex-priority method on
// the bipartite graph of rows and columns: from each vertex, wedges only through vertices of
// lower priority (smaller degree), which bounds the work by the sum over the ones of the
// smaller of their row's and column's sizes.
Wide Butterflies(const Ones& ones, int n, Steps& steps) {
    // Vertices 0..n-1 are the rows, n..2n-1 the columns.
    auto degree = [&](int v) { return v < n ? ones.rows.Size(v) : ones.cols.Size(v - n); };
    std::vector<int> order(2 * n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return degree(a) < degree(b); });
    std::vector<int> rank(2 * n);
    for (int r = 0; r < 2 * n; ++r) rank[order[r]] = r;

    // Each vertex's neighbours by increasing priority, as ranks, so a scan stops early.
    Lists by;
    by.begin.assign(2 * n + 1, 0);
    by.at.resize(2 * ones.rows.at.size());
    for (int v = 0; v < 2 * n; ++v) by.begin[v + 1] = by.begin[v] + degree(v);
    for (int v = 0; v < 2 * n; ++v) {
        const Lists& side = v < n ? ones.rows : ones.cols;
        const int own = v < n ? v : v - n, offset = v < n ? n : 0;
        int* out = by.at.data() + by.begin[v];
        for (const int* w = side.First(own); w != side.Last(own); ++w) *out++ = rank[*w + offset];
        std::sort(by.at.data() + by.begin[v], out);
    }

    Wide total = 0;
    std::vector<std::uint32_t> wedges(2 * n, 0);
    std::vector<int> touched;
    for (int u = 0; u < 2 * n; ++u) {
        const int top = rank[u];
        for (const int* v = by.First(u); v != by.Last(u) && *v < top; ++v) {
            const int middle = order[*v];
            for (const int* w = by.First(middle); w != by.Last(middle) && *w < top; ++w) {
                if (wedges[*w]++ == 0) touched.push_back(*w);
            }
        }
        std::uint64_t work = 1;
        for (const int w : touched) {
            total += static_cast<std::uint64_t>(wedges[w]) * (wedges[w] - 1) / 2;
            work += wedges[w];
            wedges[w] = 0;
        }
        touched.clear();
        steps.Add(work);
    }
    return total;
}

// The formulas of lengths 3, 4 and 5 on a table of 0s and 1s, each evaluated when asked; T3 and
// the diagonal of AdjCube, which length 5 needs again, are kept from length 3.
class ZeroOneCounts {
  public:
    ZeroOneCounts(const DualTable& table, Steps& steps)
        : n_(table.Order()), ones_(OnesOf(table)), steps_(steps) {}

    double Triangles() {
        diagonalCube_.assign(static_cast<std::size_t>(n_), 0);
        t3_ = 0, diagonalOnes_ = 0;
        for (int i = 0; i < n_; ++i) {
            std::int64_t m = 0;
            std::uint64_t work = 1;
            for (const int* k = ones_.rows.First(i); k != ones_.rows.Last(i); ++k) {
                m += Common(ones_.rows.First(i), ones_.rows.Last(i), ones_.rows.First(*k),
                            ones_.rows.Last(*k));
                diagonalOnes_ += *k == i;
                work += std::min(ones_.rows.Size(i), ones_.rows.Size(*k));
            }
            steps_.Add(work);
            diagonalCube_[i] = m;
            t3_ += m;
        }
        triangles_ = true;
        return TriangleFormula(static_cast<long double>(t3_));
    }

    double Quads() {
        if (!triangles_) Triangles();  // for the count of off-diagonal ones
        std::int64_t rowSquares = 0, pairsInColumns = 0, colSquares = 0;
        for (int i = 0; i < n_; ++i) {
            const std::int64_t d = static_cast<std::int64_t>(ones_.rows.Size(i));
            const std::int64_t c = static_cast<std::int64_t>(ones_.cols.Size(i));
            rowSquares += d * d;
            colSquares += c * c;
            pairsInColumns += c * (c - 1) / 2;
        }
        const Wide t4 = rowSquares + 2 * (pairsInColumns + 2 * Butterflies(ones_, n_, steps_));
        const std::int64_t s = colSquares - static_cast<std::int64_t>(ones_.rows.at.size());
        const std::int64_t cnt = static_cast<std::int64_t>(ones_.rows.at.size()) - diagonalOnes_;
        return QuadFormula(static_cast<long double>(t4), cnt, s);
    }

    double Pentas() {
        if (!triangles_) Triangles();
        // T5 row by row: the row of B through wedges, then its products along the ones.
        Wide t5 = 0, w = 0;
        std::vector<std::int64_t> square(static_cast<std::size_t>(n_), 0);  // B_ij of row i
        std::vector<int> touched;
        for (int i = 0; i < n_; ++i) {
            for (const int* k = ones_.rows.First(i); k != ones_.rows.Last(i); ++k) {
                for (const int* j = ones_.cols.First(*k); j != ones_.cols.Last(*k); ++j) {
                    if (square[*j]++ == 0) touched.push_back(*j);
                }
            }
            Wide row = 0;
            std::uint64_t work = 1;
            for (const int j : touched) {
                std::int64_t along = 0;
                for (const int* k = ones_.rows.First(j); k != ones_.rows.Last(j); ++k)
                    along += square[*k];
                row += static_cast<Wide>(square[j]) * along;
                work += square[j] + ones_.rows.Size(j);
            }
            steps_.Add(work);
            for (const int j : touched) square[j] = 0;
            touched.clear();
            t5 += row;
            w += static_cast<Wide>(static_cast<std::int64_t>(ones_.rows.Size(i)) - 2) *
                 diagonalCube_[i];
        }
        return PentaFormula(static_cast<long double>(t5), t3_, static_cast<long double>(w));
    }

  private:
    int n_;
    Ones ones_;
    Steps& steps_;
    bool triangles_ = false;
    std::vector<std::int64_t> diagonalCube_;  // M_ii
    std::int64_t t3_ = 0, diagonalOnes_ = 0;
};

Wide S2(const DualTable& table) {
    Wide s2 = 0;
    for (std::size_t cell = 0; cell < table.NonZeros(); ++cell) {
        const std::int64_t a = table.Value(cell);
        s2 += a * (a - 1);
    }
    return s2;
}

}  // namespace

std::optional<CycleConstants> CycleConstant(const DualTable& table, std::uint64_t stepLimit,
                                            const std::atomic<bool>* stop) {
    Steps steps(stepLimit, stop);
    if (const double c2 = PairFormula(static_cast<long double>(S2(table))); c2 != 0.0)
        return CycleConstants{c2, 2};
    // Every stored value is 1 from here on.
    ZeroOneCounts counts(table, steps);
    if (const double c3 = counts.Triangles(); c3 != 0.0) return CycleConstants{c3, 3};
    if (const double c4 = counts.Quads(); c4 != 0.0) return CycleConstants{c4, 4};
    if (const double c5 = counts.Pentas(); c5 != 0.0) return CycleConstants{c5, 5};
    return std::nullopt;
}

double CycleCount(const DualTable& table, int length, std::uint64_t stepLimit,
                  const std::atomic<bool>* stop) {
    Steps steps(stepLimit, stop);
    if (length == 2) return PairFormula(static_cast<long double>(S2(table)));
    if (S2(table) != 0) throw std::invalid_argument("CycleCount: a table of 0s and 1s only");
    ZeroOneCounts counts(table, steps);
    switch (length) {
        case 3: return counts.Triangles();
        case 4: return counts.Quads();
        case 5: return counts.Pentas();
        default: throw std::invalid_argument("CycleCount: lengths 2 to 5 only");
    }
}
