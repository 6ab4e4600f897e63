#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Network.h"

// Availability, the figure engineers give for a link (the share of the time it works, 0.9995),
// and the figures they read back for the network: downtime a year and "nines". A link's p is its
// unavailability, 1 - availability; downtime a year is U times the minutes of a mean year
// (365.25 days); the nines are -log10 U.
//
//   availabilities 0.9995, 0.999   -> p 0.0005, 0.001
//   U = 0.001                      -> 525.96 minutes a year, 3 nines
//   U = 0                          -> 0 minutes, no figure of nines (there are no end of them)
inline constexpr double MinutesPerYear = 365.25 * 24 * 60;  // 525,960

// The links' own figures, read as availabilities, made their p; the warning that they look like
// availabilities (NoteAvailabilities) is taken back.
void TakeAvailabilities(Network& network);
double DowntimeMinutesPerYear(long double U);
std::optional<double> Nines(long double U);
