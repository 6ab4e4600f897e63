/*
 * Finds, for every node in one run, its chance of being cut off from the source, and the expected
 * weight that stays joined. One overload builds the diagram from a graph and a plan and hands it
 * to the other, which goes down the levels for the states' chances, then back up for their pieces'
 * fates. The pass up multiplies the two, so the chances of all levels are kept, while the pieces'
 * fates need only two levels at a time.
 */
#include "SourceSweep.h"

#include <algorithm>

#include "SourceMove.h"

using namespace source_move;

SourceMeasures SourceSweep(const SweepGraph& links, const SweepPlan& plan,
                           std::span<const long double> linkP, int source,
                           std::span<const double> weight, std::size_t budget,
                           const SweepControls& controls) {
    const std::size_t steps = plan.order.size();
    const SourceDiagram diagram = BuildSourceDiagram(
        links, plan, source, budget, SourceSweepStateBytes, Offset(controls, 0, 3 * steps));
    // The build and the two passes share one count of 3 * steps: the passes are shifted by `steps`
    // so that they follow on from the build.
    return SourceSweep(diagram, linkP, weight, budget, Offset(controls, steps, 3 * steps));
}

SourceMeasures SourceSweep(const SourceDiagram& diagram, std::span<const long double> linkP,
                           std::span<const double> weight, std::size_t budget,
                           const SweepControls& controls) {
    const auto n = static_cast<std::size_t>(diagram.vertices);
    const std::size_t steps = diagram.at.size();
    const int source = diagram.source;
    SweepClock clock(controls);
    const auto& at = diagram.at;
    const auto& levels = diagram.levels;

    // Down: every level's states' chances.
    std::vector<std::vector<long double>> chance(steps + 1);
    chance[0] = {1};
    std::size_t widest = 1;
    for (std::size_t s = 0; s < steps; ++s) {
        clock.Check(s, 2 * steps);
        chance[s + 1].assign(levels[s + 1].keys.size(), 0);
        widest = std::max(widest, levels[s + 1].keys.size());
        const long double p = linkP[static_cast<std::size_t>(diagram.order[s])];
        // Each state has two successors in `next`: slot 2 * i where the link fails, 2 * i + 1
        // where it works. Different states may lead to the same one, hence the sum.
        for (std::size_t i = 0; i < levels[s].keys.size(); ++i)
            for (const bool works : {false, true})
                chance[s + 1][static_cast<std::size_t>(levels[s].next[2 * i + works])] +=
                    chance[s][i] * (works ? 1 - p : p);
    }
    // The pass up's two levels of pieces' chances at the widest, with what the diagram holds.
    const double upBytes = static_cast<double>(2 * widest * MaxMarkedWidth * sizeof(long double));
    if (diagram.bytes + upBytes > static_cast<double>(budget))
        throw SweepTooLarge::Passed(diagram.Width(), diagram.bytes + upBytes, budget, steps, steps);

    // Up: each state's pieces' chances of ending apart from the source; each leaving node's
    // chance of being cut off, read as it leaves. Both are sums of positive terms, so a small
    // chance keeps its digits.
    std::vector<long double> apart(n, 0);
    std::vector<long double> upThere(levels[steps].keys.size() * MaxMarkedWidth, 0), upHere;
    for (std::size_t s = steps; s-- > 0;) {
        // s falls here, so 2 * steps - s carries the count on upward, from steps + 1 to 2 * steps.
        clock.Check(2 * steps - s, 2 * steps);
        const SourceDiagram::Level& here = levels[s];
        const long double p = linkP[static_cast<std::size_t>(diagram.order[s])];
        upHere.assign(here.keys.size() * MaxMarkedWidth, 0);
        for (std::size_t i = 0; i < here.keys.size(); ++i) {
            // The Closed flag is no part of the grouping and is masked off before the key is
            // decoded.
            const Groups groups = Groups::OfMarked(here.keys[i] & ~Closed, at[s].before);
            const int pieces = groups.Count();
            // A node may enter and leave at the same link, so leaving nodes are looked up among
            // the old pieces and the entering nodes together.
            Groups entered = groups;
            entered.Append(static_cast<int>(at[s].entering.size()));
            for (const bool works : {false, true}) {
                const std::int8_t* goesTo = diagram.To(s, i, works);
                const long double odds = works ? 1 - p : p;
                const auto to = static_cast<std::size_t>(here.next[2 * i + works]);
                auto parted = [&](int piece) -> long double {
                    const int goes = goesTo[piece];
                    if (goes == ClosedJoined) return 0;
                    if (goes == ClosedApart) return 1;
                    return upThere[to * MaxMarkedWidth + static_cast<std::size_t>(goes)];
                };
                // The source's own piece is skipped and keeps the 0 of the assign: it is never
                // apart from itself.
                for (int piece = 0; piece < pieces; ++piece)
                    if (!groups.Marked(piece))
                        upHere[i * MaxMarkedWidth + static_cast<std::size_t>(piece)] +=
                            odds * parted(piece);
                // On the path s-a-b at 0.1 and 0.2, links in that order, b leaves at the second:
                // 0.9 * 0.2 from the state where a is joined, 0.1 * (0.2 + 0.8) from the other,
                // 0.28 in all.
                for (std::size_t k = 0; k < at[s].leaving.size(); ++k)
                    apart[static_cast<std::size_t>(diagram.leavingNodes[s][k])] +=
                        chance[s][i] * odds * parted(entered.of[at[s].leaving[k]]);
            }
        }
        upThere.swap(upHere);
    }

    SourceMeasures measures;
    measures.cutOff.assign(n, 1);  // a node on no link never enters: cut off
    for (std::size_t v = 0; v < n; ++v) {
        if (static_cast<int>(v) == source)
            measures.cutOff[v] = 0;
        else if (diagram.onLink[v])
            measures.cutOff[v] = std::min(apart[v], 1.0L);
        if (static_cast<int>(v) != source)
            measures.expected += (weight.empty() ? 1.0L : weight[v]) * (1 - measures.cutOff[v]);
    }
    return measures;
}
