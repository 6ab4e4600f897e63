#include "LinkDiagram.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>

#include "DiagramBuild.h"
#include "Frontier.h"
#include "LinkSweep.h"
#include "PartitionEngine.h"
#include "StateTable.h"
#include "SweepState.h"
#include "SweepTeam.h"

std::size_t LinkDiagram::Nodes() const {
    std::size_t nodes = 0;
    for (const auto& level : levels) nodes += level.size();
    return nodes;
}

LinkDiagram BuildLinkDiagram(const SweepGraph& links, const SweepPlan& plan,
                             const std::vector<char>& terminals, std::size_t budget,
                             const SweepControls& controls) {
    const bool all = terminals.empty();
    auto terminal = [&](int v) { return all || terminals[static_cast<std::size_t>(v)] != 0; };
    const int limit = all ? MaxWidth : MaxMarkedWidth;
    const std::size_t steps = plan.order.size();
    // Terminals still to enter the frontier after each step's entering.
    std::vector<int> unseen(steps, 0);
    {
        std::vector<char> seen(static_cast<std::size_t>(links.vertices), 0);
        int left = 0;
        for (int v = 0; v < links.vertices; ++v) left += terminal(v);
        for (std::size_t step = 0; step < steps; ++step) {
            const auto& edge = links.edges[static_cast<std::size_t>(plan.order[step])];
            for (const int v : {edge.a, edge.b})
                if (!seen[v]) seen[v] = 1, left -= terminal(v);
            unseen[step] = left;
        }
    }
    return BuildDiagram(
        links, plan, limit, budget, controls,
        [&](std::size_t step, const Frontier::Step& at, Key key, Transit transit[2], Key next[2]) {
            const int before = at.before;
            Groups groups = all ? Groups::Of(key, before) : Groups::OfMarked(key, before);
            groups.Append(static_cast<int>(at.entering.size()));
            if (!all)
                for (int k = 0; k < static_cast<int>(at.entering.size()); ++k)
                    if (terminal(at.entering[static_cast<std::size_t>(k)])) groups.Mark(before + k);
            for (const Branch branch : {Branch::Fails, Branch::Works}) {
                const auto b = static_cast<std::size_t>(branch == Branch::Works);
                transit[b] = Move(groups, at, branch, all, unseen[step] == 0, next[b]);
            }
        });
}

namespace {

// Bottom up, level by level: each node's probability that the terminals end apart from there.
// Calls visit(level, below) with the figures of the level under it (`below` for level + 1).
template <class Visit>
long double BottomUp(const LinkDiagram& diagram, std::span<const long double> linkP,
                     Visit&& visit) {
    std::vector<long double> below, here;
    for (std::size_t s = diagram.levels.size(); s-- > 0;) {
        const long double p = linkP[static_cast<std::size_t>(diagram.order[s])];
        auto value = [&](std::int32_t child) {
            return child >= 0 ? below[static_cast<std::size_t>(child)]
                              : (child == LinkDiagram::Apart ? 1.0L : 0.0L);
        };
        visit(s, below);
        const auto& level = diagram.levels[s];
        here.assign(level.size(), 0);
        for (std::size_t k = 0; k < level.size(); ++k)
            here[k] = p * value(level[k].fail) + (1 - p) * value(level[k].work);
        std::swap(below, here);
    }
    return below.empty() ? 0 : below.front();
}

// Top down: the probability of reaching each node, and the mass that has ended apart before each
// level.
struct Reach {
    std::vector<std::vector<long double>> reach;
    std::vector<long double> apartBefore;
};

Reach TopDown(const LinkDiagram& diagram, std::span<const long double> linkP) {
    const std::size_t steps = diagram.levels.size();
    Reach found{std::vector<std::vector<long double>>(steps), std::vector<long double>(steps + 1)};
    auto& reach = found.reach;
    if (steps > 0) reach[0].assign(diagram.levels[0].size(), 0), reach[0][0] = 1;
    for (std::size_t s = 0; s < steps; ++s) {
        const long double p = linkP[static_cast<std::size_t>(diagram.order[s])];
        if (s + 1 < steps) reach[s + 1].assign(diagram.levels[s + 1].size(), 0);
        long double apart = 0;
        const auto& level = diagram.levels[s];
        for (std::size_t k = 0; k < level.size(); ++k) {
            for (const auto& [child, mass] : {std::pair{level[k].fail, reach[s][k] * p},
                                              std::pair{level[k].work, reach[s][k] * (1 - p)}}) {
                if (child >= 0)
                    reach[s + 1][static_cast<std::size_t>(child)] += mass;
                else if (child == LinkDiagram::Apart)
                    apart += mass;
            }
        }
        found.apartBefore[s + 1] = found.apartBefore[s] + apart;
    }
    return found;
}

}  // namespace

