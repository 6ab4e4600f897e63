#include "TerminalCuts.h"

#include <algorithm>
#include <queue>
#include <set>

namespace {

struct Arc {
    int to, edge;
};

class Flows {
  public:
    explicit Flows(const SweepGraph& links)
        : links_(links), around_(static_cast<std::size_t>(links.vertices)) {
        for (std::size_t e = 0; e < links.edges.size(); ++e) {
            around_[links.edges[e].a].push_back({links.edges[e].b, static_cast<int>(e)});
            around_[links.edges[e].b].push_back({links.edges[e].a, static_cast<int>(e)});
        }
    }

    // What is left of link e from v towards its other end: 0, 1 or 2 (where it carries one unit
    // the other way).
    int Left(int v, int e) const {
        const int along = links_.edges[static_cast<std::size_t>(e)].a == v ? 1 : -1;
        return 1 - along * flow_[static_cast<std::size_t>(e)];
    }

    // The most paths from s to t that share no link, at most `cap` (the flow is kept).
    int MostPaths(int s, int t, int cap) {
        flow_.assign(links_.edges.size(), 0);
        int paths = 0;
        std::vector<int> via(around_.size());
        while (paths < cap) {
            std::fill(via.begin(), via.end(), -1);
            std::queue<int> queue;
            queue.push(s);
            via[static_cast<std::size_t>(s)] = -2;
            while (!queue.empty() && via[static_cast<std::size_t>(t)] == -1) {
                const int v = queue.front();
                queue.pop();
                for (const Arc& arc : around_[static_cast<std::size_t>(v)])
                    if (via[static_cast<std::size_t>(arc.to)] == -1 && Left(v, arc.edge) > 0)
                        via[static_cast<std::size_t>(arc.to)] = arc.edge, queue.push(arc.to);
            }
            if (via[static_cast<std::size_t>(t)] == -1) break;
            for (int v = t; v != s;) {
                const int e = via[static_cast<std::size_t>(v)];
                const auto& edge = links_.edges[static_cast<std::size_t>(e)];
                const int from = edge.a == v ? edge.b : edge.a;
                flow_[static_cast<std::size_t>(e)] += edge.a == from ? 1 : -1;
                v = from;
            }
            ++paths;
        }
        return paths;
    }

    // Every closed set of the residual graph holding s and not t, each as the links it cuts,
    // until visit returns false or `most` sets were met (false then).
    bool VisitClosures(int s, int t, std::size_t most,
                       const std::function<bool(const std::vector<int>&)>& visit) const {
        const auto n = around_.size();
        // The residual graph's strongly connected pieces (Tarjan's, without recursion): numbered
        // successors first.
        std::vector<int> piece(n, -1), index(n, -1), low(n, 0), stack;
        std::vector<char> onStack(n, 0);
        int counter = 0, pieces = 0;
        struct Frame {
            int v;
            std::size_t next;
        };
        for (std::size_t root = 0; root < n; ++root) {
            if (index[root] >= 0) continue;
            std::vector<Frame> frames{{static_cast<int>(root), 0}};
            index[root] = low[root] = counter++;
            stack.push_back(static_cast<int>(root)), onStack[root] = 1;
            while (!frames.empty()) {
                Frame& top = frames.back();
                const auto v = static_cast<std::size_t>(top.v);
                if (top.next < around_[v].size()) {
                    const Arc arc = around_[v][top.next++];
                    if (Left(top.v, arc.edge) == 0) continue;
                    const auto w = static_cast<std::size_t>(arc.to);
                    if (index[w] < 0) {
                        index[w] = low[w] = counter++;
                        stack.push_back(arc.to), onStack[w] = 1;
                        frames.push_back({arc.to, 0});
                    } else if (onStack[w]) {
                        low[v] = std::min(low[v], index[w]);
                    }
                    continue;
                }
                if (low[v] == index[v]) {
                    for (int w = -1; w != top.v;) {
                        w = stack.back();
                        stack.pop_back();
                        onStack[static_cast<std::size_t>(w)] = 0;
                        piece[static_cast<std::size_t>(w)] = pieces;
                    }
                    ++pieces;
                }
                const int done = top.v;
                frames.pop_back();
                if (!frames.empty()) {
                    const auto parent = static_cast<std::size_t>(frames.back().v);
                    low[parent] = std::min(low[parent], low[static_cast<std::size_t>(done)]);
                }
            }
        }
        const auto P = static_cast<std::size_t>(pieces);
        std::vector<std::vector<int>> after(P), before(P);
        for (std::size_t v = 0; v < n; ++v)
            for (const Arc& arc : around_[v])
                if (Left(static_cast<int>(v), arc.edge) > 0 &&
                    piece[v] != piece[static_cast<std::size_t>(arc.to)]) {
                    after[static_cast<std::size_t>(piece[v])].push_back(piece[arc.to]);
                    before[static_cast<std::size_t>(piece[arc.to])].push_back(piece[v]);
                }
        // Forced: what s reaches is in, what reaches t is out. 1 in, 0 out, -1 free.
        std::vector<int> forced(P, -1);
        auto spread = [&](int from, int value, const std::vector<std::vector<int>>& along) {
            std::vector<int> todo{from};
            forced[static_cast<std::size_t>(from)] = value;
            while (!todo.empty()) {
                const int c = todo.back();
                todo.pop_back();
                for (const int d : along[static_cast<std::size_t>(c)])
                    if (forced[static_cast<std::size_t>(d)] < 0)
                        forced[static_cast<std::size_t>(d)] = value, todo.push_back(d);
            }
        };
        // A piece of the network without s is no side of any cut: out, never counted twice.
        std::vector<char> reached(n, 0);
        std::vector<int> todo{s};
        reached[static_cast<std::size_t>(s)] = 1;
        while (!todo.empty()) {
            const int v = todo.back();
            todo.pop_back();
            for (const Arc& arc : around_[static_cast<std::size_t>(v)])
                if (!reached[static_cast<std::size_t>(arc.to)])
                    reached[static_cast<std::size_t>(arc.to)] = 1, todo.push_back(arc.to);
        }
        for (std::size_t v = 0; v < n; ++v)
            if (!reached[v]) forced[static_cast<std::size_t>(piece[v])] = 0;
        spread(piece[static_cast<std::size_t>(s)], 1, after);
        spread(piece[static_cast<std::size_t>(t)], 0, before);
        // Pieces decided successors first: a free piece goes in only where all its successors
        // are in, so that every branch ends in a closed set.
        std::vector<int> in(P, 0), choice(P, -1);
        std::size_t met = 0;
        std::vector<int> cut;
        std::size_t c = 0;
        while (true) {
            if (c == P) {
                if (++met > most) return false;
                cut.clear();
                for (std::size_t e = 0; e < links_.edges.size(); ++e)
                    if (in[static_cast<std::size_t>(piece[links_.edges[e].a])] !=
                        in[static_cast<std::size_t>(piece[links_.edges[e].b])])
                        cut.push_back(static_cast<int>(e));
                if (!visit(cut)) return true;
                // Back to the last free piece that went in, and out with it.
                while (c > 0 && choice[c - 1] != 1) --c;
                if (c == 0) return true;
                choice[c - 1] = 0, in[c - 1] = 0;
                continue;
            }
            bool may = forced[c] != 0;
            for (const int d : after[c]) may = may && in[static_cast<std::size_t>(d)];
            if (forced[c] == 1 || !may) {
                choice[c] = 2;  // no choice
                in[c] = forced[c] == 1 ? 1 : 0;
            } else {
                choice[c] = 1, in[c] = 1;
            }
            ++c;
        }
    }

