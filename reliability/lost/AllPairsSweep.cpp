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
    return static_cast<std::size_t>(b * (b - 1) / 2 + a);
}

// What both passes read of a state, decoded once: its pieces, its link's two ends' pieces, and
// the leaving nodes' pieces, a byte each (at most 2 * MaxWidth of them).
inline std::size_t ShapeStride(const Frontier::Step& at) {
    return 3 + at.leaving.size();
}

void DecodeShape(Key key, const Frontier::Step& at, std::uint8_t* own) {
    Groups entered = Groups::Of(key, at.before);
    own[0] = static_cast<std::uint8_t>(entered.Count());
    entered.Append(static_cast<int>(at.entering.size()));
    own[1] = entered.of[at.a], own[2] = entered.of[at.b];
    for (std::size_t k = 0; k < at.leaving.size(); ++k) own[3 + k] = entered.of[at.leaving[k]];
}

// Whether pieces x and y (before the step) are one after it: the same, or joined by its link
// where it `joins` (it works, and no group of its has failed).
inline bool Joined(const std::uint8_t* own, bool joins, int x, int y) {
    return x == y || (joins && ((x == own[1] && y == own[2]) || (x == own[2] && y == own[1])));
}

// Whether state i's link is down at its level whichever way it goes: a group of its failed.
inline bool Down(const SourceDiagram::Level& level, std::size_t i) {
    return !level.linkDown.empty() && level.linkDown[i];
}

}  // namespace

