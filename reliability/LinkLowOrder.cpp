#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "LinkSweep.h"
#include "MinimumCuts.h"
#include "PartitionEngine.h"

namespace {

// The sets of k failed links so far that lead to a state: their number, the sum of their links'
// products, and of those products times the links' sum.
struct Term {
    __extension__ unsigned __int128 count = 0;
    long double w = 0, v = 0;
};

// Where the network has bridges, D = 1 and what the sweep would give follows from them and the
// pairs of other links that disconnect it (each link taken out in turn, the bridges it leaves),
// with no sweep: real backbones have spurs, and this takes m times the links' steps, not the
// sweep's states. Nothing where there is no bridge, or the pairs would take too long.
std::optional<LowOrder> FromBridges(const SweepGraph& links, std::span<const long double> linkP) {
    const std::size_t m = links.edges.size();
    std::vector<char> out(m, 0), bridge(m, 0);
    for (const int e : BridgesWithout(links, out)) bridge[static_cast<std::size_t>(e)] = 1;
    const auto bridges = static_cast<double>(std::count(bridge.begin(), bridge.end(), 1));
    if (bridges == 0) return std::nullopt;
    if (static_cast<double>(m) * static_cast<double>(m + links.vertices) > 2e8) return std::nullopt;
    auto p = [&](std::size_t e) { return linkP.empty() ? 0.0L : linkP[e]; };
    LowOrder low;
    low.D = 1, low.C = bridges;
    long double bridgeP = 0, bridgeP2 = 0, otherP = 0;
    for (std::size_t e = 0; e < m; ++e)
        (bridge[e] ? bridgeP : otherP) += p(e), bridgeP2 += bridge[e] ? p(e) * p(e) : 0;
    low.W = bridgeP, low.V = bridgeP2;
    // Pairs with a bridge in them, then pairs of two other links.
    low.nextN = bridges * (bridges - 1) / 2 + bridges * (static_cast<double>(m) - bridges);
    low.nextW = (bridgeP * bridgeP - bridgeP2) / 2 + bridgeP * otherP;
    for (std::size_t e = 0; e < m; ++e) {
        if (bridge[e]) continue;
        out[e] = 1;
        for (const int f : BridgesWithout(links, out)) {
            const auto k = static_cast<std::size_t>(f);
            if (k > e && !bridge[k]) low.nextN += 1, low.nextW += p(e) * p(k);
        }
        out[e] = 0;
    }
    return low;
}

}  // namespace

LowOrder LinkLowOrder(const SweepGraph& links, const SweepPlan& plan,
                      std::span<const long double> linkP, std::size_t budget,
                      const SweepControls& controls) {
    // D is at most the fewest links of a node; the sets up to one link more are all it needs.
    if (links.edges.empty()) throw std::invalid_argument("a network without links has no cut");
    if (const auto low = FromBridges(links, linkP)) return *low;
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
    CheckFits(plan, span * sizeof(Term), budget);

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
