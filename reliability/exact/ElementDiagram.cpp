#include "ElementDiagram.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "Frontier.h"
#include "GroupSlots.h"
#include "WideKey.h"

namespace {

using Key2 = WideKey;
using KeyHash = WideKeyHash;

constexpr std::uint8_t Dead = 15;  // a failed node's position: no group
constexpr int GroupShift = 18;     // where the failed groups' bits begin in the key's high word
static_assert(MaxOpenGroups == 64 - GroupShift);

// A state: each frontier position's group (Dead for a failed node), which groups hold a
// terminal, and for every node: whether some node works, and whether a piece of working nodes
// has already left the frontier (then every node still to come must fail); and which of the
// shared-risk groups open at this point (their first link decided, their last not yet) have
// failed, by their slots. Four bits a position in the low word; marks, `seen`, `closed` and the
// groups in the high one.
struct State {
    std::uint8_t of[MaxElementWidth];
    int size = 0;
    std::uint32_t marked = 0;
    bool seen = false, closed = false;
    std::uint64_t groupsDown = 0;

    static State Of(Key2 key, int size) {
        State state;
        state.size = size;
        const auto low = static_cast<std::uint64_t>(key);
        for (int p = 0; p < size; ++p) state.of[p] = static_cast<std::uint8_t>(low >> (4 * p) & 15);
        const auto high = static_cast<std::uint64_t>(key >> 64);
        state.marked = static_cast<std::uint32_t>(high & 0xFFFF);
        state.seen = high >> 16 & 1;
        state.closed = high >> 17 & 1;
        state.groupsDown = high >> GroupShift;
        return state;
    }
    Key2 Canonical() const {
        std::int8_t rename[16];
        std::fill(rename, rename + 16, -1);
        std::int8_t next = 0;
        std::uint64_t low = 0, high = 0;
        for (int p = 0; p < size; ++p) {
            std::uint8_t group = of[p];
            if (group != Dead) {
                std::int8_t& to = rename[group];
                if (to < 0) {
                    to = next++;
                    if (marked >> group & 1) high |= std::uint64_t{1} << to;
                }
                group = static_cast<std::uint8_t>(to);
            }
            low |= std::uint64_t{group} << (4 * p);
        }
        high |= std::uint64_t{seen} << 16 | std::uint64_t{closed} << 17 | groupsDown << GroupShift;
        return Key2{high} << 64 | low;
    }
    std::uint8_t Fresh() const {
        int fresh = 0;
        for (int p = 0; p < size; ++p)
            if (of[p] != Dead) fresh = std::max(fresh, of[p] + 1);
        return static_cast<std::uint8_t>(fresh);
    }
    bool AnyWorking() const {
        return std::any_of(of, of + size, [](std::uint8_t g) { return g != Dead; });
    }
};

// What a step of the sweep does: a node enters the frontier (or, with no link, enters and leaves
// at once), a group is decided just before its first link, or a link is decided and the nodes
// it was the last of leave.
struct Op {
    enum class Kind { Enter, Lone, Group, Link } kind;
    int element = 0;       // the link, the node or the group
    int step = 0;          // Link: the plan's step
    bool decided = false;  // a level of the diagram: the element may fail
    bool terminal = false;
    int nodesLeft = 0;  // nodes still to enter after this op
    int terminalsLeft = 0;
    // Group: its slot's bit. Link: the slots of its groups (any failed, it is down), and of
    // those whose last link it is, freed after it.
    std::uint64_t slots = 0, ending = 0;
};

constexpr std::int32_t On = 0;

class Builder {
  public:
    Builder(const SweepGraph& links, const SweepPlan& plan, const std::vector<char>& nodeFails,
            const std::vector<char>& terminals, const std::vector<std::vector<int>>& groups)
        : all_(terminals.empty()) {
        const auto n = static_cast<std::size_t>(links.vertices);
        const auto m = static_cast<int>(links.edges.size());
        auto fails = [&](int v) {
            return nodeFails.empty() || nodeFails[static_cast<std::size_t>(v)] != 0;
        };
        auto terminal = [&](int v) { return !all_ && terminals[static_cast<std::size_t>(v)] != 0; };
        int nodesLeft = links.vertices, terminalsLeft = 0;
        for (int v = 0; v < links.vertices; ++v) terminalsLeft += terminal(v);
        std::vector<char> linked(n, 0);
        for (const auto& edge : links.edges) linked[edge.a] = linked[edge.b] = 1;
        // Nodes without a link first: each a piece of its own.
        for (int v = 0; v < links.vertices; ++v)
            if (!linked[v]) {
                --nodesLeft, terminalsLeft -= terminal(v);
                ops_.push_back(
                    {Op::Kind::Lone, m + v, 0, fails(v), terminal(v), nodesLeft, terminalsLeft});
            }
        // Each group open from the step of its first link to that of its last, in a slot of
        // its own meanwhile.
        const GroupSlots slots = PlanGroupSlots(plan, links.edges.size(), groups, MaxOpenGroups);
        const int base = m + links.vertices;
        Frontier frontier(links, plan);
        for (std::size_t step = 0; step < plan.order.size(); ++step) {
            const Frontier::Step& at = frontier.Enter(step, MaxElementWidth, 0);
            width_ = std::max(width_, at.size);
            steps_.push_back(at);
            for (const int v : at.entering) {
                --nodesLeft, terminalsLeft -= terminal(v);
                ops_.push_back({Op::Kind::Enter, m + v, static_cast<int>(step), fails(v),
                                terminal(v), nodesLeft, terminalsLeft});
            }
            for (const auto& [g, bit] : slots.opening[step])
                ops_.push_back({Op::Kind::Group, base + g, static_cast<int>(step), true, false,
                                nodesLeft, terminalsLeft, bit, 0});
            ops_.push_back({Op::Kind::Link, plan.order[step], static_cast<int>(step), true, false,
                            nodesLeft, terminalsLeft, slots.of[step], slots.ending[step]});
            frontier.Leave();
        }
    }

