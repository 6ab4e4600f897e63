#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// Picard and Queyranne: once a flow from s to t is at its most, the minimum cuts between them
// are the closed sets of its residual graph that hold s and not t, and those are listed here one
// by one, each once, with no dead branch. Shared by the flows over links (TerminalCuts.h) and
// over links and nodes (MixedCuts.h).
//
// `after[x]`: the vertices x has an arc with capacity left to. Every arc of the network has
// capacity left one way or the other, so what s reaches either way is its piece of the network:
// a vertex outside it is no side of any cut (out, never counted twice). visit(in) for each set,
// in[x] whether vertex x is in it; it returns false to stop. Gives false where more than `most`
// sets were met.
//
//   a path s - a - t, one unit each, the flow of one -> two sets: {s}, {s, a}
template <class Visit>
bool VisitResidualClosures(const std::vector<std::vector<int>>& after, int s, int t,
                           std::size_t most, Visit&& visit) {
    const std::size_t n = after.size();
    // The strongly connected pieces (Tarjan's, without recursion): successors numbered first.
    std::vector<int> piece(n, -1), index(n, -1), low(n, 0), stack;
    std::vector<char> onStack(n, 0);
    int counter = 0, pieces = 0;
    struct Frame {
        int x;
        std::size_t next;
    };
    for (std::size_t root = 0; root < n; ++root) {
        if (index[root] >= 0) continue;
        std::vector<Frame> frames{{static_cast<int>(root), 0}};
        index[root] = low[root] = counter++;
        stack.push_back(static_cast<int>(root)), onStack[root] = 1;
        while (!frames.empty()) {
            Frame& top = frames.back();
            const auto x = static_cast<std::size_t>(top.x);
            if (top.next < after[x].size()) {
                const int y = after[x][top.next++];
                const auto w = static_cast<std::size_t>(y);
                if (index[w] < 0) {
                    index[w] = low[w] = counter++;
                    stack.push_back(y), onStack[w] = 1;
                    frames.push_back({y, 0});
                } else if (onStack[w]) {
                    low[x] = std::min(low[x], index[w]);
                }
                continue;
            }
            if (low[x] == index[x]) {
                for (int w = -1; w != top.x;) {
                    w = stack.back();
                    stack.pop_back();
                    onStack[static_cast<std::size_t>(w)] = 0;
                    piece[static_cast<std::size_t>(w)] = pieces;
                }
                ++pieces;
            }
            const int done = top.x;
            frames.pop_back();
            if (!frames.empty()) {
                const auto parent = static_cast<std::size_t>(frames.back().x);
                low[parent] = std::min(low[parent], low[static_cast<std::size_t>(done)]);
            }
        }
    }
    const auto P = static_cast<std::size_t>(pieces);
    std::vector<std::vector<int>> next(P), before(P), near(n);
    for (std::size_t x = 0; x < n; ++x)
        for (const int y : after[x]) {
            near[x].push_back(y), near[static_cast<std::size_t>(y)].push_back(static_cast<int>(x));
            const int p = piece[x], q = piece[static_cast<std::size_t>(y)];
            if (p != q) {
                next[static_cast<std::size_t>(p)].push_back(q);
                before[static_cast<std::size_t>(q)].push_back(p);
            }
        }
    // 1 in, 0 out, -1 free: what s reaches is in, what reaches t out.
    std::vector<int> forced(P, -1);
    std::vector<char> reached(n, 0);
    std::vector<int> todo{s};
    reached[static_cast<std::size_t>(s)] = 1;
    while (!todo.empty()) {
        const int x = todo.back();
        todo.pop_back();
        for (const int y : near[static_cast<std::size_t>(x)])
            if (!reached[static_cast<std::size_t>(y)])
                reached[static_cast<std::size_t>(y)] = 1, todo.push_back(y);
    }
    for (std::size_t x = 0; x < n; ++x)
        if (!reached[x]) forced[static_cast<std::size_t>(piece[x])] = 0;
    auto spread = [&](int from, int value, const std::vector<std::vector<int>>& along) {
        std::vector<int> open{from};
        forced[static_cast<std::size_t>(from)] = value;
        while (!open.empty()) {
            const int c = open.back();
            open.pop_back();
            for (const int d : along[static_cast<std::size_t>(c)])
                if (forced[static_cast<std::size_t>(d)] < 0)
                    forced[static_cast<std::size_t>(d)] = value, open.push_back(d);
        }
    };
    spread(piece[static_cast<std::size_t>(s)], 1, next);
    spread(piece[static_cast<std::size_t>(t)], 0, before);
    // Pieces decided successors first: a free piece goes in only where all its successors are
    // in, so that every branch ends in a closed set.
    std::vector<int> in(P, 0), choice(P, -1);
    std::vector<char> inside(n, 0);
    std::size_t met = 0, c = 0;
    while (true) {
        if (c == P) {
            if (++met > most) return false;
            for (std::size_t x = 0; x < n; ++x)
                inside[x] = static_cast<char>(in[static_cast<std::size_t>(piece[x])]);
            if (!visit(inside)) return true;
            // Back to the last free piece that went in, and out with it.
            while (c > 0 && choice[c - 1] != 1) --c;
            if (c == 0) return true;
            choice[c - 1] = 0, in[c - 1] = 0;
            continue;
        }
        bool may = forced[c] != 0;
        for (const int d : next[c]) may = may && in[static_cast<std::size_t>(d)];
        if (forced[c] == 1 || !may) {
            choice[c] = 2;  // no choice
            in[c] = forced[c] == 1 ? 1 : 0;
        } else {
            choice[c] = 1, in[c] = 1;
        }
        ++c;
    }
}
