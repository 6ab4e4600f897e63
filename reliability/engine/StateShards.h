#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "SweepState.h"

// The states of one step of a sweep and their values, `width` numbers of type T a state, split
// by their keys' hash into shards: each shard is filled by one thread while others fill theirs,
// and a shard already swept gives its memory back while the next step's shards grow. A shard
// finds a key by open addressing; it keeps its states in pages that never move, so no growth
// holds a table twice. Which shard a key goes to depends on the key and the shard count alone.
//
//   Reset(1), keys asked for in the order 5, 3, 5 -> Size() 2: KeyAt(0, 0) 5, KeyAt(0, 1) 3
//   Reset(64)                                       -> ShardOf(key) in 0 .. 63, by the hash's top
// How a table keeps its values: a long double of x86's 80 bits in the 10 bytes they fill (the
// other 6 of its 16 are padding: a fifth of a state's memory), any other type as it is. Load and
// Store move `width` values between a state and numbers to work on.
struct Packed80 {
    unsigned char bytes[10];
};
template <class T>
using StoredAs = std::conditional_t<
    std::is_same_v<T, long double> && std::numeric_limits<long double>::digits == 64, Packed80, T>;

template <class T>
class StateShards {
  public:
    using Stored = StoredAs<T>;

    explicit StateShards(std::size_t width) : width_(width), pageShift_(PageShift(width)) {
        Reset(1);
    }

    // Empty, in `shards` shards (a power of two); each keeps its memory for the next step.
    void Reset(int shards) {
        if (shards != Shards()) {
            shards_.clear();
            shards_.resize(static_cast<std::size_t>(shards));
        }
        for (Shard& shard : shards_) shard.Clear();
        shardBits_ = 0;
        while ((1 << shardBits_) < shards) ++shardBits_;
    }
    int Shards() const { return static_cast<int>(shards_.size()); }
    std::size_t Width() const { return width_; }
    int ShardOf(Key key) const {
        return shardBits_ == 0 ? 0 : static_cast<int>(Hash(key) >> (64 - shardBits_));
    }

    // The values of the key's state in its shard, zeroed when it is new.
    Stored* Values(int at, Key key) {
        Shard& shard = shards_[static_cast<std::size_t>(at)];
        if (10 * (shard.size + 1) > 7 * shard.slots.size()) Grow(shard);
        const std::size_t mask = shard.slots.size() - 1;
        for (std::size_t slot = Hash(key) >> 17 & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t held = shard.slots[slot];
            if (held == 0) {
                const std::size_t index = shard.size++;
                if (index >> pageShift_ == shard.keys.size()) AddPage(shard);
                KeyOf(shard, index) = key;
                Stored* values = ValuesOf(shard, index);
                std::fill(values, values + width_, Stored{});
                shard.slots[slot] = static_cast<std::uint32_t>(index + 1);
                return values;
            }
            if (KeyOf(shard, held - 1) == key) return ValuesOf(shard, held - 1);
        }
    }

    // Where the key's slot would be, fetched into the cache ahead of Values.
    void Prefetch(int at, Key key) const {
        const Shard& shard = shards_[static_cast<std::size_t>(at)];
        if (!shard.slots.empty())
            __builtin_prefetch(&shard.slots[Hash(key) >> 17 & (shard.slots.size() - 1)]);
    }

    std::size_t Size() const {
        std::size_t size = 0;
        for (const Shard& shard : shards_) size += shard.size;
        return size;
    }
    std::size_t Size(int at) const { return shards_[static_cast<std::size_t>(at)].size; }
    Key KeyAt(int at, std::size_t index) const {
        return KeyOf(shards_[static_cast<std::size_t>(at)], index);
    }
    const Stored* ValuesAt(int at, std::size_t index) const {
        return ValuesOf(shards_[static_cast<std::size_t>(at)], index);
    }
    void Load(const Stored* from, T* to) const {
        if constexpr (std::is_same_v<Stored, T>)
            std::copy(from, from + width_, to);
        else
            for (std::size_t k = 0; k < width_; ++k) std::memcpy(&to[k], &from[k], sizeof(Stored));
    }
    void Store(const T* from, Stored* to) const {
        if constexpr (std::is_same_v<Stored, T>)
            std::copy(from, from + width_, to);
        else
            for (std::size_t k = 0; k < width_; ++k) std::memcpy(&to[k], &from[k], sizeof(Stored));
    }
    // No more states will come: the slots that found them are given back.
    void Seal() {
        for (Shard& shard : shards_) shard.slots = {};
    }
    // The shard's memory given back: its states are swept.
    void Release(int at) { shards_[static_cast<std::size_t>(at)] = Shard{}; }

    double Bytes() const {
        double bytes = 0;
        for (const Shard& shard : shards_)
            bytes += static_cast<double>(shard.keys.size()) * PageBytes() +
                     static_cast<double>(shard.slots.size()) * sizeof(std::uint32_t);
        return bytes;
    }

  private:
    struct Shard {
        std::vector<std::unique_ptr<Key[]>> keys;  // pages of 2^pageShift_ states
        std::vector<std::unique_ptr<Stored[]>> values;
        std::vector<std::uint32_t> slots;  // index + 1 of the state there, 0 for none
        std::size_t size = 0;
        void Clear() {
            std::fill(slots.begin(), slots.end(), 0u);
            size = 0;
        }
    };

    // A page's values about 64 KiB, at most 4,096 states.
    static int PageShift(std::size_t width) {
        const std::size_t bytes = std::max<std::size_t>(width * sizeof(Stored), 1);
        int shift = 12;
        while (shift > 0 && (bytes << shift) > (std::size_t{1} << 16)) --shift;
        return shift;
    }
    static std::uint64_t Hash(Key key) {
        key ^= key >> 31;
        return key * 0xBF58476D1CE4E5B9ull;
    }
    double PageBytes() const {
        return static_cast<double>(std::size_t{1} << pageShift_) *
               (sizeof(Key) + static_cast<double>(width_ * sizeof(Stored)));
    }
    // Pages are reached through their owners, so a const shard still gives its states to fill.
    Key& KeyOf(const Shard& shard, std::size_t index) const {
        return shard.keys[index >> pageShift_][index & ((std::size_t{1} << pageShift_) - 1)];
    }
    Stored* ValuesOf(const Shard& shard, std::size_t index) const {
        return shard.values[index >> pageShift_].get() +
               (index & ((std::size_t{1} << pageShift_) - 1)) * width_;
    }
    void AddPage(Shard& shard) const {
        const std::size_t states = std::size_t{1} << pageShift_;
        shard.keys.push_back(std::make_unique_for_overwrite<Key[]>(states));
        shard.values.push_back(
            std::make_unique_for_overwrite<Stored[]>(std::max<std::size_t>(states * width_, 1)));
    }
    void Grow(Shard& shard) const {
        std::size_t slots = std::max<std::size_t>(shard.slots.size() * 2, 16);
        while (10 * (shard.size + 1) > 7 * slots) slots *= 2;  // a sealed shard's states
        shard.slots.assign(slots, 0u);
        const std::size_t mask = shard.slots.size() - 1;
        for (std::size_t index = 0; index < shard.size; ++index) {
            std::size_t slot = Hash(KeyOf(shard, index)) >> 17 & mask;
            while (shard.slots[slot] != 0) slot = (slot + 1) & mask;
            shard.slots[slot] = static_cast<std::uint32_t>(index + 1);
        }
    }

    std::size_t width_;
    int pageShift_;
    int shardBits_ = 0;
    std::vector<Shard> shards_;
};