    int Width() const { return width_; }
    const std::vector<Op>& Ops() const { return ops_; }
    int Leaving(const Op& op) const {
        return static_cast<int>(steps_[static_cast<std::size_t>(op.step)].leaving.size());
    }

    // The op's branch applied to the state: On (the state changed), Apart or Joined.
    std::int32_t Apply(const Op& op, bool fails, State& state) const {
        switch (op.kind) {
            case Op::Kind::Lone:
                if (fails) return Checked(op, state);
                if (op.terminal) return LinkDiagram::Apart;  // never joined to the others
                if (!all_) return On;
                if (state.closed || state.AnyWorking()) return LinkDiagram::Apart;
                state.seen = state.closed = true;
                return Checked(op, state);
            case Op::Kind::Enter:
                if (fails) {
                    if (op.terminal) return LinkDiagram::Apart;
                    state.of[state.size++] = Dead;
                    return Checked(op, state);
                }
                if (state.closed) return LinkDiagram::Apart;
                {
                    const std::uint8_t group = state.Fresh();
                    state.marked &= ~(1u << group);
                    if (op.terminal) state.marked |= 1u << group;
                    state.of[state.size++] = group;
                }
                state.seen = true;
                return Checked(op, state);
            case Op::Kind::Group:
                if (fails) state.groupsDown |= op.slots;
                return On;
            case Op::Kind::Link:
                return Link(op, fails || (state.groupsDown & op.slots) != 0, state);
        }
        return On;
    }

