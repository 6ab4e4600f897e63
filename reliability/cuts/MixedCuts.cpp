#include "MixedCuts.h"

#include <algorithm>
#include <queue>
#include <set>

#include "ResidualClosures.h"

namespace {

// The flow network: node v enters at 2v and leaves at 2v + 1, link e at 2n + 2e and 2n + 2e + 1;
// the arc from an element's way in to its way out carries it (capacity 1, or Wide where it
// never fails), every other arc is Wide.
class ElementFlows {
  public:
    ElementFlows(const SweepGraph& links, const std::vector<char>& nodeFails)
        : m_(links.edges.size()), n_(static_cast<std::size_t>(links.vertices)) {
        around_.resize(2 * (n_ + m_));
        for (std::size_t v = 0; v < n_; ++v)
            Add(In(static_cast<int>(v)), Out(static_cast<int>(v)),
                nodeFails.empty() || nodeFails[v] ? 1 : Wide, static_cast<int>(m_ + v));
        for (std::size_t e = 0; e < m_; ++e) {
            const int in = static_cast<int>(2 * (n_ + e)), out = in + 1;
            Add(in, out, 1, static_cast<int>(e));
            for (const int end : {links.edges[e].a, links.edges[e].b}) {
                Add(Out(end), in, Wide, -1);
                Add(out, In(end), Wide, -1);
            }
        }
    }
    static int In(int v) { return 2 * v; }
    static int Out(int v) { return 2 * v + 1; }

    // The most element-disjoint paths from node s to node t, at most `cap` (the flow is kept).
    int MostPaths(int s, int t, int cap) {
        for (Arc& arc : arcs_) arc.flow = 0;
        const int from = Out(s), to = In(t);
        int paths = 0;
        std::vector<int> via(around_.size());
        while (paths < cap) {
            std::fill(via.begin(), via.end(), -1);
            std::queue<int> queue;
            queue.push(from);
            via[static_cast<std::size_t>(from)] = -2;
            while (!queue.empty() && via[static_cast<std::size_t>(to)] == -1) {
                const int x = queue.front();
                queue.pop();
                for (const int a : around_[static_cast<std::size_t>(x)]) {
                    const Arc& arc = arcs_[static_cast<std::size_t>(a)];
                    if (via[static_cast<std::size_t>(arc.to)] == -1 && Left(a) > 0)
                        via[static_cast<std::size_t>(arc.to)] = a, queue.push(arc.to);
                }
            }
            if (via[static_cast<std::size_t>(to)] == -1) break;
            for (int x = to; x != from;) {
                const int a = via[static_cast<std::size_t>(x)];
                ++arcs_[static_cast<std::size_t>(a)].flow;
                --arcs_[static_cast<std::size_t>(a ^ 1)].flow;
                x = arcs_[static_cast<std::size_t>(a ^ 1)].to;
            }
            ++paths;
        }
        return paths;
    }

    // Every closed set of the residual graph holding s's way out and not t's way in
    // (ResidualClosures.h), each as the elements it cuts, until visit returns false or `most`
    // sets were met (false then).
    bool VisitClosures(int s, int t, std::size_t most,
                       const std::function<bool(const std::vector<int>&)>& visit) const {
        std::vector<std::vector<int>> after(around_.size());
        for (std::size_t x = 0; x < around_.size(); ++x)
            for (const int a : around_[x])
                if (Left(a) > 0) after[x].push_back(arcs_[static_cast<std::size_t>(a)].to);
        std::vector<int> cut;
        return VisitResidualClosures(after, Out(s), In(t), most, [&](const std::vector<char>& in) {
            cut.clear();
            for (std::size_t a = 0; a < arcs_.size(); a += 2)
                if (arcs_[a].element >= 0 && in[static_cast<std::size_t>(arcs_[a + 1].to)] &&
                    !in[static_cast<std::size_t>(arcs_[a].to)])
                    cut.push_back(arcs_[a].element);
            std::sort(cut.begin(), cut.end());
            return visit(cut);
        });
    }

  private:
    static constexpr int Wide = 1 << 20;
    struct Arc {
        int to, capacity, flow = 0, element;  // element: the link or node it carries, or -1
    };
    // An arc and its reverse, side by side: a and a ^ 1.
    void Add(int from, int to, int capacity, int element) {
        around_[static_cast<std::size_t>(from)].push_back(static_cast<int>(arcs_.size()));
        arcs_.push_back({to, capacity, 0, element});
        around_[static_cast<std::size_t>(to)].push_back(static_cast<int>(arcs_.size()));
        arcs_.push_back({from, 0, 0, -1});
    }
    int Left(int a) const {
        const Arc& arc = arcs_[static_cast<std::size_t>(a)];
        return arc.capacity - arc.flow;
    }

    std::size_t m_, n_;
    std::vector<Arc> arcs_;
    std::vector<std::vector<int>> around_;
};

}  // namespace

std::optional<int> VisitMixedCuts(const SweepGraph& links, const std::vector<char>& nodeFails,
                                  const std::vector<char>& terminals, int bound, std::size_t most,
                                  const std::function<bool(const std::vector<int>&)>& visit) {
    const int n = links.vertices;
    auto fails = [&](int v) {
        return nodeFails.empty() || nodeFails[static_cast<std::size_t>(v)] != 0;
    };
    // The pairs' first ends, and their second.
    std::vector<int> firsts, seconds;
    if (terminals.empty()) {
        for (int v = 0; v < n; ++v) seconds.push_back(v);
        firsts.assign(seconds.begin(), seconds.begin() + std::min(n, bound + 1));
    } else {
        for (int v = 0; v < n; ++v)
            if (terminals[static_cast<std::size_t>(v)]) {
                if (fails(v)) return std::nullopt;
                seconds.push_back(v);
            }
        if (seconds.empty()) return std::nullopt;
        firsts = {seconds.front()};
    }
    // Every node down is lost too, where every node may fail: a cut as short as any only on
    // the smallest networks.
    const auto m = static_cast<int>(links.edges.size());
    const bool allMayFail = terminals.empty() && std::all_of(seconds.begin(), seconds.end(), fails);
    if (allMayFail && n < bound + 1) bound = n;
    ElementFlows flows(links, nodeFails);
    int fewest = bound + 1;
    for (const int s : firsts)
        for (const int t : seconds)
            if (t != s) fewest = std::min(fewest, flows.MostPaths(s, t, fewest));
    if (allMayFail && n < fewest) fewest = n;
    if (fewest > bound) return std::nullopt;
    std::set<std::vector<int>> seen;
    bool going = true;
    if (allMayFail && n == fewest) {
        std::vector<int> every(static_cast<std::size_t>(n));
        for (int v = 0; v < n; ++v) every[static_cast<std::size_t>(v)] = m + v;
        seen.insert(every);
        going = visit(every);
    }
    for (const int s : firsts)
        for (const int t : seconds) {
            if (t == s || !going || flows.MostPaths(s, t, fewest + 1) != fewest) continue;
            // The limit counts the sets over every pair, as the sets themselves are.
            bool over = false;
            const bool within = flows.VisitClosures(s, t, most, [&](const std::vector<int>& cut) {
                if (!seen.insert(cut).second) return true;
                if (seen.size() > most) return !(over = true);
                return going = visit(cut);
            });
            if (!within || over) return std::nullopt;
        }
    return fewest;
}
