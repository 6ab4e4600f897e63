/*
 * Finds the fewest links whose failure parts a network, and counts the sets of that size and the
 * next. One bridge is enough to settle the fewest at one, and repeated bridge searches then count
 * the pairs. Without a bridge, or where those searches would cost too much, the work goes to the
 * link diagram. A cheaper entry gives the bridges alone.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "LinkDiagram.h"
#include "LinkSweep.h"
#include "MinimumCuts.h"

std::optional<LowOrder> LowOrderFromBridges(const SweepGraph& links,
                                            std::span<const long double> linkP) {
    const std::size_t m = links.edges.size();
    std::vector<char> out(m, 0), bridge(m, 0);
    for (const int e : BridgesWithout(links, out)) bridge[static_cast<std::size_t>(e)] = 1;
    const auto bridges = static_cast<double>(std::count(bridge.begin(), bridge.end(), 1));
    if (bridges == 0) return std::nullopt;
    // The loop below makes one bridge search for each link that is no bridge; past this bound the
    // caller builds the diagram instead.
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
    // The square of the sum less the squares, halved, is the sum over unordered pairs: bridges at
    // 0.1 and 0.2 give (0.09 - 0.05) / 2 = 0.02.
    low.nextW = (bridgeP * bridgeP - bridgeP2) / 2 + bridgeP * otherP;
    for (std::size_t e = 0; e < m; ++e) {
        if (bridge[e]) continue;
        out[e] = 1;
        for (const int f : BridgesWithout(links, out)) {
            const auto k = static_cast<std::size_t>(f);
            // k > e counts a pair once, and pairs with a bridge are already in. A triangle with
            // one spur: 3 pairs with the spur, then 3 within the triangle.
            if (k > e && !bridge[k]) low.nextN += 1, low.nextW += p(e) * p(k);
        }
        out[e] = 0;
    }
    return low;
}

std::optional<LowOrder> BridgesAlone(const SweepGraph& links, std::span<const long double> linkP) {
    const std::vector<char> none(links.edges.size(), 0);
    const std::vector<int> bridges = BridgesWithout(links, none);
    if (bridges.empty()) return std::nullopt;
    LowOrder low;
    // Pairs are not counted here, which next = false records.
    low.D = 1, low.C = static_cast<double>(bridges.size()), low.next = false;
    for (const int e : bridges) {
        const long double p = linkP.empty() ? 0 : linkP[static_cast<std::size_t>(e)];
        low.W += p, low.V += p * p;
    }
    return low;
}

LowOrder LinkLowOrder(const SweepGraph& links, const SweepPlan& plan,
                      std::span<const long double> linkP, std::size_t budget,
                      const SweepControls& controls) {
    if (links.edges.empty()) throw std::invalid_argument("a network without links has no cut");
    if (const auto low = LowOrderFromBridges(links, linkP)) return *low;
    return DiagramLowOrder(BuildLinkDiagram(links, plan, {}, budget, controls), links, {}, linkP);
}