  private:
    std::int32_t Link(const Op& op, bool fails, State& state) const {
        const Frontier::Step& at = steps_[static_cast<std::size_t>(op.step)];
        state.groupsDown &= ~op.ending;
        const std::uint8_t a = state.of[at.a], b = state.of[at.b];
        if (!fails && a != Dead && b != Dead && a != b) {
            for (int p = 0; p < state.size; ++p)
                if (state.of[p] == a) state.of[p] = b;
            if (state.marked >> a & 1) state.marked = (state.marked | 1u << b) & ~(1u << a);
        }
        // A leaving node's piece ends when no staying node holds it.
        int ended = 0, endedMarked = 0;
        bool counted[16] = {};
        for (const int leaving : at.leaving) {
            const std::uint8_t piece = state.of[leaving];
            if (piece == Dead || counted[piece]) continue;
            bool held = false;
            for (int q = 0; q < state.size && !held; ++q)
                held = !at.isLeaving[q] && state.of[q] == piece;
            if (held) continue;
            counted[piece] = true;
            ++ended;
            endedMarked += state.marked >> piece & 1;
        }
        bool otherWorking = false, otherMarked = false;
        for (int q = 0; q < state.size; ++q)
            if (!at.isLeaving[q] && state.of[q] != Dead) {
                otherWorking = true;
                otherMarked = otherMarked || (state.marked >> state.of[q] & 1);
            }
        if (all_ && ended > 0) {
            if (ended > 1 || otherWorking || state.closed) return LinkDiagram::Apart;
            state.closed = true;
        }
        if (!all_ && endedMarked > 0)
            return endedMarked == 1 && !otherMarked && op.terminalsLeft == 0 ? LinkDiagram::Joined
                                                                             : LinkDiagram::Apart;
        for (const int leaving : at.leaving) {
            std::copy(state.of + leaving + 1, state.of + state.size, state.of + leaving);
            --state.size;
        }
        return Checked(op, state);
    }

    // Ends the question where nothing to come can change it: every node has entered and, for
    // every node, the one piece has left (Joined) or no node works (Apart).
    std::int32_t Checked(const Op& op, const State& state) const {
        if (!all_ || op.nodesLeft > 0) return On;
        if (state.closed) return LinkDiagram::Joined;
        if (!state.AnyWorking() && !state.seen) return LinkDiagram::Apart;
        return On;
    }

    bool all_;
    int width_ = 0;
    std::vector<Op> ops_;
    std::vector<Frontier::Step> steps_;
};

// One level's states, by key, found with open addressing: their index is their diagram node's.
// Cleared between levels, it keeps its memory.
struct Level {
    std::vector<Key2> keys;
    std::vector<std::uint32_t> slots = std::vector<std::uint32_t>(1024, 0);  // index + 1

    std::int32_t Add(Key2 key) {
        if (2 * (keys.size() + 1) > slots.size()) Grow();
        const std::size_t mask = slots.size() - 1;
        for (std::size_t slot = KeyHash{}(key)&mask;; slot = (slot + 1) & mask) {
            if (slots[slot] == 0) {
                keys.push_back(key);
                slots[slot] = static_cast<std::uint32_t>(keys.size());
                return static_cast<std::int32_t>(keys.size() - 1);
            }
            if (keys[slots[slot] - 1] == key) return static_cast<std::int32_t>(slots[slot] - 1);
        }
    }
    double Bytes() const {
        return static_cast<double>(keys.capacity()) * sizeof(Key2) +
               static_cast<double>(slots.size()) * sizeof(std::uint32_t);
    }
    // Empty again. Slots grown for a wide level shrink back, so a narrow level after it is not
    // charged for clearing them all.
    void Clear() {
        const std::size_t want = std::max<std::size_t>(1024, std::bit_ceil(4 * keys.size()));
        if (slots.size() > 2 * want)
            slots.assign(want, 0);
        else
            std::fill(slots.begin(), slots.end(), 0u);
        keys.clear();
    }

  private:
    void Grow() {
        slots.assign(slots.size() * 2, 0);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t index = 0; index < keys.size(); ++index) {
            std::size_t slot = KeyHash{}(keys[index]) & mask;
            while (slots[slot] != 0) slot = (slot + 1) & mask;
            slots[slot] = static_cast<std::uint32_t>(index + 1);
        }
    }
};

}  // namespace

