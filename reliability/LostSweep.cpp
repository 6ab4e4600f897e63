#include "LostSweep.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "SourceMove.h"

using namespace source_move;

namespace {

// The pieces of a state apart from the source's, ranked by their canonical numbers: where a
// piece's bit stands in the sets T a state's polynomials are indexed by.
struct Apart {
    std::int8_t pieces = 0;              // all of the state's pieces, the source's too
    std::int8_t count = 0;               // those apart from it
    std::int8_t bit[2 * MaxWidth] = {};  // by piece: its place among them, -1 for the source's
};

Apart ApartOf(Key key, int size) {
    const Groups groups = Groups::OfMarked(key & ~Closed, size);
    Apart apart;
    apart.pieces = groups.Count();
    for (int piece = 0; piece < apart.pieces; ++piece)
        apart.bit[piece] = groups.Marked(piece) ? -1 : apart.count++;
    return apart;
}

// The states' figures bound by the non-crossing partitions of the widest frontier, each with its
// 2^pieces sets (Narayana's numbers count the partitions by their pieces).
double BoundBytes(int width, std::size_t coefficients) {
    double sets = 0, narayana = 1;  // N(width, k) for k = 1
    for (int k = 1; k <= width; ++k) {
        sets += narayana * std::ldexp(1.0, k);
        narayana *= static_cast<double>(width - k) * (width - k + 1) / (k * (k + 1.0));
    }
    return 1.5 * sets * static_cast<double>(coefficients * sizeof(double));
}

}  // namespace

int LostCap(long double expectedLost, int others) {
    if (others <= LostWholeUpTo) return std::max(1, others);
    const double spread = std::sqrt(std::max(0.0, static_cast<double>(expectedLost)));
    const double room = std::ceil(2 * static_cast<double>(expectedLost) + 10 * spread + 10);
    return std::max(1, static_cast<int>(std::min<double>(others, std::max(24.0, room))));
}

LostDistribution LostSweep(const SweepGraph& links, const SweepPlan& plan,
                           std::span<const long double> linkP, int source, int cap,
                           std::size_t budget, const SweepControls& controls) {
    const std::size_t steps = plan.order.size();
    if (plan.width <= MaxMarkedWidth &&
        BoundBytes(plan.width, static_cast<std::size_t>(cap) + 1) > 3 * static_cast<double>(budget))
        throw SweepTooLarge(plan.width, BoundBytes(plan.width, static_cast<std::size_t>(cap) + 1),
                            budget);
    const SourceDiagram diagram =
        BuildSourceDiagram(links, plan, source, budget, 0, Offset(controls, 0, 2 * steps));
    return LostSweep(diagram, linkP, cap, budget, Offset(controls, steps, 2 * steps));
}

