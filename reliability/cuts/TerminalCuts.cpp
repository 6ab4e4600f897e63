#include "TerminalCuts.h"

#include <algorithm>
#include <queue>
#include <span>

#include "ResidualClosures.h"
#include "SweepErrors.h"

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

    // The most paths from any of `sources` to t that share no link, at most `cap` (the flow is
    // kept).
    int MostPaths(std::span<const int> sources, int t, int cap) {
        flow_.assign(links_.edges.size(), 0);
        int paths = 0;
        std::vector<int> via(around_.size());
        while (paths < cap) {
            std::fill(via.begin(), via.end(), -1);
            std::queue<int> queue;
            for (const int s : sources) queue.push(s), via[static_cast<std::size_t>(s)] = -2;
            while (!queue.empty() && via[static_cast<std::size_t>(t)] == -1) {
                const int v = queue.front();
                queue.pop();
                for (const Arc& arc : around_[static_cast<std::size_t>(v)])
                    if (via[static_cast<std::size_t>(arc.to)] == -1 && Left(v, arc.edge) > 0)
                        via[static_cast<std::size_t>(arc.to)] = arc.edge, queue.push(arc.to);
            }
            if (via[static_cast<std::size_t>(t)] == -1) break;
            for (int v = t; via[static_cast<std::size_t>(v)] != -2;) {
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
    int MostPaths(int s, int t, int cap) { return MostPaths(std::span<const int>(&s, 1), t, cap); }

    // Every closed set of the residual graph holding all of `sources` (the flow's) and not t
    // (ResidualClosures.h), each as the links it cuts, until visit returns false or `most` sets
    // were met (false then).
    bool VisitClosures(std::span<const int> sources, int t, std::size_t most,
                       const std::function<bool(const std::vector<int>&)>& visit) const {
        std::vector<std::vector<int>> after(around_.size());
        for (std::size_t v = 0; v < around_.size(); ++v)
            for (const Arc& arc : around_[v])
                if (Left(static_cast<int>(v), arc.edge) > 0) after[v].push_back(arc.to);
        // The sources go together: a set holding one holds all.
        const int s = sources.front();
        for (const int other : sources.subspan(1)) {
            after[static_cast<std::size_t>(s)].push_back(other);
            after[static_cast<std::size_t>(other)].push_back(s);
        }
        std::vector<int> cut;
        return VisitResidualClosures(after, s, t, most, [&](const std::vector<char>& in) {
            cut.clear();
            for (std::size_t e = 0; e < links_.edges.size(); ++e)
                if (in[static_cast<std::size_t>(links_.edges[e].a)] !=
                    in[static_cast<std::size_t>(links_.edges[e].b)])
                    cut.push_back(static_cast<int>(e));
            return visit(cut);
        });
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
    // With more than two terminals one set may part several pairs: each is visited once, for the
    // first terminal it parts from s, with the terminals before that one on s's side.
    std::size_t met = 0;
    bool going = true;
    for (std::size_t k = 1; k < marked.size() && going; ++k) {
        if (paths[k - 1] != fewest) continue;  // no fewest set parts them
        const std::span<const int> sources(marked.data(), k);
        if (flows.MostPaths(sources, marked[k], fewest + 1) != fewest) continue;
        const bool within =
            flows.VisitClosures(sources, marked[k], most - met, [&](const std::vector<int>& cut) {
                ++met;
                return going = visit(cut);
            });
        if (!within) return std::nullopt;
    }
    return fewest;
}

std::optional<LowOrder> LowOrderFromCuts(const SweepGraph& links,
                                         const std::vector<char>& terminals,
                                         std::span<const long double> linkP,
                                         const std::atomic<bool>* stop) {
    LowOrder low;
    low.next = false;
    auto p = [&](int e) { return linkP.empty() ? 0.0L : linkP[static_cast<std::size_t>(e)]; };
    bool stopped = false;
    const auto D = VisitTerminalCuts(links, terminals, MaxListedTerminalCuts,
                                     [&](const std::vector<int>& cut) {
                                         if (stop && stop->load()) return !(stopped = true);
                                         long double product = 1, sum = 0;
                                         for (const int e : cut) product *= p(e), sum += p(e);
                                         low.C += 1, low.W += product, low.V += product * sum;
                                         return true;
                                     });
    if (stopped) throw SweepStopped();
    if (!D) return std::nullopt;
    low.D = *D;
    return low;
}
