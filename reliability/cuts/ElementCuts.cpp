/*
 * Tests connectivity by joining the ends of the links still up in a union-find, then checking that
 * the nodes that count share one root. The single-point search repeats that test once per element,
 * while the other two queries run it once. They pass in one scratch vector, a slot per node, which
 * is reset on entry and so can be reused between runs. The last function is separate and sums
 * probabilities over sets already listed.
 */
#include "ElementCuts.h"

#include <numeric>

namespace {

// Whether the network is lost with element `out` failed alone (-1: none), or the links `cut`
// (by link; empty: none).
bool Lost(const SweepGraph& links, const std::vector<char>& terminals, int out,
          std::vector<int>& piece, const std::vector<char>& cut = {}) {
    const auto m = static_cast<int>(links.edges.size());
    // With 2 links, element 3 is node 1; a link or -1 leaves downNode at -1, which matches no
    // node.
    const int downNode = out >= m ? out - m : -1;
    std::iota(piece.begin(), piece.end(), 0);
    auto root = [&](int v) {
        while (piece[v] != v) v = piece[v] = piece[piece[v]];
        return v;
    };
    for (int e = 0; e < m; ++e) {
        const auto& edge = links.edges[static_cast<std::size_t>(e)];
        if (e == out || edge.a == downNode || edge.b == downNode) continue;
        if (!cut.empty() && cut[static_cast<std::size_t>(e)]) continue;
        const int a = root(edge.a), b = root(edge.b);
        if (a != b) piece[a] = b;
    }
    int joined = -1;
    for (int v = 0; v < links.vertices; ++v) {
        const bool terminal = terminals.empty() || terminals[static_cast<std::size_t>(v)];
        if (!terminal) continue;
        // Without terminals a failed node is passed over: only the nodes still up must hang
        // together.
        if (v == downNode) {
            if (!terminals.empty()) return true;  // a terminal down
            continue;
        }
        const int r = root(v);
        if (joined >= 0 && r != joined) return true;
        joined = r;
    }
    // Reached with joined at -1 when the sole node is the one down, which counts as a loss.
    return joined < 0;  // no node up
}

}  // namespace

std::optional<std::vector<int>> SinglePointsOfFailure(const SweepGraph& links,
                                                      const std::vector<char>& nodeFails,
                                                      const std::vector<char>& terminals) {
    const std::size_t m = links.edges.size(), n = static_cast<std::size_t>(links.vertices);
    if (m + n > MaxSinglePointElements) return std::nullopt;
    std::vector<int> piece(n), points;
    for (std::size_t e = 0; e < m + n; ++e) {
        // Links are tried regardless; an empty nodeFails lets every node fail.
        if (e >= m && !nodeFails.empty() && !nodeFails[e - m]) continue;
        if (Lost(links, terminals, static_cast<int>(e), piece))
            points.push_back(static_cast<int>(e));
    }
    return points;
}

bool LostWithNothingFailed(const SweepGraph& links, const std::vector<char>& terminals) {
    std::vector<int> piece(static_cast<std::size_t>(links.vertices));
    return Lost(links, terminals, -1, piece);
}

bool PartedWithout(const SweepGraph& links, std::span<const int> out,
                   const std::vector<char>& terminals) {
    // Flags by link make repeats in `out` harmless, but a node's element number would index past
    // the end.
    std::vector<char> cut(links.edges.size(), 0);
    for (const int e : out) cut[static_cast<std::size_t>(e)] = 1;
    std::vector<int> piece(static_cast<std::size_t>(links.vertices));
    return Lost(links, terminals, -1, piece, cut);
}

LowOrder LowOrderOfSets(int D, const std::vector<std::vector<int>>& sets,
                        std::span<const long double> elementP) {
    LowOrder low;
    low.D = D, low.next = false;
    for (const auto& set : sets) {
        long double product = 1, sum = 0;
        for (const int e : set) {
            const long double p = elementP[static_cast<std::size_t>(e)];
            product *= p, sum += p;
        }
        // A set with p 0.1 and 0.2 adds 0.02 to W and 0.02 * 0.3 = 0.006 to V.
        low.C += 1, low.W += product, low.V += product * sum;
    }
    return low;
}
