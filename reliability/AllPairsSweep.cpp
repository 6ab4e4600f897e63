/*
 * Finds, for every two nodes, the chance that link failures part them, from one diagram of
 * frontier states shared by all sources. A pass down gives each state's chance, a pass up gives
 * the chance that two of its pieces end apart, and then one pass for each linked node follows the
 * piece that holds it. The source passes read both tables, so these must be complete first, and
 * write only their own row of found, which lets them run on several threads. The matrix is filled
 * last from those rows.
 */
#include "AllPairsSweep.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "SourceDiagram.h"
#include "SourceMove.h"
#include "SweepTeam.h"

using namespace source_move;

namespace {

// The two pieces a < b of `pieces`, as one index.
inline std::size_t PairAt(int a, int b) {
    // Pairs are counted by rising b: (0,1) is 0, (0,2) is 1, (1,2) is 2, (0,3) is 3, so k pieces
    // fill exactly k(k - 1)/2 places. With a > b two pairs would share a place, hence the min and
    // max where pieces have been renumbered.
    return static_cast<std::size_t>(b * (b - 1) / 2 + a);
}

struct Decoded {
    Groups entered;            // the state's pieces, then the entering nodes' own
    int pieces = 0;            // the state's own
    int linkA = 0, linkB = 0;  // the step's link's two ends' pieces
};

Decoded Decode(Key key, const Frontier::Step& at) {
    Decoded decoded;
    decoded.entered = Groups::Of(key, at.before);
    // Counted before Append, so that numbers below pieces belong to the stored state and the rest
    // to nodes entering now.
    decoded.pieces = decoded.entered.Count();
    decoded.entered.Append(static_cast<int>(at.entering.size()));
    decoded.linkA = decoded.entered.of[at.a], decoded.linkB = decoded.entered.of[at.b];
    return decoded;
}

// Whether pieces x and y (before the step) are one after it: the same, or joined by its link.
inline bool Joined(const Decoded& d, bool works, int x, int y) {
    return x == y || (works && ((x == d.linkA && y == d.linkB) || (x == d.linkB && y == d.linkA)));
}

}  // namespace

