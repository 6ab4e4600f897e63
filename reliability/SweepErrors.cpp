/*
 * Builds the sweep's refusal message, with byte counts put in readable units, and keeps the
 * figures beside it.
 */
#include "SweepErrors.h"

#include <cmath>

namespace {

// "512 MiB", or "3 KiB" for what is smaller than one; "over a million GiB" past that.
std::string Size(double bytes) {
    constexpr double GiB = 1024.0 * 1024.0 * 1024.0;
    // Tested first, as converting a double beyond long long's range is undefined.
    if (bytes > 1e6 * GiB) return "over a million GiB";
    if (bytes >= 1024.0 * 1024.0)
        return std::to_string(static_cast<long long>(bytes / (1024.0 * 1024.0))) + " MiB";
    // Rounded up, so 1 byte reads as 1 KiB, not 0; MiB above are truncated.
    return std::to_string(static_cast<long long>(std::ceil(bytes / 1024.0))) + " KiB";
}

}  // namespace

SweepTooLarge::SweepTooLarge(int width, double bytes, std::size_t budget)
    : std::runtime_error(
          "the exact sweep's frontier is " + std::to_string(width) + " wide: it would need " +
          (bytes > 0 ? "about " + Size(bytes) : std::string("more states than it can number")) +
          ", above the budget of " + Size(static_cast<double>(budget))),
      width_(width),
      overBudget_(true),
      bytes_(bytes) {}
