#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "SweepState.h"

// The states of one level of a diagram, numbered in the order they are first met and found by
// key with open addressing; Prefetch asks for a key's slot ahead of its lookup. Cleared between
// levels, it keeps its memory.
//
//   Index(k1) -> 0, Index(k2) -> 1, Index(k1) -> 0, Size() -> 2, KeyAt(1) -> k2
class StateTable {
  public:
    StateTable() : slots_(1024, 0) {}

    // The key's state's number, a new one last.
    std::size_t Index(Key key) {
        if (2 * (keys_.size() + 1) > slots_.size()) Grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
            std::uint32_t& at = slots_[slot];
            if (at == 0) {
                keys_.push_back(key);
                at = static_cast<std::uint32_t>(keys_.size());
                return keys_.size() - 1;
            }
            if (keys_[at - 1] == key) return at - 1;
        }
    }
    // The key's slot fetched into the cache, for an Index a little later.
    void Prefetch(Key key) const { __builtin_prefetch(&slots_[Hash(key) & (slots_.size() - 1)]); }
    std::size_t Size() const { return keys_.size(); }
    // Empty again, keeping its memory for the next level.
    void Clear() {
        std::fill(slots_.begin(), slots_.end(), 0u);
        keys_.clear();
    }
    Key KeyAt(std::size_t index) const { return keys_[index]; }
    double Bytes() const {
        return static_cast<double>(keys_.capacity()) * sizeof(Key) +
               static_cast<double>(slots_.size()) * sizeof(std::uint32_t);
    }

  private:
    static std::size_t Hash(Key key) {
        key ^= key >> 31;
        return static_cast<std::size_t>(key * 0xBF58476D1CE4E5B9ull >> 17);
    }
    void Grow() {
        slots_.assign(slots_.size() * 2, 0);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t index = 0; index < keys_.size(); ++index) {
            std::size_t slot = Hash(keys_[index]) & mask;
            while (slots_[slot] != 0) slot = (slot + 1) & mask;
            slots_[slot] = static_cast<std::uint32_t>(index + 1);
        }
    }

    std::vector<Key> keys_;
    std::vector<std::uint32_t> slots_;  // a state's number + 1; 0: empty
};
