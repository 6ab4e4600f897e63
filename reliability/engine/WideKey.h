#pragma once

#include <cstddef>
#include <cstdint>

// A state's key where 64 bits do not hold it (a frontier's partition beside the shared-risk
// groups that have failed, or the nodes' marks), and its hash for the tables that number states.
__extension__ using WideKey = unsigned __int128;

struct WideKeyHash {
    std::size_t operator()(WideKey key) const {
        const auto low = static_cast<std::uint64_t>(key),
                   high = static_cast<std::uint64_t>(key >> 64);
        std::uint64_t h = low * 0x9E3779B97F4A7C15ull ^ (high + 0x632BE59BD9B4E019ull);
        h ^= h >> 31;
        return static_cast<std::size_t>(h * 0xD6E8FEB86659FD93ull);
    }
};
