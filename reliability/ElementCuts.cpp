/*
 * Finds single points of failure by taking out one element at a time and joining what still works
 * with a union-find. SinglePointsOfFailure runs that test over the elements that may fail, and
 * LowOrderFromSinglePoints turns the list into D, C, W and V. Throughout, links are numbered from
 * 0 to m - 1 and node v is m + v.
 */
#include "ElementCuts.h"

#include <numeric>

namespace {

// Whether the network is lost with element `out` failed alone (-1: none).
bool Lost(const SweepGraph& links, const std::vector<char>& terminals, int out,
          std::vector<int>& piece) {
    const auto m = static_cast<int>(links.edges.size());
    // With out at -1 no link and no node matches, so the whole network is tested. On a path a-b-c,
    // m is 2 and out 3 gives node 1, b, which takes both links with it.
    const int downNode = out >= m ? out - m : -1;
    std::iota(piece.begin(), piece.end(), 0);
    auto root = [&](int v) {
        while (piece[v] != v) v = piece[v] = piece[piece[v]];
        return v;
    };
    for (int e = 0; e < m; ++e) {
        const auto& edge = links.edges[static_cast<std::size_t>(e)];
        if (e == out || edge.a == downNode || edge.b == downNode) continue;
        const int a = root(edge.a), b = root(edge.b);
        if (a != b) piece[a] = b;
    }
    int joined = -1;
    for (int v = 0; v < links.vertices; ++v) {
        const bool terminal = terminals.empty() || terminals[static_cast<std::size_t>(v)];
        if (!terminal) continue;
        if (v == downNode) {
            if (!terminals.empty()) return true;  // a terminal down
            continue;
        }
        const int r = root(v);
        if (joined >= 0 && r != joined) return true;
        joined = r;
    }
    return joined < 0;  // no node up
}

}  // namespace

std::optional<std::vector<int>> SinglePointsOfFailure(const SweepGraph& links,
                                                      const std::vector<char>& nodeFails,
                                                      const std::vector<char>& terminals) {
    const std::size_t m = links.edges.size(), n = static_cast<std::size_t>(links.vertices);
    // Each test walks the links and nodes again, so the work grows with the square of their
    // number. No value means too many to look at; an empty list means none was found.
    if (m + n > MaxSinglePointElements) return std::nullopt;
    std::vector<int> piece(n), points;
    for (std::size_t e = 0; e < m + n; ++e) {
        // An empty nodeFails lets every node fail.
        if (e >= m && !nodeFails.empty() && !nodeFails[e - m]) continue;
        if (Lost(links, terminals, static_cast<int>(e), piece))
            points.push_back(static_cast<int>(e));
    }
    return points;
}

std::optional<LowOrder> LowOrderFromSinglePoints(const SweepGraph& links,
                                                 const std::vector<char>& nodeFails,
                                                 const std::vector<char>& terminals,
                                                 std::span<const long double> elementP) {
    std::vector<int> piece(static_cast<std::size_t>(links.vertices));
    // Lost with nothing failed: D = 0 (a network in pieces).
    if (Lost(links, terminals, -1, piece)) {
        LowOrder low;
        low.D = 0, low.C = 1, low.W = 1, low.next = false;
        return low;
    }
    const auto points = SinglePointsOfFailure(links, nodeFails, terminals);
    if (!points || points->empty()) return std::nullopt;
    LowOrder low;
    low.D = 1, low.C = static_cast<double>(points->size()), low.next = false;
    // elementP follows the same numbering; points of 0.01, 0.02 and 0.03 add 0.06 to W and 0.0014
    // to V.
    for (const int e : *points) {
        const long double p = elementP[static_cast<std::size_t>(e)];
        low.W += p, low.V += p * p;
    }
    return low;
}
