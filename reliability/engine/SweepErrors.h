#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

// Why a frontier sweep gives no answer, and what ends one early.

// A stop from outside (SweepStopped) and a time (SweepOutOfTime), read between two edges (and
// between the parts of a wide one); the threads a wide step may share (SweepSteps.h), which
// change how long it takes, never what it gives.
struct SweepControls {
    const std::atomic<bool>* stop = nullptr;
    double seconds = 0;  // 0: no time limit
    int threads = 1;     // 0: one a core
    // The fewest states of a step that is split into shards and shared (0: WideStepStates).
    std::size_t wideStates = 0;
    // Hears before each step of the plan's: (step, steps), on the sweep's thread.
    std::function<void(std::size_t, std::size_t)> progress;
};

// The controls for one pass of several heard of as one run: the pass's step s (of its own
// count) as step before + s of `total`.
SweepControls Offset(const SweepControls& controls, std::size_t before, std::size_t total);

// A sweep that would pass its memory budget, refused before it starts (or as soon as it passes).
class SweepTooLarge : public std::runtime_error {
  public:
    SweepTooLarge(int width, double bytes, std::size_t budget);
    // Passed its budget on the way, at step `step` (from 0) of `steps`, holding `bytes`: what it
    // would need in all is more, and unknown.
    static SweepTooLarge Passed(int width, double bytes, std::size_t budget, std::size_t step,
                                std::size_t steps);
    // Bound to pass it: at step `step` of `steps`, holding `bytes` after `seconds`, it would need
    // about `projected` in all, and take about `total` seconds.
    static SweepTooLarge Projected(int width, double bytes, double projected, std::size_t budget,
                                   std::size_t step, std::size_t steps, double total);
    // Too large for another reason than memory, said in `why`.
    SweepTooLarge(int width, const std::string& why) : std::runtime_error(why), width_(width) {}
    int Width() const { return width_; }
    bool OverBudget() const { return overBudget_; }
    // What it would need; 0 where it is past counting or not a matter of memory.
    double Bytes() const { return bytes_; }

  private:
    int width_;
    bool overBudget_ = false;
    double bytes_ = 0;
};

// A sweep stopped from outside (a newer command), between two edges.
class SweepStopped : public std::runtime_error {
  public:
    SweepStopped() : std::runtime_error("the exact sweep was stopped") {}
};

// A sweep that ran past its time, between two edges.
class SweepOutOfTime : public std::runtime_error {
  public:
    SweepOutOfTime() : std::runtime_error("the exact sweep took too long") {}
};