  private:
    const SweepGraph& links_;
    std::vector<std::vector<Arc>> around_;
    std::vector<int> flow_;
};

}  // namespace

std::optional<int> VisitTerminalCuts(const SweepGraph& links, const std::vector<char>& terminals,
                                     std::size_t most,
                                     const std::function<bool(const std::vector<int>&)>& visit) {
    std::vector<int> marked;
    for (std::size_t v = 0; v < terminals.size(); ++v)
        if (terminals[v]) marked.push_back(static_cast<int>(v));
    if (marked.size() < 2) return std::nullopt;
    // Any terminal serves as the first end: every set that parts them parts it from another.
    // The one on most links meets D with the fewest others, and so lists the fewest flows' sets.
    std::vector<int> degree(static_cast<std::size_t>(links.vertices), 0);
    for (const auto& edge : links.edges) ++degree[edge.a], ++degree[edge.b];
    std::stable_sort(marked.begin(), marked.end(), [&](int a, int b) {
        return degree[static_cast<std::size_t>(a)] > degree[static_cast<std::size_t>(b)];
    });
    Flows flows(links);
    const int s = marked.front();
    int fewest = static_cast<int>(links.edges.size()) + 1;
    std::vector<int> paths;
    for (std::size_t k = 1; k < marked.size(); ++k) {
        paths.push_back(flows.MostPaths(s, marked[k], fewest));
        fewest = std::min(fewest, paths.back());
    }
    if (fewest == 0) {
        visit({});
        return 0;
    }
    // With more than two terminals one set may part several pairs: each is visited once.
    std::set<std::vector<int>> seen;
    bool going = true;
    for (std::size_t k = 1; k < marked.size() && going; ++k) {
        // A flow stopped at the fewest so far may not be the most: found anew, one past it.
        if (paths[k - 1] != fewest || flows.MostPaths(s, marked[k], fewest + 1) != fewest) continue;
        const bool within =
            flows.VisitClosures(s, marked[k], most, [&](const std::vector<int>& cut) {
                if (marked.size() > 2 && !seen.insert(cut).second) return true;
                return going = visit(cut);
            });
        if (!within) return std::nullopt;
    }
    return fewest;
}

std::optional<LowOrder> LowOrderFromCuts(const SweepGraph& links,
                                         const std::vector<char>& terminals,
                                         std::span<const long double> linkP) {
    LowOrder low;
    low.next = false;
    auto p = [&](int e) { return linkP.empty() ? 0.0L : linkP[static_cast<std::size_t>(e)]; };
    const auto D = VisitTerminalCuts(links, terminals, MaxListedTerminalCuts,
                                     [&](const std::vector<int>& cut) {
                                         long double product = 1, sum = 0;
                                         for (const int e : cut) product *= p(e), sum += p(e);
                                         low.C += 1, low.W += product, low.V += product * sum;
                                         return true;
                                     });
    if (!D) return std::nullopt;
    low.D = *D;
    return low;
}
