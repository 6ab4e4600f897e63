#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "LinkSweep.h"
#include "PartitionEngine.h"

namespace {

// The sets of k failed links so far that lead to a state: their number, the sum of their links'
// products, and of those products times the links' sum.
struct Term {
    __extension__ unsigned __int128 count = 0;
    long double w = 0, v = 0;
};

}  // namespace

LowOrder LinkLowOrder(const SweepGraph& links, const SweepPlan& plan,
                      std::span<const long double> linkP, std::size_t budget,
                      const SweepControls& controls) {
    // D is at most the fewest links of a node; the sets up to one link more are all it needs.
    if (links.edges.empty()) throw std::invalid_argument("a network without links has no cut");
    std::vector<int> degree(static_cast<std::size_t>(links.vertices), 0);
    for (const auto& edge : links.edges) ++degree[edge.a], ++degree[edge.b];
    const int top = *std::min_element(degree.begin(), degree.end()) + 1;
    // The counts stay exact in 128 bits while C(m, top) does.
    long double sets = 1;
    const auto m = static_cast<long double>(links.edges.size());
    for (int k = 0; k < top; ++k) sets = sets * (m - k) / (k + 1);
    if (sets > 1e38L)
        throw SweepTooLarge(plan.width,
                            "its cuts of " + std::to_string(top) + " links are too many to count");
    const std::size_t span = static_cast<std::size_t>(top) + 1;
    if (plan.width > MaxWidth || plan.Bytes(span * sizeof(Term)) > static_cast<double>(budget))
        throw SweepTooLarge(plan.width, plan.Bytes(span * sizeof(Term)), budget);

    // A state cut off at an edge holds every set of the edges after it too: their sums by size
    // (as Terms: the sets' number, their products, and their products times their sums), per edge.
    std::vector<Term> after(links.edges.size() * span);
    {
        std::vector<Term> rest(span);
        rest[0].count = 1, rest[0].w = 1;
        for (auto step = plan.order.rbegin(); step != plan.order.rend(); ++step) {
            std::copy(rest.begin(), rest.end(), after.begin() + *step * static_cast<long>(span));
            const long double p = linkP.empty() ? 0 : linkP[static_cast<std::size_t>(*step)];
            for (std::size_t j = span - 1; j >= 1; --j) {
                rest[j].count += rest[j - 1].count;
                rest[j].v += (rest[j - 1].v + rest[j - 1].w * p) * p;
                rest[j].w += rest[j - 1].w * p;
            }
        }
    }
    std::vector<Term> apart(span);
    struct Evaluator {
        std::span<const long double> linkP;
        const std::vector<Term>& after;
        std::vector<Term>& apart;
        std::size_t span;
        void Start(Term* values) { values[0].count = 1, values[0].w = 1; }
        void operator()(int edge, const Term* from, Term* to, Branch branch) {
            const std::size_t shift = branch == Branch::Fails ? 1 : 0;
            const long double p =
                shift == 0 || linkP.empty() ? 1 : linkP[static_cast<std::size_t>(edge)];
            if (to) {
                for (std::size_t k = 0; k + shift < span; ++k) {
                    to[k + shift].count += from[k].count;
                    to[k + shift].w += from[k].w * p;
                    to[k + shift].v += (from[k].v + (shift ? from[k].w * p : 0)) * p;
                }
                return;
            }
            const Term* rest = after.data() + static_cast<std::size_t>(edge) * span;
            for (std::size_t k = 0; k + shift < span; ++k) {
                const long double w = from[k].w * p;
                const long double v = (from[k].v + (shift ? from[k].w * p : 0)) * p;
                for (std::size_t j = 0; k + shift + j < span; ++j) {
                    Term& into = apart[k + shift + j];
                    into.count += from[k].count * rest[j].count;
                    into.w += w * rest[j].w;
                    into.v += v * rest[j].w + w * rest[j].v;
                }
            }
        }
    } evaluator{linkP, after, apart, span};
    PartitionSweep<Term>(links, plan, span, budget, evaluator, controls);

    LowOrder low;
    for (std::size_t k = 1; k < span; ++k)
        if (apart[k].count > 0) {
            low.D = static_cast<int>(k);
            low.C = static_cast<double>(apart[k].count);
            low.W = apart[k].w, low.V = apart[k].v;
            if (k + 1 < span) low.nextN = static_cast<double>(apart[k + 1].count);
            if (k + 1 < span) low.nextW = apart[k + 1].w;
            break;
        }
    return low;
}
