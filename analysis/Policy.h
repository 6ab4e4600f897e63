#pragma once

#include <cstddef>
#include <cstdint>

#include "Limits.h"

// How much an analysis may spend, named by the program that spends it: the tool takes the
// machine (4 GiB for the sweep, a minute of sampling for each p), the window shares it with its
// user (512 MiB and a second for the sweep, then half a minute of sampling).
struct Policy {
    std::size_t sweepBudget = ToolSweepBudget;  // bytes
    double sweepSeconds = 0;                    // the sweep gives way after this long; 0: never
    // The cycle counts of the next term give up past this many steps (DualTable.h).
    std::uint64_t cycleSteps = UINT64_MAX;
    // Sampling: the interval's half-width relative to U, seconds for each p, the seed, threads.
    double relError = DefaultRelError;
    double sampleSeconds = ToolSampleSeconds;
    std::uint64_t seed = DefaultSeed;
    int threads = 0;  // 0: every core
    // The curve's sampled points, where the sweep does not fit: coarser, and quicker each.
    double curveRelError = CurveRelError;
    double curveSecondsAPoint = ToolCurveSecondsAPoint;

    static Policy Tool();
    static Policy Window();
};
