#include "SourceSweep.h"

#include <algorithm>
#include <unordered_map>

#include "Frontier.h"
#include "SweepState.h"

namespace {

// Above the marks (MarkBits + MaxMarkedWidth = 60): the source's piece has closed, and nothing
// can join it any more.
constexpr Key Closed = Key{1} << 62;

// Where a piece of a state goes at a step: closed (joined to the source or not), or on as a
// piece of the successor.
constexpr int ClosedJoined = -1, ClosedApart = -2;

// A state kept: its key, its chance and its two successors.
constexpr double StateBytes = sizeof(Key) + sizeof(long double) + 2 * sizeof(std::int32_t);

struct Moved {
    Key key = 0;
    // By the state's pieces before the step (0 .. pieces - 1), then by the entering nodes' own
    // pieces: where each ends.
    int to[2 * MaxWidth];
};

// A state's move at a step: `pieces` are numbered by the key (canonical), the entering nodes'
// pieces after them.
Moved Move(Key key, const Frontier::Step& at, bool works, int sourceAt) {
    const bool closed = key & Closed;
    Groups groups = Groups::OfMarked(key & ~Closed, at.before);
    groups.Append(static_cast<int>(at.entering.size()));
    if (sourceAt >= 0) groups.Mark(sourceAt);
    int into[2 * MaxWidth];  // each first piece's piece after the merge
    for (int piece = 0; piece < 2 * MaxWidth; ++piece) into[piece] = piece;
    if (works && groups.of[at.a] != groups.of[at.b]) {
        const int from = groups.of[at.b], to = groups.of[at.a];
        groups.Merge(from, to);
        into[from] = to;
    }
    // A piece no staying node holds closes here.
    bool held[2 * MaxWidth] = {};
    for (int q = 0; q < at.size; ++q)
        if (!at.isLeaving[q]) held[groups.of[q]] = true;
    bool sourceClosed = closed;
    for (int q = 0; q < at.size; ++q)
        if (at.isLeaving[q] && !held[groups.of[q]] && groups.Marked(groups.of[q]))
            sourceClosed = true;
    const std::uint32_t markedPieces = groups.marked;
    groups.Without(at.leaving);
    Moved moved;
    moved.key = groups.Canonical() | (sourceClosed ? Closed : 0);
    // The canonical numbers of the pieces left, by first appearance.
    int rename[2 * MaxWidth];
    groups.Renumbering(rename, 2 * MaxWidth);
    // Pieces are numbered below the frontier's size with its entering nodes.
    for (int piece = 0; piece < at.size; ++piece) {
        const int now = into[piece];
        moved.to[piece] = held[now]                 ? rename[now]
                          : markedPieces >> now & 1 ? ClosedJoined
                                                    : ClosedApart;
    }
    return moved;
}

}  // namespace

