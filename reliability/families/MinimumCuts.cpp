#include "MinimumCuts.h"

#include <algorithm>

namespace {

struct Adjacency {
    std::vector<std::size_t> begin;
    std::vector<int> to, link;  // by vertex, neighbours increasing
};

Adjacency AdjacencyOf(int vertices, const std::vector<DualEdge>& edges) {
    Adjacency adjacency;
    const auto n = static_cast<std::size_t>(vertices);
    std::vector<std::vector<std::pair<int, int>>> around(n);
    for (const DualEdge& edge : edges) {
        around[edge.a].push_back({edge.b, edge.link});
        around[edge.b].push_back({edge.a, edge.link});
    }
    adjacency.begin.assign(n + 1, 0);
    for (std::size_t v = 0; v < n; ++v) {
        std::sort(around[v].begin(), around[v].end());
        adjacency.begin[v + 1] = adjacency.begin[v] + around[v].size();
        for (const auto& [w, link] : around[v])
            adjacency.to.push_back(w), adjacency.link.push_back(link);
    }
    return adjacency;
}

// The links of the parallel edges between v and w.
std::vector<int> Between(const Adjacency& adjacency, int v, int w) {
    const auto first = adjacency.to.begin() + static_cast<std::ptrdiff_t>(adjacency.begin[v]);
    const auto last = adjacency.to.begin() + static_cast<std::ptrdiff_t>(adjacency.begin[v + 1]);
    std::vector<int> links;
    for (auto at = std::lower_bound(first, last, w); at != last && *at == w; ++at)
        links.push_back(adjacency.link[static_cast<std::size_t>(at - adjacency.to.begin())]);
    return links;
}

class Search {
  public:
    Search(const Adjacency& adjacency, int length,
           const std::function<bool(const std::vector<int>&)>& visit)
        : adjacency_(adjacency), length_(length), visit_(visit) {}

    // Cycles whose least vertex is `start`, from start to a larger second vertex and on.
    bool From(int start) {
        path_.assign(1, start);
        return Extend();
    }

  private:
    bool Extend() {
        const int v = path_.back();
        if (static_cast<int>(path_.size()) == length_) {
            // Closing back to the start; the direction with the smaller second vertex only.
            if (path_[1] > v || Between(adjacency_, v, path_[0]).empty()) return true;
            return Choose(0);
        }
        for (std::size_t e = adjacency_.begin[v]; e < adjacency_.begin[v + 1]; ++e) {
            const int w = adjacency_.to[e];
            if (w <= path_[0] || (e > adjacency_.begin[v] && adjacency_.to[e - 1] == w)) continue;
            if (std::find(path_.begin(), path_.end(), w) != path_.end()) continue;
            path_.push_back(w);
            const bool more = Extend();
            path_.pop_back();
            if (!more) return false;
        }
        return true;
    }

    // One link for each step of the vertex cycle, every combination.
    bool Choose(std::size_t step) {
        if (step == path_.size()) return visit_(links_);
        const int v = path_[step], w = path_[(step + 1) % path_.size()];
        for (const int link : Between(adjacency_, v, w)) {
            links_.push_back(link);
            const bool more = Choose(step + 1);
            links_.pop_back();
            if (!more) return false;
        }
        return true;
    }

    const Adjacency& adjacency_;
    int length_;
    const std::function<bool(const std::vector<int>&)>& visit_;
    std::vector<int> path_, links_;
};

}  // namespace

void VisitShortestCycles(int vertices, const std::vector<DualEdge>& edges, int length,
                         const std::function<bool(const std::vector<int>& links)>& visit) {
    if (length < 2) return;
    if (length == 2) {
        const Adjacency adjacency = AdjacencyOf(vertices, edges);
        // Two parallel edges: every pair within each bundle.
        for (int v = 0; v < vertices; ++v)
            for (std::size_t e = adjacency.begin[v]; e < adjacency.begin[v + 1];) {
                std::size_t end = e;
                while (end < adjacency.begin[v + 1] && adjacency.to[end] == adjacency.to[e]) ++end;
                if (adjacency.to[e] > v)
                    for (std::size_t i = e; i < end; ++i)
                        for (std::size_t j = i + 1; j < end; ++j)
                            if (!visit({adjacency.link[i], adjacency.link[j]})) return;
                e = end;
            }
        return;
    }
    // A cycle is found from its least vertex and climbs only to larger ones, so the vertices are
    // renumbered by falling degree: a face that borders thousands (the outer face) is then a
    // start once instead of a step on every other face's paths.
    std::vector<int> degree(static_cast<std::size_t>(vertices), 0), byDegree(degree.size());
    for (const DualEdge& edge : edges) ++degree[edge.a], ++degree[edge.b];
    for (int v = 0; v < vertices; ++v) byDegree[static_cast<std::size_t>(v)] = v;
    std::stable_sort(byDegree.begin(), byDegree.end(),
                     [&](int v, int w) { return degree[v] > degree[w]; });
    std::vector<int> rank(degree.size());
    for (int k = 0; k < vertices; ++k) rank[byDegree[static_cast<std::size_t>(k)]] = k;
    std::vector<DualEdge> renamed = edges;
    for (DualEdge& edge : renamed) edge.a = rank[edge.a], edge.b = rank[edge.b];
    const Adjacency ranked = AdjacencyOf(vertices, renamed);
    Search search(ranked, length, visit);
    for (int start = 0; start < vertices; ++start)
        if (!search.From(start)) return;
}