long double DiagramU(const LinkDiagram& diagram, std::span<const long double> linkP) {
    return BottomUp(diagram, linkP, [](std::size_t, const std::vector<long double>&) {});
}

std::vector<LinkImportance> DiagramImportance(const LinkDiagram& diagram,
                                              std::span<const long double> linkP) {
    const auto [reach, apartBefore] = TopDown(diagram, linkP);
    std::vector<LinkImportance> importance(diagram.links);
    std::vector<char> leveled(diagram.links, 0);
    const long double u =
        BottomUp(diagram, linkP, [&](std::size_t s, const std::vector<long double>& below) {
            auto value = [&](std::int32_t child) {
                return child >= 0 ? below[static_cast<std::size_t>(child)]
                                  : (child == LinkDiagram::Apart ? 1.0L : 0.0L);
            };
            LinkImportance& link = importance[static_cast<std::size_t>(diagram.order[s])];
            leveled[static_cast<std::size_t>(diagram.order[s])] = 1;
            link.perfectU = apartBefore[s];
            const auto& level = diagram.levels[s];
            for (std::size_t k = 0; k < level.size(); ++k) {
                const long double fail = value(level[k].fail), work = value(level[k].work);
                link.birnbaum += reach[s][k] * (fail - work);
                link.perfectU += reach[s][k] * work;
            }
        });
    // An element with no level (a node that never fails) changes nothing.
    for (std::size_t e = 0; e < diagram.links; ++e)
        if (!leveled[e]) importance[e].perfectU = u;
    return importance;
}

std::vector<long double> DiagramStruckU(const LinkDiagram& diagram,
                                        std::span<const long double> linkP,
                                        const std::vector<std::vector<int>>& struck,
                                        const SweepControls& controls) {
    const SweepClock clock(controls);
    const std::size_t steps = diagram.levels.size();
    const auto [reach, apartBefore] = TopDown(diagram, linkP);
    // Every level's figures from the bottom up, kept: below a set's last level they stand.
    std::vector<std::vector<long double>> up(steps + 1);
    const long double whole =
        BottomUp(diagram, linkP,
                 [&](std::size_t s, const std::vector<long double>& below) { up[s + 1] = below; });
    std::vector<int> levelOf(diagram.links, -1);
    for (std::size_t s = 0; s < steps; ++s)
        levelOf[static_cast<std::size_t>(diagram.order[s])] = static_cast<int>(s);
    for (const std::vector<int>& set : struck)
        for (const int e : set)
            if (levelOf[static_cast<std::size_t>(e)] < 0)
                throw std::logic_error("an element struck has no level in the diagram");
    std::vector<long double> found(struck.size(), whole);
    // The sets shared out between threads, each with its own figures; each set's U is the same
    // whichever thread finds it.
    // The first thread tells of its share's progress as the whole's; every one heeds the stop.
    auto work = [&](std::size_t from, std::size_t to, bool tells) {
        std::vector<char> certain(diagram.links, 0);
        std::vector<long double> below, here;
        for (std::size_t k = from; k < to; ++k) {
            if (tells)
                clock.Check((k - from) * struck.size() / std::max<std::size_t>(1, to - from),
                            struck.size());
            else
                clock.Check();
            const std::vector<int>& set = struck[k];
            if (set.empty()) continue;
            int first = static_cast<int>(steps), last = -1;
            for (const int e : set) {
                const int s = levelOf[static_cast<std::size_t>(e)];
                certain[static_cast<std::size_t>(e)] = 1;
                first = std::min(first, s), last = std::max(last, s);
            }
            // The set's levels evaluated afresh from its last up to its first, the rest as
            // they were.
            below = up[static_cast<std::size_t>(last) + 1];
            for (auto s = static_cast<std::size_t>(last) + 1;
                 s-- > static_cast<std::size_t>(first);) {
                const auto element = static_cast<std::size_t>(diagram.order[s]);
                const long double p = certain[element] ? 1 : linkP[element];
                auto value = [&](std::int32_t child) {
                    return child >= 0 ? below[static_cast<std::size_t>(child)]
                                      : (child == LinkDiagram::Apart ? 1.0L : 0.0L);
                };
                const auto& level = diagram.levels[s];
                here.assign(level.size(), 0);
                for (std::size_t n = 0; n < level.size(); ++n)
                    here[n] = p * value(level[n].fail) + (1 - p) * value(level[n].work);
                std::swap(below, here);
            }
            long double u = apartBefore[static_cast<std::size_t>(first)];
            const auto& at = reach[static_cast<std::size_t>(first)];
            for (std::size_t n = 0; n < at.size(); ++n) u += at[n] * below[n];
            found[k] = u;
            for (const int e : set) certain[static_cast<std::size_t>(e)] = 0;
        }
    };
    SweepTeam team(controls.threads);
    const auto shares = static_cast<std::size_t>(team.Ready());
    team.Run([&](int t) {
        const auto share = static_cast<std::size_t>(t);
        work(struck.size() * share / shares, struck.size() * (share + 1) / shares, t == 0);
    });
    return found;
}

