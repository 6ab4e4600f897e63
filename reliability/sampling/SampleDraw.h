#pragma once

#include <chrono>
#include <cstdint>
#include <numeric>
#include <random>
#include <span>
#include <vector>

#include "RiskGroups.h"
#include "SweepGraph.h"

// Samples between two looks at the interval.
inline constexpr std::int64_t SampleRoundSamples = 1024;

// A sampling run's clock: its seconds so far, whether its time limit has passed, and whether its
// progress is due again (about twice a second).
class SampleClock {
  public:
    explicit SampleClock(double limit)
        : start_(Clock::now()),
          deadline_(start_ + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(limit))),
          heard_(start_) {}
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
    bool Past() const { return Clock::now() > deadline_; }
    bool ProgressDue() {
        const Clock::time_point now = Clock::now();
        if (now - heard_ <= std::chrono::milliseconds(500)) return false;
        heard_ = now;
        return true;
    }

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_, deadline_, heard_;
};

// One plain sample of a network's links (each with its own p) and, where `nodeP` is given, its
// nodes: `down` by node, and `piece` by node a union-find forest over the working links between
// working nodes; Root(piece, v) is v's piece. What the source and pairs samplers share, with
// their rounds and their clock.
//
//   a path a-b-c, a-b drawn failing -> Root(a) != Root(b) == Root(c)
inline int Root(std::vector<int>& piece, int v) {
    while (piece[static_cast<std::size_t>(v)] != v)
        v = piece[static_cast<std::size_t>(v)] =
            piece[static_cast<std::size_t>(piece[static_cast<std::size_t>(v)])];
    return v;
}

// What fails besides the links alone: the nodes (`nodeP` by node; empty: none) and shared-risk
// groups of links (none where null).
struct AlsoFailing {
    std::span<const long double> nodeP;
    const RiskGroups* groups = nullptr;
};

// `cut` by link: those a failed group takes down in this sample (sized by the caller where
// groups are given).
inline void DrawSample(const SweepGraph& links, std::span<const long double> linkP,
                       const AlsoFailing& also, std::mt19937_64& random,
                       std::uniform_real_distribution<double>& uniform, std::vector<int>& piece,
                       std::vector<char>& down, std::vector<char>& cut) {
    std::iota(piece.begin(), piece.end(), 0);
    for (std::size_t v = 0; v < also.nodeP.size(); ++v)
        down[v] = uniform(random) < static_cast<double>(also.nodeP[v]);
    const bool grouped = also.groups && !also.groups->empty();
    if (grouped) {
        cut.assign(links.edges.size(), 0);
        for (std::size_t g = 0; g < also.groups->size(); ++g)
            if (uniform(random) < static_cast<double>(also.groups->p[g]))
                for (const int e : also.groups->links[g]) cut[static_cast<std::size_t>(e)] = 1;
    }
    for (std::size_t e = 0; e < links.edges.size(); ++e) {
        if (uniform(random) < static_cast<double>(linkP[e]) || (grouped && cut[e])) continue;
        const int a = links.edges[e].a, b = links.edges[e].b;
        if (down[static_cast<std::size_t>(a)] || down[static_cast<std::size_t>(b)]) continue;
        const int ra = Root(piece, a), rb = Root(piece, b);
        if (ra != rb) piece[static_cast<std::size_t>(ra)] = rb;
    }
}
