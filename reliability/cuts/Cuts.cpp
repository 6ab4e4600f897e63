#include "Cuts.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "DualMultigraph.h"
#include "Limits.h"
#include "LinkDiagram.h"
#include "LinkSweep.h"
#include "MinimumCuts.h"
#include "TerminalCuts.h"

namespace {

// A dual spread into its links, each link with its name.
struct NamedDual {
    DualMultigraph dual;
    std::vector<NamedLink> links;  // by DualEdge::link
};

using CutVisit = std::function<bool(const std::vector<int>& links)>;

// Where the cuts come from and what the links' shares of U are: a dual's shortest cycles and its
// sweep, or a network's own links.
struct CutSource {
    std::vector<NamedLink> links;
    std::function<void(const CutVisit&)> cuts;
    // Each link's share of U where it is found exactly, else nothing.
    std::function<std::optional<std::vector<double>>()> shares;
    // Each link's weight in the first-order shares: 1 a link for one p, its own p else.
    std::vector<long double> weight;
    // Ranked by share before the count of cuts: where links have their own p, a link in no
    // minimum cut may carry most of U.
    bool byShare = false;
};

LinkFindings Find(const CutSource& source, int d, int cutCount, int linkCount, bool sweep,
                  const std::atomic<bool>* stop) {
    LinkFindings found;
    if (d < 1) return found;  // in pieces already: no cut to list
    const auto& links = source.links;
    std::vector<long long> inCuts(links.size(), 0);
    std::vector<long double> inWeight(links.size(), 0);
    long double totalWeight = 0;
    long long total = 0;
    const bool rank = linkCount > 0;
    source.cuts([&](const std::vector<int>& cutLinks) {
        if (static_cast<int>(found.cuts.size()) < cutCount) {
            std::vector<NamedLink> cut;
            std::vector<int> sorted = cutLinks;
            std::sort(sorted.begin(), sorted.end(),
                      [&](int a, int b) { return links[a].line < links[b].line; });
            for (const int link : sorted) cut.push_back(links[static_cast<std::size_t>(link)]);
            found.cuts.push_back(std::move(cut));
        }
        ++total;
        if (rank) {
            long double product = 1;
            for (const int link : cutLinks)
                product *= source.weight[static_cast<std::size_t>(link)];
            totalWeight += product;
            for (const int link : cutLinks) {
                ++inCuts[static_cast<std::size_t>(link)];
                inWeight[static_cast<std::size_t>(link)] += product;
            }
        }
        if (stop && stop->load(std::memory_order_relaxed)) return false;
        return (rank && total < MaxCountedCuts) || static_cast<int>(found.cuts.size()) < cutCount;
    });
    if (!rank || total >= MaxCountedCuts || total == 0 || (stop && stop->load())) return found;

    std::vector<double> share(links.size(), 0);
    if (sweep)
        if (auto exact = source.shares()) share = std::move(*exact), found.exactShares = true;
    if (!found.exactShares)
        for (std::size_t k = 0; k < share.size(); ++k)
            share[k] = totalWeight > 0 ? static_cast<double>(inWeight[k] / totalWeight) : 0;

    std::vector<int> order(links.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (source.byShare && share[a] != share[b]) return share[a] > share[b];
        if (inCuts[a] != inCuts[b]) return inCuts[a] > inCuts[b];
        if (share[a] != share[b]) return share[a] > share[b];
        return links[a].line < links[b].line;
    });
    for (int k = 0; k < std::min(linkCount, static_cast<int>(order.size())); ++k) {
        const auto link = static_cast<std::size_t>(order[static_cast<std::size_t>(k)]);
        found.ranked.push_back({links[link], inCuts[link], share[link]});
    }
    return found;
}

// Each link's share of U from the diagram of the sweep of a network's links: what goes were it
// never to fail, for every link from one pass down the diagram and one up.
std::vector<double> DiagramShares(const LinkDiagram& diagram, std::span<const long double> linkP) {
    const long double u = DiagramU(diagram, linkP);
    const auto importance = DiagramImportance(diagram, linkP);
    std::vector<double> share(importance.size(), 0);
    for (std::size_t k = 0; k < share.size() && u > 0; ++k)
        share[k] = static_cast<double>((u - importance[k].perfectU) / u);
    return share;
}