int FewestLinksOfATerminal(const SweepGraph& links, const std::vector<char>& terminals) {
    std::vector<int> degree(static_cast<std::size_t>(links.vertices), 0);
    for (const auto& edge : links.edges) ++degree[edge.a], ++degree[edge.b];
    int fewest = static_cast<int>(links.edges.size());
    for (int v = 0; v < links.vertices; ++v)
        if (terminals.empty() || terminals[static_cast<std::size_t>(v)])
            fewest = std::min(fewest, degree[static_cast<std::size_t>(v)]);
    return fewest;
}

LowOrder DiagramLowOrder(const LinkDiagram& diagram, const SweepGraph& links,
                         const std::vector<char>& terminals, std::span<const long double> linkP) {
    return DiagramLowOrder(diagram, FewestLinksOfATerminal(links, terminals), linkP);
}

LowOrder DiagramLowOrder(const LinkDiagram& diagram, int fewest,
                         std::span<const long double> linkP) {
    // D is at most `fewest`; the sets up to one element more are all it needs.
    const std::size_t span = static_cast<std::size_t>(std::max(fewest, 0)) + 2;
    // The counts stay exact in 128 bits while C(m, fewest + 1) does.
    long double sets = 1;
    const auto m = static_cast<long double>(diagram.links);
    for (std::size_t k = 0; k + 1 < span; ++k)
        sets = sets * (m - static_cast<long double>(k)) / static_cast<long double>(k + 1);
    if (sets > 1e38L)
        throw SweepTooLarge(diagram.width, "its cuts of " + std::to_string(span - 1) +
                                               " links are too many to count");
    // Top down first: the fewest links failed on the way to each node. A node reached only past
    // `span` - 1 failures adds nothing to the sets counted, and most of a wide diagram's nodes
    // are such, so only the others get terms below.
    const std::size_t levels = diagram.levels.size();
    // (span is small: the counts above bound it.)
    const auto far = static_cast<std::uint16_t>(span);
    std::vector<std::vector<std::uint16_t>> reached(levels);
    for (std::size_t s = 0; s < levels; ++s) reached[s].assign(diagram.levels[s].size(), far);
    if (levels > 0 && !reached[0].empty()) reached[0][0] = 0;
    for (std::size_t s = 0; s + 1 < levels; ++s) {
        const auto& level = diagram.levels[s];
        for (std::size_t k = 0; k < level.size(); ++k) {
            const std::uint16_t at = reached[s][k];
            if (at >= far) continue;
            if (level[k].work >= 0) {
                auto& to = reached[s + 1][static_cast<std::size_t>(level[k].work)];
                to = std::min(to, at);
            }
            if (level[k].fail >= 0) {
                auto& to = reached[s + 1][static_cast<std::size_t>(level[k].fail)];
                to = std::min(to, static_cast<std::uint16_t>(at + 1));
            }
        }
    }
    // Bottom up, by the number of links failed from this level on: the sets that end apart, the
    // sum of their products, and of their products times their sums; `span` terms for each node
    // within reach, kept side by side, its place in `hereSlot` (`belowSlot` for the level under).
    struct Term {
        __extension__ unsigned __int128 count = 0;
        long double w = 0, v = 0;
    };
    std::vector<Term> below, here;
    std::vector<std::int32_t> belowSlot, hereSlot;
    // Every set of the links after a level: by size.
    std::vector<Term> rest(span);
    rest[0].count = 1, rest[0].w = 1;
    for (std::size_t s = levels; s-- > 0;) {
        const auto e = static_cast<std::size_t>(diagram.order[s]);
        const long double p = linkP.empty() ? 0 : linkP[e];
        const auto& level = diagram.levels[s];
        hereSlot.assign(level.size(), -1);
        std::size_t within = 0;
        for (std::size_t k = 0; k < level.size(); ++k)
            if (reached[s][k] < far) hereSlot[k] = static_cast<std::int32_t>(within++);
        here.assign(within * span, Term{});
        for (std::size_t k = 0; k < level.size(); ++k) {
            if (hereSlot[k] < 0) continue;
            // The sets that reach here with `at` failed need no more than `span` - 1 - `at`.
            const std::size_t upTo = span - reached[s][k];
            Term* to = here.data() + static_cast<std::size_t>(hereSlot[k]) * span;
            for (const bool fails : {true, false}) {
                const std::int32_t child = fails ? level[k].fail : level[k].work;
                if (child == LinkDiagram::Joined) continue;
                // A child out of reach (failing on from the last node within it) adds nothing.
                const std::int32_t at = child >= 0 ? belowSlot[static_cast<std::size_t>(child)] : 0;
                if (at < 0) continue;
                const Term* from =
                    child >= 0 ? below.data() + static_cast<std::size_t>(at) * span : rest.data();
                const std::size_t shift = fails ? 1 : 0;
                const long double q = fails ? p : 1;
                for (std::size_t j = 0; j + shift < upTo; ++j) {
                    to[j + shift].count += from[j].count;
                    to[j + shift].w += from[j].w * q;
                    to[j + shift].v += (from[j].v + (fails ? from[j].w * p : 0)) * q;
                }
            }
        }
        std::swap(below, here);
        std::swap(belowSlot, hereSlot);
        // The rest grows by this level's link, for the level above.
        for (std::size_t j = span - 1; j >= 1; --j) {
            rest[j].count += rest[j - 1].count;
            rest[j].v += (rest[j - 1].v + rest[j - 1].w * p) * p;
            rest[j].w += rest[j - 1].w * p;
        }
    }
    LowOrder low;
    if (below.empty()) return low;
    const Term* top = below.data();
    for (std::size_t k = 0; k < span; ++k)  // 0: the terminals are apart already
        if (top[k].count > 0) {
            low.D = static_cast<int>(k);
            low.C = static_cast<double>(top[k].count);
            low.W = top[k].w, low.V = top[k].v;
            if (k + 1 < span)
                low.nextN = static_cast<double>(top[k + 1].count), low.nextW = top[k + 1].w;
            break;
        }
    return low;
}

