#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Network.h"

// The figures engineers keep for a link instead of its chance to fail, and how each becomes its
// p. Each is read where the p would be (an edge list's third field, or the edges' attribute)
// and made a p before anything else reads the network.
//
// - Availability A (0.9995): p = 1 - A (Availability.h).
// - MTBF and MTTR in hours (an edge list's third and fourth fields, or two attributes): p is the
//   share of the time the link is down, MTTR / (MTBF + MTTR) (MTBF read as the mean time it
//   works between two repairs).
// - A length in km and a failure rate per km a year (fibre cuts): p is the chance of at least
//   one cut in a year, 1 - e^(-rate * km), the cuts coming as Poisson's; or, given the hours one
//   takes to repair, the share of the time down, as MTTR / (MTBF + MTTR) with MTBF = 8766 h /
//   (rate * km). Where no length is given, the great-circle distance between the link's ends
//   (the haversine on a sphere of the Earth's mean radius, 6371.0088 km).
//
//   MTBF 9990 h, MTTR 10 h                         -> p 0.001
//   rate 0.001 a km, 100 km                        -> p 1 - e^-0.1 = 0.0951625819640404
//   rate 0.001 a km, 100 km, 12 h to repair        -> p 1.2 / (8766 + 1.2) = 0.000136876…
//   London (-0.1276, 51.5072) to Paris (2.3522, 48.8566) -> 343.6 km
enum class LinkFigure { P, Availability, Hours, Km };

// A rate per km as the tool is given it.
struct PerKm {
    double rate = 0;         // cuts per km a year, above 0
    double repairHours = 0;  // 0: p is the chance of a cut in a year
};

inline constexpr double HoursPerYear = 8766;  // 365.25 days
inline constexpr double EarthRadiusKm = 6371.0088;

double HoursP(double mtbf, double mttr);
double PerKmP(const PerKm& perKm, double km);
// Between two places given as longitude and latitude in degrees.
double GreatCircleKm(double x1, double y1, double x2, double y2);

// A figure that is no p, as a file gives it: a number above 0 ("9990", "1e3", "12,5" with a
// decimal comma); nothing for any other text, 0, or a figure past all reason (inf, nan).
std::optional<double> PositiveFigure(std::string_view text);

// What a link's fields past its two nodes hold, for an edge list's reader and its messages.
struct LinkColumns {
    int count = 1;            // 1, or 2 (MTBF and MTTR)
    bool probability = true;  // a number from 0 to 1; else PositiveFigure
    std::string_view words;   // what they are, for a message: "its MTBF and MTTR in hours"
};
LinkColumns ColumnsOf(LinkFigure figure);

// The network's links' figures as read (linkP, and linkRepair for MTTR) made their p. A length
// that is not given is the great-circle distance between the link's ends; where a link's ends
// have no place either, NetworkError names it.
//
//   "a b\nb c\n", a length    -> NetworkError line 1 "line 1 (a-b) and 1 more links: no length
//                                in km: give each link its length as a third field"
void TakeFigures(Network& network, LinkFigure figure, const PerKm& perKm = {});
