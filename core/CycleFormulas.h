#pragma once

// The closing formulas of the cycle counts, from the traces and sums of AdjMatrix (A), its square
// B = A·Aᵀ and its cube M = B·Aᵀ. Both engines (the fixed tables and the tables of any order)
// gather the same sums exactly and close them here, in extended precision rounded to double once,
// so that e.g. 1/6 comes out the same on every build and both engines give the same bits.
//
//   s2 = Σ a(a - 1) over the cells               -> C2 = s2 / 4
//   t3 = Σ M_ii                                  -> C3 = t3 / 6
//   t4 = Σ B_ij², cnt = Σ_{i≠j} [A_ij ≠ 0], s = Σ_{i≠j} B_ij -> C4 = (t4 - cnt - 2s) / 8
//   t5 = Σ M_ij B_ij, w = Σ (d_i - 2) M_ii       -> C5 = (t5 - 5 t3 - 5 w) / 10
//
//   the triangle 0 1 1 / 1 0 1 / 1 1 0: t3 = 6 -> C3 = 1
//   two faces joined by three links (0 3 / 3 0): s2 = 12 -> C2 = 3

inline double PairFormula(long double s2) {
    return static_cast<double>(s2 / 4.0L);
}

inline double TriangleFormula(long double t3) {
    return static_cast<double>(t3 / 6.0L);
}

inline double QuadFormula(long double t4, long double cnt, long double s) {
    return static_cast<double>(((t4 - cnt) - 2.0L * s) / 8.0L);
}

inline double PentaFormula(long double t5, long double t3, long double w) {
    return static_cast<double>(((t5 - 5.0L * t3) - 5.0L * w) / 10.0L);
}
