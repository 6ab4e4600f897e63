/*
 * Finds the smallest sets of links and nodes whose failure parts a network, and sums their
 * probabilities. VisitMixedCuts first runs MostPaths over pairs of nodes to learn the fewest
 * elements that part a pair, then again on each pair to find those that need just this many, and
 * has VisitClosures read their cuts off the flow left behind. VisitClosures therefore has to
 * follow a MostPaths call that reached a maximum flow for the same pair. Elements are numbered
 * links first, then nodes, and cuts are passed on as sorted lists of these numbers.
 */
#include "MixedCuts.h"

#include <algorithm>
#include <queue>
#include <set>

#include "Limits.h"

namespace {

// The flow network: node v enters at 2v and leaves at 2v + 1, link e at 2n + 2e and 2n + 2e + 1;
// the arc from an element's way in to its way out carries it (capacity 1, or Wide where it
// never fails), every other arc is Wide.
class ElementFlows {
  public:
    ElementFlows(const SweepGraph& links, const std::vector<char>& nodeFails)
        : m_(links.edges.size()), n_(static_cast<std::size_t>(links.vertices)) {
        around_.resize(2 * (n_ + m_));
        // With 5 links, node 2 is element 7. An empty nodeFails means that each node may fail.
        for (std::size_t v = 0; v < n_; ++v)
            Add(In(static_cast<int>(v)), Out(static_cast<int>(v)),
                nodeFails.empty() || nodeFails[v] ? 1 : Wide, static_cast<int>(m_ + v));
        for (std::size_t e = 0; e < m_; ++e) {
            const int in = static_cast<int>(2 * (n_ + e)), out = in + 1;
            Add(in, out, 1, static_cast<int>(e));
            // A link can be crossed from either end, but both ways share its one arc of capacity
            // 1, so it carries a single path in all.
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
        // Starting at s's way out and ending at t's way in leaves the two nodes' own arcs out of
        // the cuts: neither end is ever counted as failed.
        const int from = Out(s), to = In(t);
        int paths = 0;
        std::vector<int> via(around_.size());
        // Each pass adds one unit along a shortest way with capacity left. A result below cap
        // means that no such way remained, so the flow is maximum; a result equal to cap says only
        // that there are at least that many paths.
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
                // A reverse arc has capacity 0; at flow -1 it has 1 left, which lets a later path
                // push this unit back.
                ++arcs_[static_cast<std::size_t>(a)].flow;
                --arcs_[static_cast<std::size_t>(a ^ 1)].flow;
                x = arcs_[static_cast<std::size_t>(a ^ 1)].to;
            }
            ++paths;
        }
        return paths;
    }