LostDistribution LostSweep(const SourceDiagram& diagram, std::span<const long double> linkP,
                           int cap, std::size_t budget, const SweepControls& controls) {
    const auto n = static_cast<std::size_t>(diagram.vertices);
    const int others = diagram.vertices - 1;
    const int source = diagram.source;
    LostDistribution lost;
    lost.cap = std::clamp(cap, 1, std::max(others, 1));
    const int top = lost.cap;  // the last coefficient: top or more lost
    const std::size_t width = static_cast<std::size_t>(top) + 1;
    lost.exactly.assign(width, 0);
    int alone = 0;  // the other nodes on no link: lost whatever the links do
    for (std::size_t v = 0; v < n; ++v)
        alone += !diagram.onLink[v] && static_cast<int>(v) != source;
    if (!diagram.onLink[static_cast<std::size_t>(source)]) {
        lost.exactly[static_cast<std::size_t>(std::min(others, top))] = 1;
        return lost;
    }

    SweepClock clock(controls);
    const std::size_t steps = diagram.at.size();
    std::vector<std::size_t> offsets = {0, width}, nextOffsets;
    std::vector<Apart> apart = {ApartOf(0, 0)}, nextApart;
    std::vector<double> values(width, 0), nextValues;
    values[static_cast<std::size_t>(std::min(alone, top))] = 1;
    // By set of a successor's pieces apart: the set of this state's it draws on, and by how many
    // nodes it moves.
    std::vector<std::size_t> from(std::size_t{1} << MaxMarkedWidth);
    std::vector<int> shift(from.size());
    for (std::size_t s = 0; s < steps; ++s) {
        clock.Check(s, steps);
        const Frontier::Step& at = diagram.at[s];
        const SourceDiagram::Level& here = diagram.levels[s];
        const SourceDiagram::Level& there = diagram.levels[s + 1];
        const int after = at.size - static_cast<int>(at.leaving.size());
        const double p = static_cast<double>(linkP[static_cast<std::size_t>(diagram.order[s])]);
        // The successors' places, by their pieces apart, and the two levels' figures for the
        // budget.
        nextOffsets.assign(there.keys.size() + 1, 0);
        nextApart.resize(there.keys.size());
        for (std::size_t j = 0; j < there.keys.size(); ++j) {
            nextApart[j] = ApartOf(there.keys[j], after);
            nextOffsets[j + 1] = nextOffsets[j] + (width << nextApart[j].count);
        }
        const double bytes =
            diagram.bytes +
            static_cast<double>((values.size() + nextOffsets.back()) * sizeof(double));
        if (bytes > static_cast<double>(budget))
            throw SweepTooLarge::Passed(MaxMarkedWidth, bytes, budget, s, steps);
        nextValues.assign(nextOffsets.back(), 0);
        for (std::size_t i = 0; i < here.keys.size(); ++i) {
            const Apart& was = apart[i];
            Groups entered = Groups::OfMarked(here.keys[i] & ~Closed, at.before);
            entered.Append(static_cast<int>(at.entering.size()));
            const double* value = values.data() + offsets[i];
            for (const bool works : {false, true}) {
                const std::int8_t* goesTo = diagram.To(s, i, works);
                const auto next = static_cast<std::size_t>(here.next[2 * i + works]);
                const Apart& is = nextApart[next];
                // Each set of the successor's pieces apart draws on the set of this state's
                // pieces whose nodes it counts: those that go on into it, and those that close
                // apart here, whose nodes are lost whatever comes. The nodes leaving now count
                // with their pieces, or at once where theirs closes apart.
                std::size_t base = 0, into[2 * MaxWidth] = {};
                int baseShift = 0, leaveShift[2 * MaxWidth] = {};
                for (int piece = 0; piece < was.pieces; ++piece) {
                    if (was.bit[piece] < 0) continue;
                    const int goes = goesTo[piece];
                    if (goes == ClosedApart)
                        base |= std::size_t{1} << was.bit[piece];
                    else if (goes >= 0 && is.bit[goes] >= 0)
                        into[is.bit[goes]] |= std::size_t{1} << was.bit[piece];
                }
                for (const int q : at.leaving) {
                    const int goes = goesTo[entered.of[q]];
                    if (goes == ClosedApart)
                        ++baseShift;
                    else if (goes >= 0 && is.bit[goes] >= 0)
                        ++leaveShift[is.bit[goes]];
                }
                const std::size_t sets = std::size_t{1} << is.count;
                from[0] = base, shift[0] = baseShift;
                for (std::size_t set = 1; set < sets; ++set) {
                    const int low = std::countr_zero(set);
                    from[set] = from[set & (set - 1)] | into[low];
                    shift[set] = shift[set & (set - 1)] + leaveShift[low];
                }
                const double chance = works ? 1 - p : p;
                double* to = nextValues.data() + nextOffsets[next];
                for (std::size_t set = 0; set < sets; ++set) {
                    const double* in = value + from[set] * width;
                    double* out = to + set * width;
                    // Moved up by the nodes it now counts; whatever passes the cap stays there.
                    const std::size_t by =
                        std::min<std::size_t>(static_cast<std::size_t>(shift[set]), top);
                    const std::size_t kept = width - by;
                    for (std::size_t k = 0; k + 1 < kept; ++k) out[k + by] += chance * in[k];
                    double over = 0;
                    for (std::size_t k = kept - 1; k < width; ++k) over += in[k];
                    out[top] += chance * over;
                }
            }
        }
        values.swap(nextValues), offsets.swap(nextOffsets), apart.swap(nextApart);
    }
    // Every piece has closed: the one set left of each final state holds its lost count.
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i)
        for (std::size_t k = 0; k < width; ++k) lost.exactly[k] += values[offsets[i] + k];
    return lost;
}
