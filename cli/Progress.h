#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

#include "Sampler.h"

// What the tool says of long work on standard error, once it has lasted a second: on a terminal
// one line kept over (and wiped when the work ends), else a plain line every ten seconds, so that
// a log shows the work is alive without filling up.
//
//   a sweep at step 120 of 895, 3 s in, on a terminal
//       -> "\rexact sweep: step 120 of 895, 3 s\033[K"
//   the search for a sweep's order at a third of its most work, 2 s in, into a log
//       -> "ordering the links for the exact sweep: 33 % of the search at most, 2 s\n"
//   sampling at p = 0.1, 4 s in, into a log
//       -> "sampling at p = 0.1: 52000 samples, 1.40 % of U either side, 4 s\n"
class Progress {
  public:
    Progress(std::ostream& err, bool terminal) : err_(err), terminal_(terminal) {}

    // The next input's work starts: its time counts from now.
    void Start();
    void Sweep(std::size_t step, std::size_t steps);
    void Order(double share);
    void Sample(long double p, const SampleProgress& now);
    // Wipes a terminal's kept line, before what is printed next.
    void Clear();

  private:
    void Say(const std::string& line);

    using Clock = std::chrono::steady_clock;
    std::ostream& err_;
    bool terminal_;
    bool shown_ = false;
    Clock::time_point start_ = Clock::now(), last_ = Clock::time_point::min();
};