    // Every closed set of the residual graph holding s's way out and not t's way in, each as
    // the elements it cuts, until visit returns false or `most` sets were met (false then).
    bool VisitClosures(int s, int t, std::size_t most,
                       const std::function<bool(const std::vector<int>&)>& visit) const {
        // Under a maximum flow, a set holding s's side that no arc with capacity left leaves is
        // one side of a smallest cut, and the full arcs going out of it are the cut. Points of one
        // strongly connected piece are in or out together, so sets are chosen by piece.
        const std::size_t n = around_.size();
        std::vector<int> piece(n, -1), index(n, -1), low(n, 0), stack;
        std::vector<char> onStack(n, 0);
        int counter = 0, pieces = 0;
        struct Frame {
            int x;
            std::size_t next;
        };
        // Tarjan's strongly connected pieces, without recursion: successors numbered first.
        for (std::size_t root = 0; root < n; ++root) {
            if (index[root] >= 0) continue;
            std::vector<Frame> frames{{static_cast<int>(root), 0}};
            index[root] = low[root] = counter++;
            stack.push_back(static_cast<int>(root)), onStack[root] = 1;
            while (!frames.empty()) {
                Frame& top = frames.back();
                const auto x = static_cast<std::size_t>(top.x);
                if (top.next < around_[x].size()) {
                    const int a = around_[x][top.next++];
                    if (Left(a) == 0) continue;
                    const int y = arcs_[static_cast<std::size_t>(a)].to;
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
                    // Pieces are numbered as they close, so an arc with capacity left leads to the
                    // same piece or to a lower number; the enumeration below rests on this.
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
        std::vector<std::vector<int>> after(P), before(P);
        for (std::size_t a = 0; a < arcs_.size(); ++a) {
            if (Left(static_cast<int>(a)) == 0) continue;
            const int p = piece[static_cast<std::size_t>(arcs_[a ^ 1].to)];
            const int q = piece[static_cast<std::size_t>(arcs_[a].to)];
            if (p != q) {
                after[static_cast<std::size_t>(p)].push_back(q);
                before[static_cast<std::size_t>(q)].push_back(p);
            }
        }
        // 1 in, 0 out, -1 free: what s reaches is in, what reaches t out, and what s cannot
        // reach at all is no side of any cut (out, never counted twice).
        std::vector<int> forced(P, -1);
        std::vector<char> reached(n, 0);
        std::vector<int> todo{Out(s)};
        reached[static_cast<std::size_t>(Out(s))] = 1;
        while (!todo.empty()) {
            const int x = todo.back();
            todo.pop_back();
            for (const int a : around_[static_cast<std::size_t>(x)]) {
                const int y = arcs_[static_cast<std::size_t>(a)].to;
                if (!reached[static_cast<std::size_t>(y)])
                    reached[static_cast<std::size_t>(y)] = 1, todo.push_back(y);
            }
        }
        for (std::size_t x = 0; x < n; ++x)
            if (!reached[x]) forced[static_cast<std::size_t>(piece[x])] = 0;
        // What is in pulls its successors in, and what is out pushes its predecessors out. With
        // both spread beforehand, the choices below never run into a dead end.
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
        spread(piece[static_cast<std::size_t>(Out(s))], 1, after);
        spread(piece[static_cast<std::size_t>(In(t))], 0, before);
        // choice is 1 for a piece taken in with out still to try, 0 once it has been turned out,
        // and 2 where there was nothing to choose.
        std::vector<int> in(P, 0), choice(P, -1), cut;
        std::size_t met = 0, c = 0;
        // Pieces are settled from 0 up, so a piece's successors are known before it. If 0 and 1
        // are free and 1 leads to 0, the sets met are both, then 0 alone, then neither; 1 without
        // 0 is never built.
        while (true) {
            if (c == P) {
                if (++met > most) return false;
                cut.clear();
                for (std::size_t a = 0; a < arcs_.size(); a += 2)
                    if (arcs_[a].element >= 0 &&
                        in[static_cast<std::size_t>(
                            piece[static_cast<std::size_t>(arcs_[a + 1].to)])] &&
                        !in[static_cast<std::size_t>(piece[static_cast<std::size_t>(arcs_[a].to)])])
                        cut.push_back(arcs_[a].element);
                std::sort(cut.begin(), cut.end());
                if (!visit(cut)) return true;
                while (c > 0 && choice[c - 1] != 1) --c;
                if (c == 0) return true;
                choice[c - 1] = 0, in[c - 1] = 0;
                continue;
            }
            bool may = forced[c] != 0;
            for (const int d : after[c]) may = may && in[static_cast<std::size_t>(d)];
            if (forced[c] == 1 || !may) {
                choice[c] = 2;
                in[c] = forced[c] == 1 ? 1 : 0;
            } else {
                choice[c] = 1, in[c] = 1;
            }
            ++c;
        }
    }

  private:
    // Must stay above the flow on any arc: a Wide arc then keeps capacity left, no closed set cuts
    // it, and a node that never fails stays out of the cuts.
    static constexpr int Wide = 1 << 20;
    struct Arc {
        int to, capacity, flow = 0, element;  // element: the link or node it carries, or -1
    };
    // An arc and its reverse, side by side: a and a ^ 1.
    void Add(int from, int to, int capacity, int element) {
        // Arcs are added in pairs only, so the forward one has an even index; both a ^ 1 and the
        // steps of two in VisitClosures need this.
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

// Comes back empty when no cut of at most bound elements is found, when a terminal may fail, or
// when one pair has more than most closed sets; visit may have been given cuts by then. If visit
// returns false, the search ends early but the size is still returned.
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
        // A cut of at most bound elements cannot take bound + 1 nodes, so one of these is still up
        // and is parted from some other node. With bound 3, the first four nodes are enough.
        firsts.assign(seconds.begin(), seconds.begin() + std::min(n, bound + 1));
    } else {
        for (int v = 0; v < n; ++v)
            if (terminals[static_cast<std::size_t>(v)]) {
                // MostPaths never cuts its own ends, so the failure of a terminal itself would go
                // unseen.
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
    // bound + 1 stands for none found. As the running cap, fewest also stops MostPaths once a pair
    // cannot lower it.
    int fewest = bound + 1;
    for (const int s : firsts)
        for (const int t : seconds)
            if (t != s) fewest = std::min(fewest, flows.MostPaths(s, t, fewest));
    // Take two nodes joined by three links, and bound 2 or more: the paths give 3, but both nodes
    // down takes only 2, so fewest becomes 2 and the cut visited is {3, 4}.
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
            // The cap is one above fewest, so that a pair with more paths is told apart and a
            // result equal to fewest is known to be a maximum flow.
            if (t == s || !going || flows.MostPaths(s, t, fewest + 1) != fewest) continue;
            const bool within = flows.VisitClosures(s, t, most, [&](const std::vector<int>& cut) {
                // One cut can part several pairs, or come from several closed sets of one pair;
                // visit gets it once, and returning true keeps the enumeration going.
                if (!seen.insert(cut).second) return true;
                return going = visit(cut);
            });
            if (!within) return std::nullopt;
        }
    return fewest;
}

std::optional<LowOrder> LowOrderFromMixedCuts(const SweepGraph& links,
                                              const std::vector<char>& nodeFails,
                                              const std::vector<char>& terminals, int bound,
                                              std::span<const long double> elementP) {
    LowOrder low;
    low.next = false;
    const auto D = VisitMixedCuts(links, nodeFails, terminals, bound, MaxListedTerminalCuts,
                                  [&](const std::vector<int>& cut) {
                                      // A cut of two elements with probabilities 0.1 and 0.2 adds
                                      // 1 to C, 0.02 to W and 0.02 * 0.3 = 0.006 to V. elementP is
                                      // indexed by element number, so the nodes' values follow the
                                      // links'.
                                      long double product = 1, sum = 0;
                                      for (const int e : cut) {
                                          const long double p =
                                              elementP[static_cast<std::size_t>(e)];
                                          product *= p, sum += p;
                                      }
                                      low.C += 1, low.W += product, low.V += product * sum;
                                      return true;
                                  });
    // Cuts met before the search gave up are already in low, so its partial sums are dropped here.
    if (!D) return std::nullopt;
    low.D = *D;
    return low;
}