std::vector<std::vector<long double>> AllPairsSweep(const SweepGraph& links, const SweepPlan& plan,
                                                    std::span<const long double> linkP,
                                                    std::size_t budget,
                                                    const SweepControls& controls) {
    const auto n = static_cast<std::size_t>(links.vertices);
    const std::size_t steps = plan.order.size();
    // A state keeps its chance and where its pairs' chances start (the pairs counted below).
    const double perState = sizeof(double) + sizeof(std::size_t);
    SweepControls quiet = controls;
    // Progress is counted in sources further down, so the building of the diagram must not report
    // to the same callback.
    quiet.progress = nullptr;
    const SourceDiagram diagram = BuildSourceDiagram(links, plan, -1, budget, perState, quiet);
    const auto& at = diagram.at;
    const auto& levels = diagram.levels;
    SweepClock clock(controls);

    // Down: each state's chance.
    std::vector<std::vector<double>> chance(steps + 1);
    chance[0] = {1};
    for (std::size_t s = 0; s < steps; ++s) {
        clock.Check();
        chance[s + 1].assign(levels[s + 1].keys.size(), 0);
        const double p = static_cast<double>(linkP[static_cast<std::size_t>(diagram.order[s])]);
        // Entry 2i of next is the successor when the link fails, 2i + 1 when it works. States can
        // share a successor, so chances add up: with p = 0.1, a state of chance 0.5 sends 0.05 one
        // way and 0.45 the other.
        for (std::size_t i = 0; i < levels[s].keys.size(); ++i)
            for (const bool works : {false, true})
                chance[s + 1][static_cast<std::size_t>(levels[s].next[2 * i + works])] +=
                    chance[s][i] * (works ? 1 - p : p);
    }

    // Up: for each state, each two of its pieces' chance of ending apart (all sums of positive
    // terms, so a tiny chance keeps its digits).
    std::vector<std::vector<std::size_t>> pairsAt(steps + 1);  // by level: where a state's start
    std::vector<std::vector<double>> apart(steps + 1);
    double bytes = diagram.bytes;
    for (std::size_t s = 0; s <= steps; ++s) {
        const int size = s < steps ? at[s].before : 0;
        pairsAt[s].assign(levels[s].keys.size() + 1, 0);
        for (std::size_t i = 0; i < levels[s].keys.size(); ++i) {
            const auto pieces =
                static_cast<std::size_t>(Groups::Of(levels[s].keys[i], size).Count());
            // A running total: state i owns the places from pairsAt[s][i] up to pairsAt[s][i + 1].
            // Zero pieces give zero pairs, as the wrapped factor is multiplied by 0.
            pairsAt[s][i + 1] = pairsAt[s][i] + pieces * (pieces - 1) / 2;
        }
        bytes += static_cast<double>(pairsAt[s].back() * sizeof(double));
        if (bytes > static_cast<double>(budget))
            throw SweepTooLarge::Passed(plan.width, bytes, budget, s, steps);
        apart[s].assign(pairsAt[s].back(), 0);
    }
    // Backwards, since a state's figures are made from those of its successors at level s + 1; the
    // last level has an empty frontier and so no pairs.
    for (std::size_t s = steps; s-- > 0;) {
        clock.Check();
        const double p = static_cast<double>(linkP[static_cast<std::size_t>(diagram.order[s])]);
        for (std::size_t i = 0; i < levels[s].keys.size(); ++i) {
            const Decoded d = Decode(levels[s].keys[i], at[s]);
            for (const bool works : {false, true}) {
                const std::int8_t* to = diagram.To(s, i, works);
                const auto next = static_cast<std::size_t>(levels[s].next[2 * i + works]);
                const double odds = works ? 1 - p : p;
                for (int b = 1; b < d.pieces; ++b)
                    for (int a = 0; a < b; ++a) {
                        if (Joined(d, works, a, b)) continue;
                        // A negative entry means the piece closes at this step; as the two have
                        // not joined, they are then apart for certain. Otherwise the successor's
                        // numbering may put them the other way round.
                        const int ga = to[a], gb = to[b];
                        const double parted =
                            ga < 0 || gb < 0
                                ? 1
                                : apart[s + 1][pairsAt[s + 1][next] +
                                               PairAt(std::min(ga, gb), std::max(ga, gb))];
                        apart[s][pairsAt[s][i] + PairAt(a, b)] += odds * parted;
                    }
            }
        }
    }

    // Where each node enters.
    std::vector<std::size_t> enters(n, steps);
    for (std::size_t s = 0; s < steps; ++s)
        for (const int v : at[s].entering) enters[static_cast<std::size_t>(v)] = s;
    std::vector<std::vector<long double>> U(n, std::vector<long double>(n, 1));
    std::vector<std::vector<double>> found(n);  // by source u: by v, read in u's pass

    // A pass down from u: mass by state and u's piece (before the step), and what has closed.
    auto pass = [&](std::size_t u, std::vector<double>& mass, std::vector<double>& nextMass) {
        std::vector<double>& row = found[u];
        row.assign(n, 1);
        double closed = 0;  // the chance u's piece has closed: apart from all still to leave
        const std::size_t first = enters[u];
        for (std::size_t s = first; s < steps; ++s) {
            const Frontier::Step& step = at[s];
            const auto size = static_cast<std::size_t>(step.size);
            const std::size_t states = levels[s].keys.size();
            const double p = static_cast<double>(linkP[static_cast<std::size_t>(diagram.order[s])]);
            // What closed in earlier steps counts in full for v, which was still to leave and so
            // is outside that piece. This has to be set before the loop below adds this step's
            // share to the same entry.
            for (const int v : diagram.leavingNodes[s])
                if (static_cast<std::size_t>(v) != u) row[static_cast<std::size_t>(v)] = closed;
            nextMass.assign(levels[s + 1].keys.size() * MaxMarkedWidth, 0);
            int enteringAt = -1;  // u's position where it enters at this step
            if (s == first)
                for (std::size_t k = 0; k < step.entering.size(); ++k)
                    if (static_cast<std::size_t>(step.entering[k]) == u)
                        enteringAt = step.before + static_cast<int>(k);
            for (std::size_t i = 0; i < states; ++i) {
                const Decoded d = Decode(levels[s].keys[i], at[s]);
                for (int piece = 0; piece < static_cast<int>(size); ++piece) {
                    double m;
                    // At its first step u is alone in its new piece in every state, so the state's
                    // whole chance starts there; later steps read mass instead.
                    if (enteringAt >= 0) {
                        if (piece != d.entered.of[enteringAt]) continue;
                        m = chance[s][i];
                    } else {
                        if (piece >= d.pieces) break;
                        m = mass[i * MaxMarkedWidth + static_cast<std::size_t>(piece)];
                    }
                    if (m == 0) continue;
                    for (const bool works : {false, true}) {
                        const std::int8_t* to = diagram.To(s, i, works);
                        const auto next = static_cast<std::size_t>(levels[s].next[2 * i + works]);
                        const double w = m * (works ? 1 - p : p);
                        const int goes = to[piece];
                        // A node leaving now is settled here; where both pieces stay open, apart
                        // supplies the chance that they part further down. On a path a-b-c with p
                        // = 0.1 for each link, the pass from a has 0.1 closed after the first
                        // link, and c gets that 0.1 plus 0.9 * 0.1, or 0.19.
                        for (std::size_t k = 0; k < step.leaving.size(); ++k) {
                            const auto v = static_cast<std::size_t>(diagram.leavingNodes[s][k]);
                            if (v == u) continue;
                            const int theirs = d.entered.of[step.leaving[k]];
                            if (Joined(d, works, piece, theirs)) continue;
                            const int gv = to[theirs];
                            row[v] += goes < 0 || gv < 0
                                          ? w
                                          : w * apart[s + 1][pairsAt[s + 1][next] +
                                                             PairAt(std::min(goes, gv),
                                                                    std::max(goes, gv))];
                        }
                        // The mass follows the piece, not u itself, which may leave the frontier
                        // before its piece closes.
                        if (goes < 0)
                            closed += w;
                        else
                            nextMass[next * MaxMarkedWidth + static_cast<std::size_t>(goes)] += w;
                    }
                }
            }
            mass.swap(nextMass);
        }
    };

    SweepTeam team(controls.threads);
    std::atomic<std::size_t> nextSource = 0, done = 0;
    std::atomic<bool> failed = false;
    team.Run([&](int thread) {
        std::vector<double> mass, nextMass;
        // The shared counter hands each source to one thread, so no two write the same row; the
        // buffers above are each thread's own.
        for (std::size_t u; (u = nextSource++) < n && !failed;) {
            if (controls.stop && controls.stop->load(std::memory_order_relaxed)) {
                failed = true;
                break;
            }
            if (diagram.onLink[u]) pass(u, mass, nextMass);
            ++done;
            if (thread == 0 && controls.progress) controls.progress(done, n);
        }
    });
    // A worker that sees the stop leaves the remaining sources without a row, so this check stands
    // before found is read.
    clock.Check();
    for (std::size_t u = 0; u < n; ++u) {
        U[u][u] = 0;
        for (std::size_t v = u + 1; v < n; ++v) {
            if (!diagram.onLink[u] || !diagram.onLink[v]) continue;  // parted from all
            // Read in the pass of the one that enters first, where the other leaves after.
            const bool fromU = enters[u] <= enters[v];
            const double parted = fromU ? found[u][v] : found[v][u];
            U[u][v] = U[v][u] = std::min(1.0, parted);
        }
    }
    return U;
}
