/*
 * Reports how far a long computation has got, without flooding the output. Sweep, Order and Sample
 * each format one line and pass it to Say, which decides whether it is due; Start must come first,
 * as the times count from it.
 */
#include "Progress.h"

#include <cstdio>

void Progress::Start() {
    start_ = Clock::now();
    // The minimum stands for "nothing said yet". Say tests for it before subtracting, which would
    // overflow.
    last_ = Clock::time_point::min();
}

void Progress::Say(const std::string& line) {
    const auto now = Clock::now();
    if (now - start_ < std::chrono::seconds(1)) return;
    // A terminal gets at most four updates a second, a log one line in ten seconds.
    if (last_ != Clock::time_point::min() &&
        now - last_ < (terminal_ ? std::chrono::milliseconds(250) : std::chrono::seconds(10)))
        return;
    last_ = now;
    if (terminal_) {
        // Returns to the line's start and erases what a longer previous text left behind.
        err_ << '\r' << line << "\033[K" << std::flush;
        shown_ = true;
    } else {
        err_ << line << '\n' << std::flush;
    }
}

void Progress::Sweep(std::size_t step, std::size_t steps) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    char line[120];
    // step counts from 0, so it is shown plus one.
    std::snprintf(line, sizeof line, "exact sweep: step %zu of %zu, %.0f s", step + 1, steps,
                  seconds);
    Say(line);
}

void Progress::Order(double share) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    char line[120];
    std::snprintf(line, sizeof line,
                  "ordering the links for the exact sweep: %.0f %% of the search at most, %.0f s",
                  share * 100, seconds);
    Say(line);
}

void Progress::Sample(long double p, const SampleProgress& now) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    char line[160];
    std::snprintf(line, sizeof line,
                  "sampling at p = %Lg: %lld samples, %.2f %% of U either side, %.0f s", p,
                  static_cast<long long>(now.samples), now.halfWidth * 100, seconds);
    Say(line);
}

void Progress::Clear() {
    if (shown_) err_ << "\r\033[K" << std::flush, shown_ = false;
}
