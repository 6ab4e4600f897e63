#pragma once

// The tests' oracle where nodes or shared-risk groups fail too: every state of every element
// (links 0 .. m-1, the nodes, then the groups) tried, each failing with its own p; a node or a
// group with p = 0 never fails and is no element of a set. A link is down when it fails, when
// an end does, or when one of its groups does. Lost: no node works, or the working nodes are not
// joined by working links (with terminals: a terminal fails, or the terminals are not joined).
// Small networks only: 2^(m+n+groups).
#include <cstdint>
#include <numeric>
#include <vector>

#include "Network.h"

struct ElementsEnumerated {
    long double U = 0;
    int D = -1;
    std::int64_t C = 0;
    std::vector<std::vector<int>> cuts;  // the D-sets, elements ascending
};

inline ElementsEnumerated EnumerateElements(const Network& network,
                                            const std::vector<long double>& p,
                                            const std::vector<char>& terminals = {},
                                            const std::vector<std::vector<int>>& groups = {}) {
    const std::size_t m = network.links.size(), n = network.names.size();
    const std::size_t all = m + n + groups.size();
    ElementsEnumerated found;
    std::vector<std::int64_t> count(all + 1, 0);
    for (std::uint32_t failed = 0; failed < (1u << all); ++failed) {
        bool possible = true;
        for (std::size_t e = m; e < all; ++e)
            possible = possible && (p[e] > 0 || !(failed >> e & 1));
        if (!possible) continue;
        std::vector<char> cut(m, 0);
        for (std::size_t g = 0; g < groups.size(); ++g)
            if (failed >> (m + n + g) & 1)
                for (const int l : groups[g]) cut[static_cast<std::size_t>(l)] = 1;
        std::vector<int> piece(n);
        std::iota(piece.begin(), piece.end(), 0);
        auto root = [&](int v) {
            while (piece[v] != v) v = piece[v] = piece[piece[v]];
            return v;
        };
        auto up = [&](std::size_t v) { return !(failed >> (m + v) & 1); };
        long double chance = 1;
        for (std::size_t e = 0; e < all; ++e) chance *= failed >> e & 1 ? p[e] : 1 - p[e];
        for (std::size_t l = 0; l < m; ++l) {
            const Link& link = network.links[l];
            if (failed >> l & 1 || cut[l] || !up(link.u) || !up(link.v)) continue;
            const int a = root(link.u), b = root(link.v);
            if (a != b) piece[a] = b;
        }
        int joined = -1;
        bool lost = false, any = false;
        for (std::size_t v = 0; v < n; ++v) {
            const bool terminal = terminals.empty() || terminals[v];
            if (!terminal) continue;
            if (!up(v)) {
                lost = lost || !terminals.empty();
                continue;
            }
            any = true;
            const int r = root(static_cast<int>(v));
            if (joined < 0) joined = r;
            lost = lost || r != joined;
        }
        lost = lost || !any;
        if (!lost) continue;
        found.U += chance;
        const int k = __builtin_popcount(failed);
        ++count[static_cast<std::size_t>(k)];
        std::vector<int> set;
        for (std::size_t e = 0; e < all; ++e)
            if (failed >> e & 1) set.push_back(static_cast<int>(e));
        if (found.D < 0 || k < found.D) found.D = k, found.cuts.clear();
        if (k == found.D) found.cuts.push_back(set);
    }
    if (found.D >= 0) found.C = count[static_cast<std::size_t>(found.D)];
    return found;
}
