#include "ExactUnreliability.h"

#include <bit>
#include <cmath>
#include <stdexcept>

std::vector<std::int64_t> DisconnectingSets(const Network& network) {
    const int m = static_cast<int>(network.links.size());
    const int n = static_cast<int>(network.names.size());
    if (m > MaxExactLinks)
        throw std::invalid_argument("more than " + std::to_string(MaxExactLinks) + " links");
    std::vector<std::int64_t> counts(static_cast<std::size_t>(m) + 1, 0);
    if (n <= 1) return counts;
    // With at most 26 links a network that is connected at all has at most 27 nodes: each
    // node's neighbours fit a 32-bit mask; more nodes mean it is in pieces whatever fails.
    if (n > 32) {
        std::int64_t binomial = 1;  // C(m, k)
        for (int k = 0; k <= m; ++k) {
            counts[k] = binomial;
            binomial = binomial * (m - k) / (k + 1);
        }
        return counts;
    }
    const std::uint32_t all = n == 32 ? ~0u : (1u << n) - 1;
    std::vector<std::uint32_t> neighbours(static_cast<std::size_t>(n));
    for (std::uint32_t failed = 0; failed < (1u << m); ++failed) {
        std::fill(neighbours.begin(), neighbours.end(), 0u);
        for (int k = 0; k < m; ++k) {
            if (failed >> k & 1) continue;
            const Link& link = network.links[k];
            neighbours[link.u] |= 1u << link.v;
            neighbours[link.v] |= 1u << link.u;
        }
        // Everything reachable from node 0, a frontier at a time.
        std::uint32_t reached = 1, frontier = 1;
        while (frontier) {
            std::uint32_t next = 0;
            for (std::uint32_t f = frontier; f; f &= f - 1) next |= neighbours[std::countr_zero(f)];
            frontier = next & ~reached;
            reached |= next;
        }
        if (reached != all) ++counts[std::popcount(failed)];
    }
    return counts;
}

long double ExactUnreliability(const std::vector<std::int64_t>& counts, long double p) {
    const int m = static_cast<int>(counts.size()) - 1;
    long double u = 0;
    for (int k = 0; k <= m; ++k)
        if (counts[k]) u += counts[k] * std::pow(p, k) * std::pow(1 - p, m - k);
    return u;
}