// The bridges of the graph without the `out` edges, by a depth-first search that keeps to the
// edge it came by (parallel edges are no bridges).
std::vector<int> BridgesWithout(const SweepGraph& graph, const std::vector<char>& out,
                                const std::vector<char>& terminals) {
    const auto n = static_cast<std::size_t>(graph.vertices);
    std::vector<std::vector<std::pair<int, int>>> around(n);  // (neighbour, edge)
    for (std::size_t e = 0; e < graph.edges.size(); ++e)
        if (!out[e]) {
            around[graph.edges[e].a].push_back({graph.edges[e].b, static_cast<int>(e)});
            around[graph.edges[e].b].push_back({graph.edges[e].a, static_cast<int>(e)});
        }
    std::vector<int> order(n, -1), low(n, 0), bridges;
    // Terminals below each node in the search, and in its whole piece.
    std::vector<int> below(n, 0);
    for (std::size_t v = 0; v < n && !terminals.empty(); ++v) below[v] = terminals[v] != 0;
    int time = 0;
    struct Frame {
        int v, via;
        std::size_t next;
    };
    for (std::size_t root = 0; root < n; ++root) {
        if (order[root] >= 0) continue;
        std::vector<Frame> stack{{static_cast<int>(root), -1, 0}};
        std::vector<std::pair<int, int>> found;  // (bridge, the node below it), for the terminals
        order[root] = low[root] = time++;
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next < around[top.v].size()) {
                const auto [w, e] = around[top.v][top.next++];
                if (e == top.via) continue;
                if (order[w] < 0) {
                    order[w] = low[w] = time++;
                    stack.push_back({w, e, 0});
                } else {
                    low[top.v] = std::min(low[top.v], order[w]);
                }
                continue;
            }
            const Frame done = top;
            stack.pop_back();
            if (stack.empty()) break;
            const int parent = stack.back().v;
            low[parent] = std::min(low[parent], low[done.v]);
            below[parent] += below[done.v];
            if (low[done.v] > order[parent]) found.push_back({done.via, done.v});
        }
        // With terminals, a bridge counts where terminals lie on both its sides.
        for (const auto& [bridge, under] : found)
            if (terminals.empty() || (below[under] > 0 && below[under] < below[root]))
                bridges.push_back(bridge);
    }
    return bridges;
}

bool VisitMinimumCutsOfLinks(const SweepGraph& links, int d,
                             const std::function<bool(const std::vector<int>& links)>& visit) {
    const auto m = static_cast<int>(links.edges.size());
    if (d < 1 || d > m) return true;
    double work = static_cast<double>(links.vertices + m);
    for (int k = 0; k < d - 1; ++k) work = work * (m - k) / (k + 1);
    if (work > 1e9) return false;
    std::vector<char> out(static_cast<std::size_t>(m), 0);
    std::vector<int> chosen;
    bool going = true;
    // Each set once: the d - 1 taken out in increasing order, the bridge past the last.
    std::function<void(int)> choose = [&](int from) {
        if (!going) return;
        if (static_cast<int>(chosen.size()) == d - 1) {
            const int last = chosen.empty() ? -1 : chosen.back();
            std::vector<int> bridges = BridgesWithout(links, out);
            std::sort(bridges.begin(), bridges.end());
            for (const int bridge : bridges) {
                if (bridge <= last) continue;
                std::vector<int> cut = chosen;
                cut.push_back(bridge);
                if (!(going = visit(cut))) return;
            }
            return;
        }
        for (int e = from; e < m && going; ++e) {
            out[static_cast<std::size_t>(e)] = 1, chosen.push_back(e);
            choose(e + 1);
            out[static_cast<std::size_t>(e)] = 0, chosen.pop_back();
        }
    };
    choose(0);
    return true;
}