// The cuts of a dual: its shortest cycles (its loops for D = 1); the shares of U from the
// diagram, where one is given.
LinkFindings FindOfDual(NamedDual graph, int d, int cutCount, int linkCount, long double p,
                        const std::atomic<bool>* stop, const LinkDiagram* diagram) {
    CutSource source;
    source.links = std::move(graph.links);
    source.weight.assign(source.links.size(), 1);
    source.cuts = [&](const CutVisit& visit) {
        if (d == 1) {
            for (const DualEdge& edge : graph.dual.links)
                if (edge.a == edge.b && !visit({edge.link})) break;
        } else {
            std::vector<DualEdge> edges;
            for (const DualEdge& edge : graph.dual.links)
                if (edge.a != edge.b) edges.push_back(edge);
            VisitShortestCycles(graph.dual.vertices, edges, d, visit);
        }
    };
    source.shares = [&]() -> std::optional<std::vector<double>> {
        return DiagramShares(*diagram, std::vector<long double>(diagram->links, p));
    };
    return Find(source, d, cutCount, linkCount, diagram != nullptr, stop);
}

std::vector<NamedLink> NamesOf(const Network& network) {
    std::vector<NamedLink> names;
    for (const Link& link : network.links)
        names.push_back({std::string(network.names[link.u]), std::string(network.names[link.v]),
                         link.line, network.edgeNumbers});
    return names;
}

}  // namespace

LinkFindings NetworkLinks(const NetworkDual& outcome, int d, int cutCount, int linkCount,
                          long double p, const LinkDiagram* diagram,
                          const std::atomic<bool>* stop) {
    return FindOfDual(NamedDual{SpreadDual(outcome), NamesOf(outcome.network)}, d, cutCount,
                      linkCount, p, stop, diagram);
}

LinkFindings DualLinks(const DualTable& table, int d, int cutCount, int linkCount, long double p,
                       const LinkDiagram* diagram, const std::atomic<bool>* stop) {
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
    NamedDual graph{*SpreadLinks(DualGraph(table)), {}};
    for (const DualEdge& edge : graph.dual.links)
        graph.links.push_back({std::to_string(edge.a + 1), std::to_string(edge.b + 1), 0, false});
    return FindOfDual(std::move(graph), d, cutCount, linkCount, p, stop, diagram);
}

LinkFindings OwnLinkFindings(const Network& network, int d, int cutCount, int linkCount,
                             std::span<const long double> linkP, bool ownP,
                             const LinkDiagram* diagram, const std::atomic<bool>* stop,
                             const std::vector<char>& terminals) {
    const SweepGraph links = LinksGraph(network);
    CutSource source;
    source.links = NamesOf(network);
    source.weight = ownP ? std::vector<long double>(linkP.begin(), linkP.end())
                         : std::vector<long double>(links.edges.size(), 1);
    source.byShare = ownP;
    LinkFindings refused;
    source.cuts = [&](const CutVisit& visit) {
        if (!terminals.empty()) {
            if (!VisitTerminalCuts(links, terminals, MaxListedTerminalCuts, visit))
                refused.note = "the terminals' minimum cuts are too many to list: more than " +
                               std::to_string(MaxListedTerminalCuts);
            return;
        }
        if (!VisitMinimumCutsOfLinks(links, d, visit))
            refused.note = "its minimum cuts are too many to list: a search of " +
                           std::to_string(links.edges.size()) + " links for cuts of " +
                           std::to_string(d);
    };
    source.shares = [&]() -> std::optional<std::vector<double>> {
        return DiagramShares(*diagram, linkP);
    };
    LinkFindings found = Find(source, d, cutCount, linkCount, diagram != nullptr, stop);
    if (!refused.note.empty()) return refused;
    return found;
}
