#include <cmath>

#include "FrontierSweep.h"
#include "SweepEngine.h"

std::vector<long double> SweepUnreliability(const SweepGraph& graph, const SweepPlan& plan,
                                            std::span<const long double> ps, std::size_t budget,
                                            const SweepControls& controls) {
    const std::size_t count = ps.size();
    CheckFits(plan, count * sizeof(long double), budget);
    std::vector<long double> u(count, 0);
    // Per edge and p: none of its width fails, exactly one does, two or more do; each computed
    // without cancellation.
    struct Odds {
        std::vector<long double> none, one, more;
    };
    auto odds = [&](std::int32_t width) {
        Odds o;
        for (const long double p : ps) {
            const long double none = std::pow(1 - p, width);
            const long double one = width * p * std::pow(1 - p, width - 1);
            // Two or more of the width: the sum over t >= 2 of C(w, t) p^t (1 - p)^(w - t), term by
            // term from the one before, which keeps its digits where it is small. Where many are
            // expected to fail (w p above 50: a table may hold any count) none and one are tiny and
            // the rest is 1 - none - one without loss; at p = 1 all of them fail.
            long double more = p == 1 && width >= 2 ? 1 : 0;
            if (p < 1 && width * p > 50) {
                more = 1 - none - one;
            } else if (p < 1) {
                long double term = one;
                for (std::int32_t t = 2; t <= width; ++t) {
                    term = term * (width - t + 1) / t * (p / (1 - p));
                    more += term;
                    if (t > 200 && term < more * 1e-25L) break;  // past the mode, vanishing
                }
            }
            o.none.push_back(none), o.one.push_back(one), o.more.push_back(more);
        }
        return o;
    };
    struct Evaluator {
        std::span<const long double> ps;
        std::vector<long double>& u;
        decltype(odds)& make;
        std::int32_t width = 0;
        Odds now;
        void Start(long double* values) { std::fill(values, values + ps.size(), 1.0L); }
        // The odds depend on the width alone: most edges share them.
        void Enter(const SweepGraph::Edge& edge) {
            if (width != edge.width) width = edge.width, now = make(edge.width);
        }
        void operator()(const SweepGraph::Edge&, const long double* from, long double* to,
                        Fate fate) {
            for (std::size_t k = 0; k < ps.size(); ++k) {
                switch (fate) {
                    case Fate::Stays: to[k] += from[k] * now.none[k]; break;
                    case Fate::Joins: to[k] += from[k] * now.one[k]; break;
                    case Fate::Closes: u[k] += from[k] * (now.one[k] + now.more[k]); break;
                    case Fate::ClosesTwice: u[k] += from[k] * now.more[k]; break;
                }
            }
        }
    } evaluator{ps, u, odds, 0, {}};
    Sweep<long double>(graph, plan, count, budget, evaluator, controls);
    // Loops close a cycle on their own: U = 1 - (1 - p)^L (1 - U') = (1 - (1 - p)^L) + (1 - p)^L
    // U'.
    for (std::size_t k = 0; k < count; ++k) {
        const long double p = ps[k];
        const long double loopsHold =
            p == 1 ? (graph.loops ? 0 : 1) : std::exp(graph.loops * std::log1p(-p));
        const long double loopsFail =
            p == 1 ? (graph.loops ? 1 : 0) : -std::expm1(graph.loops * std::log1p(-p));
        u[k] = loopsFail + loopsHold * u[k];
    }
    return u;
}
