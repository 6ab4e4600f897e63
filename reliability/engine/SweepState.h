#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// A state of the frontier sweep: the group of each frontier position, groups numbered in order
// of first appearance so that equal partitions have equal keys. Numbered so, the group at
// position p is at most p, and p's field holds just that: none for position 0, one bit for 1,
// two for 2 and 3, three for 4 to 7, four for 8 to 15, five from 16. Nineteen positions fill the
// 64 bits (a frontier wider than that has up to Catalan(20) = 6.6 * 10^9 states, past any
// budget); four bits a position would have held sixteen. Where only some nodes must stay
// connected (terminals), a group may be marked as holding one: a bit a group above the positions
// (MarkBits), which leaves room for fifteen (their fields take 45 bits, their marks 15).
//
//   groups 0 1 0 2 -> key 0b10001 (1 at bit 0, 2 at bits 3-4);
//                      Merge(1, 0) then Canonical() -> groups 0 0 0 1, key 0b1000
//   groups 0 1, group 1 marked -> key 1 | 1 << (MarkBits + 1)
using Key = std::uint64_t;
inline constexpr int MaxWidth = 19;
inline constexpr int MarkBits = 45;  // where the marks start: fifteen positions below them
inline constexpr int MaxMarkedWidth = 15;

// Where position p's field starts, and its width: FieldAt[p + 1] - FieldAt[p].
inline constexpr auto FieldAt = [] {
    std::array<int, MaxWidth + 1> at{};
    for (int p = 0; p < MaxWidth; ++p) at[p + 1] = at[p] + std::bit_width(static_cast<unsigned>(p));
    return at;
}();
static_assert(FieldAt[MaxWidth] == 64 && FieldAt[MaxMarkedWidth] <= MarkBits &&
              MarkBits + MaxMarkedWidth <= 64);

struct Groups {
    std::uint8_t of[MaxWidth];
    int size = 0;
    std::uint32_t marked = 0;  // by group: it holds a terminal

    static Groups Of(Key key, int size) {
        Groups groups;
        groups.size = size;
        for (int position = 1; position < size; ++position)
            groups.of[position] = static_cast<std::uint8_t>(
                key >> FieldAt[position] &
                ((Key{1} << (FieldAt[position + 1] - FieldAt[position])) - 1));
        groups.of[0] = 0;
        return groups;
    }
    static Groups OfMarked(Key key, int size) {
        Groups groups = Of(key & ((Key{1} << MarkBits) - 1), size);
        groups.marked = static_cast<std::uint32_t>(key >> MarkBits);
        return groups;
    }
    bool Marked(int group) const { return marked >> group & 1; }
    // The key, with the groups renumbered in order of first appearance. Every sweep's states pass
    // through here twice a step, so the new numbers are kept in a register, four bits a group,
    // where the groups' numbers allow (a table in memory would make each position wait for the
    // one before).
    Key Canonical() const {
        std::uint64_t rename = 0;
        std::uint32_t seen = 0, first = 0;
        std::uint64_t next = 0;
        for (int position = 0; position < size; ++position) {
            const std::uint32_t bit = 1u << of[position];
            const std::uint64_t fresh = (seen & bit) == 0;
            rename |= (fresh * next) << (4 * (of[position] & 15));
            first |= static_cast<std::uint32_t>(fresh) << position;
            next += fresh;
            seen |= bit;
        }
        if (seen >> 16 != 0) return CanonicalWide();  // a group numbered past 15
        Key key = 0;
        for (int position = 0; position < size; ++position)
            key |= (rename >> (4 * of[position]) & 15) << FieldAt[position];
        if (marked != 0)
            for (std::uint32_t rest = first; rest != 0; rest &= rest - 1) {
                const int group = of[std::countr_zero(rest)];
                if (Marked(group)) key |= Key{1} << (MarkBits + (rename >> (4 * group) & 15));
            }
        return key;
    }
    void Merge(int from, int into) {
        for (int position = 0; position < size; ++position)
            if (of[position] == from) of[position] = static_cast<std::uint8_t>(into);
        if (Marked(from)) marked = (marked | 1u << into) & ~(1u << from);
    }
    // Positions taken out, highest first: the ones above each move down.
    void Without(const std::vector<int>& positions) {
        for (const int at : positions) {
            std::copy(of + at + 1, of + size, of + at);
            --size;
        }
    }
    void Append(int count) {
        int fresh = 0;
        for (int position = 0; position < size; ++position)
            fresh = std::max(fresh, of[position] + 1);
        for (int k = 0; k < count; ++k) {
            of[size++] = static_cast<std::uint8_t>(fresh + k);
            marked &= ~(1u << (fresh + k));  // a gone group's
        }
    }
    void Mark(int position) { marked |= 1u << of[position]; }
    // How many groups a canonical state's positions hold (numbered 0 .. Count() - 1).
    int Count() const {
        int count = 0;
        for (int position = 0; position < size; ++position)
            count = std::max(count, of[position] + 1);
        return count;
    }
    // Each group's number in Canonical()'s key (by first appearance), -1 for a group below
    // `groups` that no position holds: where a sweep's figures of a group go.
    //   groups 2 2 0 -> rename 1, -1, 0
    void Renumbering(int* rename, int groups) const {
        std::fill(rename, rename + groups, -1);
        int next = 0;
        for (int position = 0; position < size; ++position)
            if (rename[of[position]] < 0) rename[of[position]] = next++;
    }

  private:
    // Canonical's key for frontiers past sixteen positions (group numbers past 15).
    Key CanonicalWide() const {
        std::int8_t rename[MaxWidth];
        std::fill(rename, rename + MaxWidth, -1);
        std::int8_t next = 0;
        Key key = 0;
        for (int position = 0; position < size; ++position) {
            std::int8_t& to = rename[of[position]];
            if (to < 0) {
                to = next++;
                if (Marked(of[position])) key |= Key{1} << (MarkBits + to);
            }
            key |= Key(static_cast<std::uint8_t>(to)) << FieldAt[position];
        }
        return key;
    }
};
