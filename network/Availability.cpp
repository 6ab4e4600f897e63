/*
 * Flips availabilities into failure probabilities and words an unavailability as yearly downtime
 * or nines.
 */
#include "Availability.h"

#include <algorithm>
#include <cmath>

void TakeAvailabilities(Network& network) {
    // Made before the flip: the warning is found by its exact text, which depends on these
    // figures.
    const std::string note = AvailabilityNote(network.linkP);
    std::erase(network.warnings, note);
    for (double& p : network.linkP) p = 1 - p;
}

double DowntimeMinutesPerYear(long double U) {
    return static_cast<double>(U * static_cast<long double>(MinutesPerYear));
}

std::optional<double> Nines(long double U) {
    if (!(U > 0)) return std::nullopt;
    return static_cast<double>(-std::log10(U));
}
