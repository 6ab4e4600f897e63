/*
 * Turns listed cuts into a mark for each link or drawn line. Mark walks the dual's cycles of one
 * length and raises the marks of the links on them. NetworkWeakness uses it only without terminals
 * and where the network is planar, and otherwise marks from cuts listed on the network's own
 * links. DualWeakness spreads a matrix's bundles into single links, marks those and folds the
 * marks back onto the lines.
 */
#include "WeakLinks.h"

#include <algorithm>

#include "Cuts.h"
#include "LinkReduction.h"
#include "MinimumCuts.h"
#include "TerminalCuts.h"

namespace {

// Enough cycles to colour any network a person looks at; beyond, the colours would not be read.
constexpr long long MaxVisitedCycles = 2'000'000;

void Mark(int vertices, const std::vector<DualEdge>& edges, int length, Weakness weakness,
          std::vector<Weakness>& marks) {
    long long visited = 0;
    VisitShortestCycles(vertices, edges, length, [&](const std::vector<int>& links) {
        for (const int link : links) {
            Weakness& mark = marks[static_cast<std::size_t>(link)];
            // Marks only rise (None < Next < Minimum), so the later walk for d + 1 leaves a
            // Minimum link as it is.
            mark = std::max(mark, weakness);
        }
        // Counted anew on each call; at the limit the walk ends and the marks made so far stand.
        return ++visited < MaxVisitedCycles;
    });
}

}  // namespace

std::vector<Weakness> NetworkWeakness(const NetworkDual& outcome, int d,
                                      const std::vector<char>& terminals) {
    std::vector<Weakness> marks(outcome.network.links.size(), Weakness::None);
    if (d < 1) return marks;
    if (!terminals.empty()) {  // the network's own weak links are not theirs
        // The flows find these cuts' size themselves: d counts here only through the test above.
        VisitTerminalCuts(LinksGraph(outcome.network), terminals, MaxVisitedCycles,
                          [&](const std::vector<int>& cut) {
                              for (const int link : cut)
                                  marks[static_cast<std::size_t>(link)] = Weakness::Minimum;
                              return true;
                          });
        return marks;
    }
    if (outcome.kind == NetworkDual::Kind::NotPlanar) {  // no dual: its minimum cuts alone
        long long visited = 0;
        VisitMinimumCutsOfLinks(LinksGraph(outcome.network), d, [&](const std::vector<int>& cut) {
            for (const int link : cut) marks[static_cast<std::size_t>(link)] = Weakness::Minimum;
            return ++visited < MaxVisitedCycles;
        });
        return marks;
    }
    const std::vector<DualEdge>& edges = outcome.edges;
    const int vertices = outcome.dual ? outcome.dual->Order() : 0;
    if (d == 1) {
        for (const int bridge : BridgeLinks(outcome))
            marks[static_cast<std::size_t>(bridge)] = Weakness::Minimum;
    } else {
        Mark(vertices, edges, d, Weakness::Minimum, marks);
    }
    Mark(vertices, edges, d + 1, Weakness::Next, marks);
    return marks;
}

std::vector<DualLine> DualWeakness(const DualTable& table, int d) {
    std::vector<DualLine> lines;
    std::vector<DualEdge> edges;
    std::vector<int> lineOf;  // by spread link
    std::int64_t links = 0;
    for (int i = 1; i <= table.Order(); ++i)
        for (std::size_t cell = table.RowBegin(i); cell < table.RowEnd(i); ++cell)
            if (table.Col(cell) > i && table.Value(cell) > 0) {
                // Only cells right of the diagonal count, so a pair gives one line; the table
                // numbers from 1, faces from 0.
                lines.push_back({i - 1, table.Col(cell) - 1, table.Value(cell), Weakness::None});
                links += table.Value(cell);
            }
    // Tested before the bundles are spread, so a huge count never fills `edges`; the lines go back
    // all None.
    if (d < 2 || links > MaxListedLinks) return lines;
    for (std::size_t k = 0; k < lines.size(); ++k)
        for (std::int32_t c = 0; c < lines[k].count; ++c) {
            // A link's number is its place in lineOf: bundles of 2 and 1 give lineOf {0, 0, 1}.
            edges.push_back({lines[k].a, lines[k].b, static_cast<int>(lineOf.size())});
            lineOf.push_back(static_cast<int>(k));
        }
    std::vector<Weakness> marks(lineOf.size(), Weakness::None);
    Mark(table.Order(), edges, d, Weakness::Minimum, marks);
    Mark(table.Order(), edges, d + 1, Weakness::Next, marks);
    for (std::size_t link = 0; link < marks.size(); ++link) {
        Weakness& weakness = lines[static_cast<std::size_t>(lineOf[link])].weakness;
        weakness = std::max(weakness, marks[link]);
    }
    return lines;
}
