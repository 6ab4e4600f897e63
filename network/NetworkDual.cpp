#include "NetworkDual.h"

#include <algorithm>

#include "PlanarDual.h"

namespace {

void SortByLine(std::vector<Link>& links) {
    std::sort(links.begin(), links.end(),
              [](const Link& a, const Link& b) { return a.line < b.line; });
}

}  // namespace

NetworkDual NetworkToDual(std::string_view text) {
    NetworkDual outcome;
    outcome.network = ReadNetwork(text);
    if (outcome.network.names.empty()) {
        outcome.kind = NetworkDual::Kind::NoLinks;
        return outcome;
    }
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
            outcome.kind =
                dual.bridges.empty() ? NetworkDual::Kind::Dual : NetworkDual::Kind::Bridges;
            outcome.bridges = std::move(dual.bridges);
            SortByLine(outcome.bridges);
            outcome.dual = std::move(dual.table);
            break;
    }
    return outcome;
}
