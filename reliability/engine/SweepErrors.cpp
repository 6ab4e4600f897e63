/*
 * Words the refusals of a sweep that needs too much memory, and renumbers progress for one pass of
 * several. The constructor defined here words an estimate; Passed and Projected word a refusal at
 * a step, starting from the header's constructor, which takes a finished message, and then setting
 * the budget fields.
 */
#include "SweepErrors.h"

#include <cmath>

namespace {

// "512 MiB", or "3 KiB" for what is smaller than one.
std::string Size(double bytes) {
    if (bytes >= 1024.0 * 1024.0)
        return std::to_string(static_cast<long long>(bytes / (1024.0 * 1024.0))) + " MiB";
    // Rounded up, so that a single byte reads 1 KiB, where whole MiB are cut down: 1.9 MiB reads 1
    // MiB.
    return std::to_string(static_cast<long long>(std::ceil(bytes / 1024.0))) + " KiB";
}

// Past this a need is said in words: its MiB would not fit the number written.
constexpr double MaxShownBytes = 1e6 * 1024.0 * 1024.0 * 1024.0;

}  // namespace

SweepTooLarge SweepTooLarge::Passed(int width, double bytes, std::size_t budget, std::size_t step,
                                    std::size_t steps) {
    SweepTooLarge passed(width, "the exact sweep's frontier is " + std::to_string(width) +
                                    " wide: at step " + std::to_string(step + 1) + " of " +
                                    std::to_string(steps) + " it already held " + Size(bytes) +
                                    ", above the budget of " + Size(static_cast<double>(budget)));
    // The constructor that takes a message leaves overBudget_ false and bytes_ 0, so both are set
    // here.
    passed.overBudget_ = true;
    passed.bytes_ = bytes;
    return passed;
}

SweepTooLarge SweepTooLarge::Projected(int width, double bytes, double projected,
                                       std::size_t budget, std::size_t step, std::size_t steps,
                                       double total) {
    SweepTooLarge bound(width, "the exact sweep's frontier is " + std::to_string(width) +
                                   " wide: at step " + std::to_string(step + 1) + " of " +
                                   std::to_string(steps) + " it held " + Size(bytes) +
                                   " and by the states it meets would need about " +
                                   Size(projected) + " in all, above the budget of " +
                                   Size(static_cast<double>(budget)) + ", and take about " +
                                   std::to_string(static_cast<long long>(std::ceil(total))) + " s");
    bound.overBudget_ = true;
    // The projected need, not the bytes held at this step.
    bound.bytes_ = projected;
    return bound;
}

// The cap is tested first, so an infinite estimate reads as over a million GiB; zero fails both
// tests and reads as past numbering.
SweepTooLarge::SweepTooLarge(int width, double bytes, std::size_t budget)
    : std::runtime_error("the exact sweep's frontier is " + std::to_string(width) +
                         " wide: it would need " +
                         (bytes > MaxShownBytes ? std::string("over a million GiB")
                          : bytes > 0           ? "about " + Size(bytes)
                                                : std::string("more states than it can number")) +
                         ", above the budget of " + Size(static_cast<double>(budget))),
      width_(width),
      overBudget_(true),
      bytes_(bytes) {}

SweepControls Offset(const SweepControls& controls, std::size_t before, std::size_t total) {
    SweepControls part = controls;
    // An empty progress stays empty: wrapped, it would test as set and throw when called. With
    // before 100 and total 250, the pass's step 7 is heard as 107 of 250.
    if (controls.progress)
        part.progress = [progress = controls.progress, before, total](
                            std::size_t step, std::size_t) { progress(before + step, total); };
    return part;
}
