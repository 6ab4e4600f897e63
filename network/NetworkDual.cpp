/*
 * Turns a network into its dual, or into the reason it has none. The text overload only parses,
 * then hands over to the one taking a Network, which finds the leaves, calls BuildPlanarDual and
 * translates its kind. The outcome owns the network, and BridgeLinks later relies on that copy to
 * turn bridges back into link positions.
 */
#include "NetworkDual.h"

#include <algorithm>

#include "Lookalikes.h"
#include "PlanarDual.h"

namespace {

// BuildPlanarDual lists links by node pair, not by input order, hence the sort.
void SortByLine(std::vector<Link>& links) {
    std::sort(links.begin(), links.end(),
              [](const Link& a, const Link& b) { return a.line < b.line; });
}

std::vector<NetworkDual::Leaf> LeavesOf(const Network& network) {
    std::vector<int> degree(network.names.size(), 0), line(network.names.size(), 0);
    for (const Link& link : network.links) {
        ++degree[link.u], ++degree[link.v];
        // Each link overwrites the line, so the value is meaningful only for nodes of degree 1,
        // the only ones read below.
        line[link.u] = line[link.v] = link.line;
    }
    std::vector<NetworkDual::Leaf> leaves;
    std::vector<int> nodes;
    for (std::size_t node = 0; node < degree.size(); ++node)
        if (degree[node] == 1) {
            leaves.push_back({static_cast<int>(node), line[node], std::nullopt});
            nodes.push_back(static_cast<int>(node));
        }
    const std::vector<std::optional<int>> like = Lookalikes(network, nodes);
    for (std::size_t k = 0; k < leaves.size(); ++k) leaves[k].like = like[k];
    return leaves;
}

}  // namespace

NetworkDual NetworkToDual(std::string_view text) {
    return NetworkToDual(ReadNetwork(text));
}

NetworkDual NetworkToDual(Network network) {
    NetworkDual outcome;
    outcome.network = std::move(network);
    // Must come before BuildPlanarDual, which reports zero nodes as SingleNode.
    if (outcome.network.names.empty()) {
        outcome.kind = NetworkDual::Kind::NoLinks;
        return outcome;
    }
    // Found before the switch, so InPieces and NotPlanar outcomes carry leaves too.
    outcome.leaves = LeavesOf(outcome.network);
    PlanarDual dual = BuildPlanarDual(outcome.network);
    switch (dual.kind) {
        case PlanarDual::Kind::SingleNode: outcome.kind = NetworkDual::Kind::SingleNode; break;
        case PlanarDual::Kind::InPieces: outcome.kind = NetworkDual::Kind::InPieces; break;
        case PlanarDual::Kind::NotPlanar:
            outcome.kind = NetworkDual::Kind::NotPlanar;
            outcome.obstruction = std::move(dual.obstruction);
            SortByLine(outcome.obstruction);
            break;
        case PlanarDual::Kind::Dual:
            // Bridges still comes with a table and edges; they just leave out the bridges' loops.
            outcome.kind =
                dual.bridges.empty() ? NetworkDual::Kind::Dual : NetworkDual::Kind::Bridges;
            outcome.bridges = std::move(dual.bridges);
            SortByLine(outcome.bridges);
            outcome.dual = std::move(dual.table);
            outcome.edges = std::move(dual.edges);
            break;
    }
    return outcome;
}

std::vector<int> BridgeLinks(const NetworkDual& outcome) {
    std::vector<int> atLine;
    for (std::size_t k = 0; k < outcome.network.links.size(); ++k) {
        const auto line = static_cast<std::size_t>(outcome.network.links[k].line);
        if (atLine.size() <= line) atLine.resize(line + 1, -1);
        atLine[line] = static_cast<int>(k);
    }
    std::vector<int> bridges;
    for (const Link& bridge : outcome.bridges)
        bridges.push_back(atLine[static_cast<std::size_t>(bridge.line)]);
    return bridges;
}
