#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "SweepState.h"

// The states of one step of the sweep and their values, `width` numbers of type T a state, found
// by key with open addressing. Cleared between steps, it keeps its memory.
template <class T>
class StateTable {
  public:
    explicit StateTable(std::size_t width) : width_(width), slots_(1024, 0) {}

    // The values of the key's state, zeroed when it is new.
    T* Values(Key key) {
        const std::size_t index = Index(key);  // first: it may move the values
        return values_.data() + index * width_;
    }
    // The key's state's place in the table (KeyAt, ValuesAt), a new one last.
    std::size_t Index(Key key) {
        if (2 * (keys_.size() + 1) > slots_.size()) Grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
            if (slots_[slot] == 0) {
                keys_.push_back(key);
                values_.resize(values_.size() + width_, T{});
                slots_[slot] = static_cast<std::uint32_t>(keys_.size());
                return keys_.size() - 1;
            }
            if (keys_[slots_[slot] - 1] == key) return slots_[slot] - 1;
        }
    }
    std::size_t Size() const { return keys_.size(); }
    // Empty again, keeping its memory for the next step.
    void Clear() {
        std::fill(slots_.begin(), slots_.end(), 0u);
        keys_.clear();
        values_.clear();
    }
    Key KeyAt(std::size_t index) const { return keys_[index]; }
    const T* ValuesAt(std::size_t index) const { return values_.data() + index * width_; }
    double Bytes() const {
        return static_cast<double>(keys_.capacity()) * sizeof(Key) +
               static_cast<double>(slots_.size()) * sizeof(std::uint32_t) +
               static_cast<double>(values_.capacity()) * sizeof(T);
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

    std::size_t width_;
    std::vector<Key> keys_;
    std::vector<std::uint32_t> slots_;
    std::vector<T> values_;
};
