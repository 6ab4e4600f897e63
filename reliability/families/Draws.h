#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

// The random numbers of sampling: one generator for each batch of samples, seeded from the run's
// seed and the batch's place, so that a run is the same whatever the number of threads.
using SampleRandom = std::mt19937_64;

inline SampleRandom BatchRandom(std::uint64_t seed, std::uint64_t batch) {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(batch >> 32),
                           static_cast<std::uint32_t>(batch)};
    return SampleRandom(sequence);
}

// Uniform on (0, 1]: never 0, so its logarithm is finite.
inline double Uniform01(SampleRandom& random) {
    return static_cast<double>((random() >> 11) + 1) * 0x1p-53;
}

// A set of links marked in one sample, cleared in O(1) by moving to the next stamp.
class LinkMarks {
  public:
    explicit LinkMarks(std::size_t links = 0) : stamp_(links, 0) {}
    void Clear() {
        if (++now_ == 0) std::fill(stamp_.begin(), stamp_.end(), 0), now_ = 1;
    }
    bool Has(int link) const { return stamp_[static_cast<std::size_t>(link)] == now_; }
    // True when the link was not marked yet.
    bool Mark(int link) {
        std::uint32_t& stamp = stamp_[static_cast<std::size_t>(link)];
        if (stamp == now_) return false;
        stamp = now_;
        return true;
    }

  private:
    std::vector<std::uint32_t> stamp_;
    std::uint32_t now_ = 1;
};

// Each of `links` links fails on its own with probability p: the failed ones, found by geometric
// skips, so a sample costs what fails (p times the links), not every link. 0 < p < 1.
template <typename Failed>
void FailEach(std::int64_t links, double p, SampleRandom& random, Failed&& failed) {
    const double logStay = std::log1p(-p);
    double at = -1;
    while (true) {
        at += 1 + std::floor(std::log(Uniform01(random)) / logStay);
        if (!(at < static_cast<double>(links))) return;  // also when the skip is infinite
        failed(static_cast<int>(at));
    }
}
