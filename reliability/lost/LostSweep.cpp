#include "LostSweep.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

#include "SourceMove.h"
#include "SweepTeam.h"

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

// A level's coefficients, left as they are when it grows (each pass sets them before it adds),
// and grown by half again at least: the levels grow a little at a time, and fresh memory costs
// its pages' faults each time.
struct Coefficients {
    std::unique_ptr<double[]> data;
    std::size_t size = 0, capacity = 0;
    void Resize(std::size_t count) {
        if (count > capacity) {
            capacity = std::max(count, capacity + capacity / 2);
            data.reset(new double[capacity]);
        }
        size = count;
    }
};

// What one step moves between two levels: the states' pieces apart, their coefficients and where
// each state's begin, before and after.
struct StepMove {
    const SourceDiagram& diagram;
    std::size_t s;
    const std::vector<Apart>& apart;
    const std::vector<Apart>& nextApart;
    const double* values;
    const std::vector<std::size_t>& offsets;
    double* nextValues;
    const std::vector<std::size_t>& nextOffsets;
    double p;
    std::size_t inWidth, outWidth, top;
    std::span<const int> units;  // by node, each 1 where empty

    // State i's move (its link working or failing) added to its successor's polynomials. `from`
    // and `shift` (a thread's own, 2^MaxMarkedWidth each) are by set of the successor's pieces
    // apart: the set of this state's it draws on, and by how many nodes it moves.
    void Add(std::size_t i, bool works, std::size_t* from, int* shift) const {
        const Frontier::Step& at = diagram.at[s];
        const SourceDiagram::Level& here = diagram.levels[s];
        const Apart& was = apart[i];
        Groups entered = Groups::OfMarked(here.keys[i] & ~Closed, at.before);
        entered.Append(static_cast<int>(at.entering.size()));
        const std::int8_t* goesTo = diagram.To(s, i, works);
        const auto next = static_cast<std::size_t>(here.next[2 * i + works]);
        const Apart& is = nextApart[next];
        // Each set of the successor's pieces apart draws on the set of this state's pieces whose
        // nodes it counts: those that go on into it, and those that close apart here, whose
        // nodes are lost whatever comes. The nodes leaving now count with their pieces, or at
        // once where theirs closes apart.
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
        for (std::size_t k = 0; k < at.leaving.size(); ++k) {
            const int goes = goesTo[entered.of[at.leaving[k]]];
            const int unit =
                units.empty() ? 1 : units[static_cast<std::size_t>(diagram.leavingNodes[s][k])];
            if (goes == ClosedApart)
                baseShift += unit;
            else if (goes >= 0 && is.bit[goes] >= 0)
                leaveShift[is.bit[goes]] += unit;
        }
        const std::size_t sets = std::size_t{1} << is.count;
        const double chance = works ? 1 - p : p;
        const double* value = values + offsets[i];
        double* to = nextValues + nextOffsets[next];
        from[0] = base, shift[0] = baseShift;
        for (std::size_t set = 1; set < sets; ++set) {
            const int low = std::countr_zero(set);
            from[set] = from[set & (set - 1)] | into[low];
            shift[set] = shift[set & (set - 1)] + leaveShift[low];
        }
        for (std::size_t set = 0; set < sets; ++set) {
            const double* in = value + from[set] * inWidth;
            double* out = to + set * outWidth;
            // Moved up by the nodes it now counts; whatever reaches the cap stays there (then
            // the level reaches it too: the shift is at most the nodes leaving).
            const auto by = static_cast<std::size_t>(shift[set]);
            const std::size_t below = by >= top ? 0 : std::min(inWidth, top - by);
            for (std::size_t k = 0; k < below; ++k) out[k + by] += chance * in[k];
            if (below == inWidth) continue;
            double over = 0;
            for (std::size_t k = below; k < inWidth; ++k) over += in[k];
            out[top] += chance * over;
        }
    }
};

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
                           int cap, std::size_t budget, const SweepControls& controls,
                           std::span<const int> units) {
    const auto n = static_cast<std::size_t>(diagram.vertices);
    const int source = diagram.source;
    auto unit = [&](std::size_t v) { return units.empty() ? 1 : units[v]; };
    int others = 0;  // the other nodes' units in all
    int alone = 0;   // those of the nodes on no link: lost whatever the links do
    for (std::size_t v = 0; v < n; ++v)
        if (static_cast<int>(v) != source)
            others += unit(v), alone += diagram.onLink[v] ? 0 : unit(v);
    LostDistribution lost;
    lost.cap = std::clamp(cap, 1, std::max(others, 1));
    const auto top = static_cast<std::size_t>(lost.cap);  // the last coefficient: top or more
    lost.exactly.assign(top + 1, 0);
    if (!diagram.onLink[static_cast<std::size_t>(source)]) {
        lost.exactly[std::min(static_cast<std::size_t>(others), top)] = 1;
        return lost;
    }

    SweepClock clock(controls);
    SweepTeam team(controls.threads);
    const std::size_t steps = diagram.at.size();
    // No more nodes can be lost so far than have left the frontier: a level's polynomials hold
    // that many coefficients and no more (up to the cap), which halves the sweep's work and
    // memory where the cap is far above the count lost early on.
    std::size_t reach = std::min(static_cast<std::size_t>(alone), top);
    std::vector<std::size_t> offsets = {0, reach + 1}, nextOffsets;
    std::vector<Apart> apart = {ApartOf(0, 0)}, nextApart;
    Coefficients values, nextValues;
    values.Resize(reach + 1);
    std::fill_n(values.data.get(), reach + 1, 0.0);
    values.data[reach] = 1;
    std::vector<std::size_t> incoming, filled;  // by successor: where its moves in begin
    std::vector<std::int32_t> moves;            // 2 * state + works, by successor
    std::vector<std::vector<std::size_t>> from(static_cast<std::size_t>(team.Ready()));
    std::vector<std::vector<int>> shift(from.size());  // each thread's, for StepMove::Add
    for (std::size_t t = 0; t < from.size(); ++t)
        from[t].resize(std::size_t{1} << MaxMarkedWidth), shift[t].resize(from[t].size());
    for (std::size_t s = 0; s < steps; ++s) {
        clock.Check(s, steps);
        const Frontier::Step& at = diagram.at[s];
        const SourceDiagram::Level& here = diagram.levels[s];
        const SourceDiagram::Level& there = diagram.levels[s + 1];
        const int after = at.size - static_cast<int>(at.leaving.size());
        const double p = static_cast<double>(linkP[static_cast<std::size_t>(diagram.order[s])]);
        const std::size_t inWidth = reach + 1;
        std::size_t leavingUnits = 0;
        for (const int v : diagram.leavingNodes[s])
            leavingUnits += unit(static_cast<std::size_t>(v));
        reach = std::min(top, reach + leavingUnits);
        const std::size_t outWidth = reach + 1;
        // The successors' places, by their pieces apart, and the two levels' figures for the
        // budget.
        nextOffsets.assign(there.keys.size() + 1, 0);
        nextApart.resize(there.keys.size());
        for (std::size_t j = 0; j < there.keys.size(); ++j) {
            nextApart[j] = ApartOf(there.keys[j], after);
            nextOffsets[j + 1] = nextOffsets[j] + (outWidth << nextApart[j].count);
        }
        const double bytes =
            diagram.bytes +
            static_cast<double>((values.size + nextOffsets.back()) * sizeof(double));
        if (bytes > static_cast<double>(budget))
            throw SweepTooLarge::Passed(diagram.Width(), bytes, budget, s, steps);
        nextValues.Resize(nextOffsets.back());
        // Each successor's moves in, so that threads can share the successors out, each its own
        // run of them of about equal size, and none writes where another does.
        incoming.assign(there.keys.size() + 1, 0);
        for (const std::int32_t next : here.next) ++incoming[static_cast<std::size_t>(next) + 1];
        for (std::size_t j = 0; j < there.keys.size(); ++j) incoming[j + 1] += incoming[j];
        moves.resize(here.next.size());
        filled.assign(incoming.begin(), incoming.end() - 1);
        for (std::size_t m = 0; m < here.next.size(); ++m)
            moves[filled[static_cast<std::size_t>(here.next[m])]++] = static_cast<std::int32_t>(m);
        const StepMove move{diagram,
                            s,
                            apart,
                            nextApart,
                            values.data.get(),
                            offsets,
                            nextValues.data.get(),
                            nextOffsets,
                            p,
                            inWidth,
                            outWidth,
                            top,
                            units};
        const int threads = nextOffsets.back() >= LostSharedFrom ? team.Ready() : 1;
        team.Run(threads, [&](int t) {
            const std::size_t total = nextOffsets.back();
            const auto first = static_cast<std::size_t>(
                std::lower_bound(nextOffsets.begin(), nextOffsets.end() - 1, total * t / threads) -
                nextOffsets.begin());
            const auto last = static_cast<std::size_t>(std::lower_bound(nextOffsets.begin(),
                                                                        nextOffsets.end() - 1,
                                                                        total * (t + 1) / threads) -
                                                       nextOffsets.begin());
            const std::size_t end = t + 1 == threads ? there.keys.size() : last;
            std::fill(nextValues.data.get() + nextOffsets[first],
                      nextValues.data.get() + nextOffsets[end], 0.0);
            for (std::size_t j = first; j < end; ++j)
                for (std::size_t m = incoming[j]; m < incoming[j + 1]; ++m)
                    move.Add(static_cast<std::size_t>(moves[m]) / 2, moves[m] % 2 == 1,
                             from[static_cast<std::size_t>(t)].data(),
                             shift[static_cast<std::size_t>(t)].data());
        });
        std::swap(values, nextValues), offsets.swap(nextOffsets), apart.swap(nextApart);
    }
    // Every piece has closed: the one set left of each final state holds its lost count.
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i)
        for (std::size_t k = 0; k <= reach; ++k) lost.exactly[k] += values.data[offsets[i] + k];
    return lost;
}