std::size_t DiagramCuts(const LinkDiagram& diagram, int D,
                        const std::function<bool(const std::vector<int>&)>& visit) {
    // Bottom up: the fewest failures from each node to Apart (past D: none within reach).
    const int never = D + 1;
    std::vector<std::vector<int>> fewest(diagram.levels.size());
    auto least = [&](std::size_t s, std::int32_t child) {
        if (child == LinkDiagram::Apart) return 0;
        if (child == LinkDiagram::Joined) return never;
        return fewest[s + 1][static_cast<std::size_t>(child)];
    };
    for (std::size_t s = diagram.levels.size(); s-- > 0;) {
        const auto& level = diagram.levels[s];
        fewest[s].resize(level.size());
        for (std::size_t k = 0; k < level.size(); ++k)
            fewest[s][k] = std::min({never, least(s, level[k].fail) + 1, least(s, level[k].work)});
    }
    // Down, along every path that can still end Apart within D failures.
    std::vector<int> failed;
    std::size_t visited = 0;
    bool going = true;
    std::function<void(std::size_t, std::int32_t)> walk = [&](std::size_t s, std::int32_t node) {
        const auto& at = diagram.levels[s][static_cast<std::size_t>(node)];
        const int left = D - static_cast<int>(failed.size());
        for (const bool fails : {true, false}) {
            if (!going) return;
            const std::int32_t child = fails ? at.fail : at.work;
            if (least(s, child) + (fails ? 1 : 0) > left) continue;
            if (fails) failed.push_back(diagram.order[s]);
            if (child == LinkDiagram::Apart) {
                if (static_cast<int>(failed.size()) == D) ++visited, going = visit(failed);
            } else {
                walk(s + 1, child);
            }
            if (fails) failed.pop_back();
        }
    };
    if (!diagram.levels.empty() && D >= 0 && fewest[0][0] <= D) walk(0, 0);
    return visited;
}