LinkDiagram BuildElementDiagram(const SweepGraph& links, const SweepPlan& plan,
                                const std::vector<char>& nodeFails,
                                const std::vector<char>& terminals, std::size_t budget,
                                const SweepControls& controls,
                                const std::vector<std::vector<int>>& groups) {
    const SweepClock clock(controls);
    if (plan.width > MaxElementWidth) throw SweepTooLarge(plan.width, 0, budget);
    const Builder builder(links, plan, nodeFails, terminals, groups);
    const std::vector<Op>& ops = builder.Ops();

    LinkDiagram diagram;
    diagram.links = links.edges.size() + static_cast<std::size_t>(links.vertices) + groups.size();
    diagram.width = builder.Width();
    // The frontier's size before each op (every state's there), and the first op from each that
    // decides something.
    std::vector<int> size(ops.size() + 1, 0);
    for (std::size_t k = 0; k < ops.size(); ++k)
        size[k + 1] = size[k] + (ops[k].kind == Op::Kind::Enter ? 1 : 0) -
                      (ops[k].kind == Op::Kind::Link ? builder.Leaving(ops[k]) : 0);
    std::vector<std::size_t> decided(ops.size() + 1, ops.size());
    for (std::size_t k = ops.size(); k-- > 0;) decided[k] = ops[k].decided ? k : decided[k + 1];
    // What the levels still to come will hold, by the states met so far: each level's count
    // scaled by the room of the levels ahead against its own, a level's room the non-crossing
    // partitions of its frontier times the states of the groups open there. So a diagram bound
    // to pass its budget is refused early, not after minutes.
    std::vector<int> open(ops.size() + 1, 0);
    for (std::size_t k = 0; k < ops.size(); ++k)
        open[k + 1] = open[k] + (ops[k].kind == Op::Kind::Group ? 1 : 0) -
                      (ops[k].kind == Op::Kind::Link ? std::popcount(ops[k].ending) : 0);
    auto room = [&](std::size_t k) { return std::ldexp(Catalan(size[k]), open[k]); };
    std::vector<double> ahead(ops.size() + 1, 0);
    for (std::size_t k = ops.size(); k-- > 0;)
        ahead[k] = ahead[k + 1] + (k + 1 < ops.size() && ops[k + 1].decided ? room(k + 1) : 0);
    double built = 0;
    // The state taken through the ops from `from` that decide nothing: Apart, Joined, or On with
    // `state` as it is at the next op that does.
    auto settle = [&](std::size_t from, State& state) {
        std::int32_t end = On;
        for (std::size_t k = from; k < decided[from] && end == On; ++k)
            end = builder.Apply(ops[k], false, state);
        if (end == On && decided[from] == ops.size())
            throw std::logic_error("a state outlived the last op");
        return end;
    };
    State first;
    const std::int32_t rootEnd = settle(0, first);
    if (rootEnd != On) {
        // Decided before anything may fail: one level, both ways to that end.
        diagram.levels.push_back({{rootEnd, rootEnd}});
        diagram.order.push_back(0);
        return diagram;
    }
    auto level = std::make_unique<Level>(), next = std::make_unique<Level>();
    level->Add(first.Canonical());
    double bytes = 0;
    for (std::size_t op = decided[0]; op < ops.size(); op = decided[op + 1]) {
        clock.Check(op, ops.size());
        const Op& here = ops[op];
        auto& nodes = diagram.levels.emplace_back(level->keys.size());
        diagram.order.push_back(here.element);
        for (std::size_t index = 0; index < level->keys.size(); ++index) {
            std::int32_t children[2];
            for (const bool fails : {true, false}) {
                State state = State::Of(level->keys[index], size[op]);
                std::int32_t end = builder.Apply(here, fails, state);
                if (end == On) end = settle(op + 1, state);
                children[fails ? 0 : 1] = end == On ? next->Add(state.Canonical()) : end;
            }
            nodes[index] = {children[0], children[1]};
        }
        bytes += static_cast<double>(nodes.size()) *
                 (sizeof(LinkDiagram::Node) + 2 * sizeof(long double));
        if (bytes + level->Bytes() + next->Bytes() > static_cast<double>(budget))
            throw SweepTooLarge::Passed(diagram.width, bytes + level->Bytes() + next->Bytes(),
                                        budget, op, ops.size());
        built += static_cast<double>(nodes.size());
        if (nodes.size() >= DiagramProjectionFrom) {
            const double more = static_cast<double>(nodes.size()) * ahead[op] / room(op);
            const double projected =
                bytes + more * (sizeof(LinkDiagram::Node) + 2 * sizeof(long double));
            if (projected > DiagramProjectionSlack * static_cast<double>(budget))
                throw SweepTooLarge::Projected(diagram.width, bytes, projected, budget, op,
                                               ops.size(),
                                               clock.Seconds() * (built + more) / built);
        }
        std::swap(level, next);
        next->Clear();
        if (level->keys.empty()) break;
    }
    if (!level->keys.empty()) throw std::logic_error("a state outlived the last op");
    return diagram;
}
