#include "Cuts.h"

#include <algorithm>
#include <chrono>

#include "FrontierSweep.h"
#include "LinkGraph.h"
#include "MinimumCuts.h"

namespace {

// Cuts to count for the ranking at most; beyond, the ranking is left out rather than wrong.
constexpr long long MaxCountedCuts = 10'000'000;
// Shares of U by the sweep only while the sweeps stay small: one sweep a link.
constexpr std::int64_t MaxSweptLinks = 400;
constexpr std::size_t ShareBudget = std::size_t{256} << 20;

struct Graph {
    int vertices = 0;
    std::vector<DualEdge> edges;   // each with the index of its link in `links`
    std::vector<NamedLink> links;  // every link the cuts may name
    std::vector<int> loops;        // links that are a cut alone (D = 1: bridges)
};

LinkFindings Find(const Graph& graph, int d, int cutCount, int linkCount, long double p, bool sweep,
                  const std::atomic<bool>* stop) {
    LinkFindings found;
    if (d < 1) return found;  // in pieces already: no cut to list
    std::vector<long long> inCuts(graph.links.size(), 0);
    long long total = 0;
    const bool rank = linkCount > 0;
    auto visit = [&](const std::vector<int>& links) {
        if (static_cast<int>(found.cuts.size()) < cutCount) {
            std::vector<NamedLink> cut;
            std::vector<int> sorted = links;
            std::sort(sorted.begin(), sorted.end(),
                      [&](int a, int b) { return graph.links[a].line < graph.links[b].line; });
            for (const int link : sorted)
                cut.push_back(graph.links[static_cast<std::size_t>(link)]);
            found.cuts.push_back(std::move(cut));
        }
        ++total;
        if (rank)
            for (const int link : links) ++inCuts[static_cast<std::size_t>(link)];
        if (stop && stop->load(std::memory_order_relaxed)) return false;
        return (rank && total < MaxCountedCuts) || static_cast<int>(found.cuts.size()) < cutCount;
    };
    if (d == 1) {
        for (const int link : graph.loops)
            if (!visit({link})) break;
    } else {
        VisitShortestCycles(graph.vertices, graph.edges, d, visit);
    }
    if (!rank || total >= MaxCountedCuts || total == 0 || (stop && stop->load())) return found;

    // Shares of U: the sweep with the link made perfect (its dual edge never fails, so it is
    // taken out), where the network is small enough; else the share of the cuts that hold it.
    std::vector<double> share(graph.links.size(), 0);
    SweepGraph dual{graph.vertices, {}, static_cast<std::int64_t>(graph.loops.size())};
    for (const DualEdge& edge : graph.edges) dual.edges.push_back({edge.a, edge.b, 1});
    if (sweep && dual.Links() <= MaxSweptLinks) {
        try {
            const long double ps[] = {p};
            const SweepPlan plan = PlanSweep(dual);
            const long double u = SweepUnreliability(dual, plan, ps, ShareBudget)[0];
            for (std::size_t k = 0; k < graph.edges.size() && u > 0; ++k) {
                SweepGraph perfect = dual;
                perfect.edges.erase(perfect.edges.begin() + static_cast<std::ptrdiff_t>(k));
                const long double without =
                    SweepUnreliability(perfect, PlanSweep(perfect), ps, ShareBudget)[0];
                share[static_cast<std::size_t>(graph.edges[k].link)] =
                    static_cast<double>((u - without) / u);
            }
            for (const int link : graph.loops) {
                SweepGraph perfect = dual;
                --perfect.loops;
                const long double without =
                    SweepUnreliability(perfect, PlanSweep(perfect), ps, ShareBudget)[0];
                share[static_cast<std::size_t>(link)] = static_cast<double>((u - without) / u);
            }
            found.exactShares = true;
        } catch (const SweepTooLarge&) {
        }
    }
    if (!found.exactShares)
        for (std::size_t k = 0; k < share.size(); ++k)
            share[k] = static_cast<double>(inCuts[k]) / static_cast<double>(total);

    std::vector<int> order(graph.links.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (inCuts[a] != inCuts[b]) return inCuts[a] > inCuts[b];
        if (share[a] != share[b]) return share[a] > share[b];
        return graph.links[a].line < graph.links[b].line;
    });
    for (int k = 0; k < std::min(linkCount, static_cast<int>(order.size())); ++k) {
        const auto link = static_cast<std::size_t>(order[static_cast<std::size_t>(k)]);
        found.ranked.push_back({graph.links[link], inCuts[link], share[link]});
    }
    return found;
}

}  // namespace

LinkFindings NetworkLinks(const NetworkDual& outcome, int d, int cutCount, int linkCount,
                          long double p, bool sweep, const std::atomic<bool>* stop) {
    Graph graph;
    graph.vertices = outcome.dual ? outcome.dual->Order() : 0;
    for (const Link& link : outcome.network.links)
        graph.links.push_back({std::string(outcome.network.names[link.u]),
                               std::string(outcome.network.names[link.v]), link.line,
                               outcome.network.edgeNumbers});
    graph.edges = outcome.edges;
    graph.loops = BridgeLinks(outcome);
    return Find(graph, d, cutCount, linkCount, p, sweep, stop);
}

LinkFindings DualLinks(const DualTable& table, int d, int cutCount, int linkCount, long double p,
                       bool sweep, const std::atomic<bool>* stop) {
    Graph graph;
    graph.vertices = table.Order();
    std::int64_t links = 0;
    for (std::size_t cell = 0; cell < table.NonZeros(); ++cell) links += table.Value(cell);
    if (links / 2 > MaxListedLinks) {
        LinkFindings found;
        found.note = "the table counts " + std::to_string(links / 2) +
                     " links; cuts are listed for at most " + std::to_string(MaxListedLinks);
        return found;
    }
    static_assert(MaxListedLinks <= MaxSampledLinks, "a listed table spreads into its links");
    // One edge a link, each named by its two faces (1-based, as the table's rows).
    graph.edges = SpreadLinks(DualGraph(table))->links;
    for (const DualEdge& edge : graph.edges)
        graph.links.push_back({std::to_string(edge.a + 1), std::to_string(edge.b + 1), 0, false});
    return Find(graph, d, cutCount, linkCount, p, sweep, stop);
}