SourceMeasures SourceSweep(const SweepGraph& links, const SweepPlan& plan,
                           std::span<const long double> linkP, int source,
                           std::span<const double> weight, std::size_t budget,
                           const SweepControls& controls) {
    const auto n = static_cast<std::size_t>(links.vertices);
    const std::size_t steps = plan.order.size();
    SweepClock clock(controls);
    // Refused at once where even the non-crossing partitions of its widest frontier, with the
    // pass up's pieces' chances, would need three times the budget.
    const std::size_t upBytes = 2 * MaxMarkedWidth * sizeof(long double);
    if (plan.width > MaxMarkedWidth || plan.Bytes(upBytes) > 3 * static_cast<double>(budget))
        throw SweepTooLarge(plan.width, plan.Bytes(upBytes), budget);
    // The steps, and the node at each frontier position as they go.
    Frontier frontier(links, plan);
    std::vector<Frontier::Step> at(steps);
    std::vector<std::vector<int>> leavingNodes(steps);  // by leaving position, as at.leaving
    std::vector<int> sourceAt(steps, -1);
    std::vector<int> nodes;
    for (std::size_t s = 0; s < steps; ++s) {
        at[s] = frontier.Enter(s, MaxMarkedWidth, budget);
        for (std::size_t k = 0; k < at[s].entering.size(); ++k) {
            nodes.push_back(at[s].entering[k]);
            if (at[s].entering[k] == source) sourceAt[s] = at[s].before + static_cast<int>(k);
        }
        for (const int q : at[s].leaving)
            leavingNodes[s].push_back(nodes[static_cast<std::size_t>(q)]);
        for (const int q : at[s].leaving) nodes.erase(nodes.begin() + q);
        frontier.Leave();
    }

    // Down: every level's states, their chances and successors.
    struct Level {
        std::vector<Key> keys;
        std::vector<long double> chance;
        std::vector<std::int32_t> next;  // two a state: failing, working
    };
    std::vector<Level> levels(steps + 1);
    levels[0].keys = {0}, levels[0].chance = {1};
    double bytes = 0;
    std::size_t widest = 1;
    for (std::size_t s = 0; s < steps; ++s) {
        clock.Check(s, 2 * steps);
        Level& here = levels[s];
        Level& there = levels[s + 1];
        std::unordered_map<Key, std::int32_t> index;
        here.next.resize(2 * here.keys.size());
        const long double p = linkP[static_cast<std::size_t>(plan.order[s])];
        for (std::size_t i = 0; i < here.keys.size(); ++i)
            for (const bool works : {false, true}) {
                const Key key = Move(here.keys[i], at[s], works, sourceAt[s]).key;
                auto [slot, fresh] =
                    index.try_emplace(key, static_cast<std::int32_t>(there.keys.size()));
                if (fresh) {
                    there.keys.push_back(key), there.chance.push_back(0);
                    // Refused as soon as the states kept pass the budget, not after the step.
                    if (bytes + static_cast<double>(there.keys.size()) * StateBytes +
                            static_cast<double>(2 * std::max(widest, there.keys.size()) *
                                                MaxMarkedWidth * sizeof(long double)) >
                        static_cast<double>(budget))
                        throw SweepTooLarge::Passed(plan.width, bytes, budget, s, steps);
                }
                there.chance[static_cast<std::size_t>(slot->second)] +=
                    here.chance[i] * (works ? 1 - p : p);
                here.next[2 * i + works] = slot->second;
            }
        // The states kept, and the pass up's two levels of pieces' chances at the widest.
        bytes += static_cast<double>(there.keys.size()) * StateBytes;
        widest = std::max(widest, there.keys.size());
        if (bytes + static_cast<double>(2 * widest * MaxMarkedWidth * sizeof(long double)) >
            static_cast<double>(budget))
            throw SweepTooLarge::Passed(plan.width, bytes, budget, s, steps);
    }

    // Up: each state's pieces' chances of ending apart from the source; each leaving node's
    // chance of being cut off, read as it leaves. Both are sums of positive terms, so a small
    // chance keeps its digits.
    std::vector<long double> apart(n, 0);
    std::vector<long double> upThere(levels[steps].keys.size() * MaxMarkedWidth, 0), upHere;
    for (std::size_t s = steps; s-- > 0;) {
        clock.Check(2 * steps - s, 2 * steps);
        const Level& here = levels[s];
        const long double p = linkP[static_cast<std::size_t>(plan.order[s])];
        upHere.assign(here.keys.size() * MaxMarkedWidth, 0);
        for (std::size_t i = 0; i < here.keys.size(); ++i) {
            const Key key = here.keys[i];
            const Groups groups = Groups::OfMarked(key & ~Closed, at[s].before);
            const int pieces = groups.Count();
            Groups entered = groups;
            entered.Append(static_cast<int>(at[s].entering.size()));
            for (const bool works : {false, true}) {
                const Moved moved = Move(key, at[s], works, sourceAt[s]);
                const long double chance = works ? 1 - p : p;
                const auto to = static_cast<std::size_t>(here.next[2 * i + works]);
                auto parted = [&](int piece) -> long double {
                    const int goes = moved.to[piece];
                    if (goes == ClosedJoined) return 0;
                    if (goes == ClosedApart) return 1;
                    return upThere[to * MaxMarkedWidth + static_cast<std::size_t>(goes)];
                };
                for (int piece = 0; piece < pieces; ++piece)
                    if (!groups.Marked(piece))
                        upHere[i * MaxMarkedWidth + static_cast<std::size_t>(piece)] +=
                            chance * parted(piece);
                for (std::size_t k = 0; k < at[s].leaving.size(); ++k)
                    apart[static_cast<std::size_t>(leavingNodes[s][k])] +=
                        here.chance[i] * chance * parted(entered.of[at[s].leaving[k]]);
            }
        }
        upThere.swap(upHere);
    }

    SourceMeasures measures;
    measures.cutOff.assign(n, 1);  // a node on no link never enters: cut off
    std::vector<char> swept(n, 0);
    for (const auto& edge : links.edges)
        swept[static_cast<std::size_t>(edge.a)] = swept[static_cast<std::size_t>(edge.b)] = 1;
    for (std::size_t v = 0; v < n; ++v) {
        if (static_cast<int>(v) == source)
            measures.cutOff[v] = 0;
        else if (swept[v])
            measures.cutOff[v] = std::min(apart[v], 1.0L);
        if (static_cast<int>(v) != source)
            measures.expected += (weight.empty() ? 1.0L : weight[v]) * (1 - measures.cutOff[v]);
    }
    return measures;
}