std::vector<std::vector<long double>> AllPairsSweep(const SweepGraph& links, const SweepPlan& plan,
                                                    std::span<const long double> linkP,
                                                    std::size_t budget,
                                                    const SweepControls& controls,
                                                    const std::vector<std::vector<int>>& groups) {
    const auto n = static_cast<std::size_t>(links.vertices);
    // A state keeps its chance and where its pairs' chances start (the pairs counted below).
    const double perState = sizeof(double) + sizeof(std::size_t);
    SweepControls quiet = controls;
    quiet.progress = nullptr;
    const SourceDiagram diagram =
        BuildSourceDiagram(links, plan, -1, budget, perState, quiet, groups);
    const std::size_t steps = diagram.order.size();  // the links' levels, and the groups
    const auto& at = diagram.at;
    const auto& levels = diagram.levels;
    SweepClock clock(controls);
    std::vector<std::vector<std::uint8_t>> shape(steps);  // by level, ShapeStride a state
    for (std::size_t s = 0; s < steps; ++s) {
        const std::size_t stride = ShapeStride(at[s]);
        shape[s].resize(levels[s].keys.size() * stride);
        for (std::size_t i = 0; i < levels[s].keys.size(); ++i)
            DecodeShape(levels[s].keys[i], at[s], shape[s].data() + i * stride);
    }

    // Down: each state's chance.
    std::vector<std::vector<double>> chance(steps + 1);
    chance[0] = {1};
    for (std::size_t s = 0; s < steps; ++s) {
        clock.Check();
        chance[s + 1].assign(levels[s + 1].keys.size(), 0);
        const double p = static_cast<double>(linkP[static_cast<std::size_t>(diagram.order[s])]);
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
        pairsAt[s].assign(levels[s].keys.size() + 1, 0);
        // The last states have no pieces left, and no pairs.
        for (std::size_t i = 0; s < steps && i < levels[s].keys.size(); ++i) {
            const std::size_t pieces = shape[s][i * ShapeStride(at[s])];
            pairsAt[s][i + 1] = pairsAt[s][i] + pieces * (pieces - 1) / 2;
        }
        bytes += static_cast<double>(pairsAt[s].back() * sizeof(double));
        if (bytes > static_cast<double>(budget))
            throw SweepTooLarge::Passed(plan.width, bytes, budget, s, steps);
        apart[s].assign(pairsAt[s].back(), 0);
    }
    for (std::size_t s = steps; s-- > 0;) {
        clock.Check();
        const double p = static_cast<double>(linkP[static_cast<std::size_t>(diagram.order[s])]);
        for (std::size_t i = 0; i < levels[s].keys.size(); ++i) {
            const std::uint8_t* own = shape[s].data() + i * ShapeStride(at[s]);
            for (const bool works : {false, true}) {
                const bool joins = works && !Down(levels[s], i);
                const std::int8_t* to = diagram.To(s, i, works);
                const auto next = static_cast<std::size_t>(levels[s].next[2 * i + works]);
                const double odds = works ? 1 - p : p;
                for (int b = 1; b < own[0]; ++b)
                    for (int a = 0; a < b; ++a) {
                        if (Joined(own, joins, a, b)) continue;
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
    std::vector<double> found(n * n, 1);  // by source u, by v: read in u's pass

    // The sources on a link in the order they enter, taken AllPairsBatch at a time: one pass
    // down carries a batch's masses side by side, so that a state's moves are looked up once for
    // all of them, and the innermost loops run over the batch.
    std::vector<std::size_t> sources;
    for (std::size_t u = 0; u < n; ++u)
        if (diagram.onLink[u]) sources.push_back(u);
    std::stable_sort(sources.begin(), sources.end(),
                     [&](std::size_t x, std::size_t y) { return enters[x] < enters[y]; });
    constexpr std::size_t B = AllPairsBatch;
    const std::size_t batches = (sources.size() + B - 1) / B;

    // Where each state's masses start: a batch's for each of its pieces.
    std::vector<std::vector<std::size_t>> massAt(steps + 1);
    for (std::size_t s = 0; s < steps; ++s) {
        massAt[s].assign(levels[s].keys.size() + 1, 0);
        for (std::size_t i = 0; i < levels[s].keys.size(); ++i)
            massAt[s][i + 1] = massAt[s][i] + shape[s][i * ShapeStride(at[s])] * B;
    }
    massAt[steps].assign(levels[steps].keys.size() + 1, 0);

    // A pass down from a batch: mass by state, piece (before the step) and source; what of each
    // has closed; and by node v, by source, the chance of being apart, as far as it is read.
    auto pass = [&](std::size_t batch, std::vector<double>& mass, std::vector<double>& nextMass,
                    std::vector<double>& rows) {
        const std::size_t begin = batch * B, count = std::min(B, sources.size() - begin);
        rows.assign(n * B, 1);
        double closed[B] = {};
        const std::size_t first = enters[sources[begin]];
        mass.assign(massAt[first].back(), 0);
        for (std::size_t s = first; s < steps; ++s) {
            const Frontier::Step& step = at[s];
            const std::size_t stride = ShapeStride(step);
            const std::size_t states = levels[s].keys.size();
            const double p = static_cast<double>(linkP[static_cast<std::size_t>(diagram.order[s])]);
            for (const int v : diagram.leavingNodes[s])
                for (std::size_t b = 0; b < B; ++b)
                    rows[static_cast<std::size_t>(v) * B + b] = closed[b];
            nextMass.assign(massAt[s + 1].back(), 0);
            // The batch's sources that enter here, each in its own new piece.
            std::size_t enteringSource[B], enteringPiece[B], entering = 0;
            for (std::size_t b = 0; b < count; ++b)
                if (enters[sources[begin + b]] == s)
                    for (std::size_t k = 0; k < step.entering.size(); ++k)
                        if (static_cast<std::size_t>(step.entering[k]) == sources[begin + b])
                            enteringSource[entering] = b, enteringPiece[entering++] = k;
            double m[MaxWidth * B];
            for (std::size_t i = 0; i < states; ++i) {
                const std::uint8_t* own = shape[s].data() + i * stride;
                const std::size_t pieces = own[0];
                const std::size_t all = entering > 0 ? pieces + step.entering.size() : pieces;
                std::copy_n(mass.data() + massAt[s][i], pieces * B, m);
                std::fill(m + pieces * B, m + all * B, 0.0);
                for (std::size_t e = 0; e < entering; ++e)
                    m[(pieces + enteringPiece[e]) * B + enteringSource[e]] += chance[s][i];
                for (std::size_t piece = 0; piece < all; ++piece) {
                    const double* here = m + piece * B;
                    bool any = false;
                    for (std::size_t b = 0; b < B; ++b) any = any || here[b] != 0;
                    if (!any) continue;
                    for (const bool works : {false, true}) {
                        const bool joins = works && !Down(levels[s], i);
                        const std::int8_t* to = diagram.To(s, i, works);
                        const auto next = static_cast<std::size_t>(levels[s].next[2 * i + works]);
                        const double odds = works ? 1 - p : p;
                        const int goes = to[piece];
                        for (std::size_t k = 0; k < step.leaving.size(); ++k) {
                            const int theirs = own[3 + k];
                            if (Joined(own, joins, static_cast<int>(piece), theirs)) continue;
                            const int gv = to[theirs];
                            const double parted =
                                odds * (goes < 0 || gv < 0
                                            ? 1
                                            : apart[s + 1][pairsAt[s + 1][next] +
                                                           PairAt(std::min(goes, gv),
                                                                  std::max(goes, gv))]);
                            double* row = rows.data() +
                                          static_cast<std::size_t>(diagram.leavingNodes[s][k]) * B;
                            for (std::size_t b = 0; b < B; ++b) row[b] += here[b] * parted;
                        }
                        if (goes < 0) {
                            for (std::size_t b = 0; b < B; ++b) closed[b] += here[b] * odds;
                        } else {
                            double* there = nextMass.data() + massAt[s + 1][next] +
                                            static_cast<std::size_t>(goes) * B;
                            for (std::size_t b = 0; b < B; ++b) there[b] += here[b] * odds;
                        }
                    }
                }
            }
            mass.swap(nextMass);
        }
        for (std::size_t b = 0; b < count; ++b)
            for (std::size_t v = 0; v < n; ++v) found[sources[begin + b] * n + v] = rows[v * B + b];
    };

    SweepTeam team(controls.threads);
    std::atomic<std::size_t> nextBatch = 0, done = 0;
    std::atomic<bool> failed = false;
    team.Run([&](int thread) {
        std::vector<double> mass, nextMass, rows;
        for (std::size_t batch; (batch = nextBatch++) < batches && !failed;) {
            if (controls.stop && controls.stop->load(std::memory_order_relaxed)) {
                failed = true;
                break;
            }
            pass(batch, mass, nextMass, rows);
            done += std::min(B, sources.size() - batch * B);
            if (thread == 0 && controls.progress) controls.progress(done, n);
        }
    });
    clock.Check();
    for (std::size_t u = 0; u < n; ++u) {
        U[u][u] = 0;
        for (std::size_t v = u + 1; v < n; ++v) {
            if (!diagram.onLink[u] || !diagram.onLink[v]) continue;  // parted from all
            // Read in the pass of the one that enters first, where the other leaves after.
            const bool fromU = enters[u] <= enters[v];
            const double parted = fromU ? found[u * n + v] : found[v * n + u];
            U[u][v] = U[v][u] = std::min(1.0, parted);
        }
    }
    return U;
}
