/*
 * Turns the figures a file gives for its links into failure probabilities, in place. linkP carries
 * the raw figure in and the p out, so TakeFigures must run just once on a network: a second run
 * would take the p's for figures. ColumnsOf tells a reader which fields to expect for the same
 * kinds of figure.
 */
#include "LinkFigures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Availability.h"

double HoursP(double mtbf, double mttr) {
    return mttr / (mtbf + mttr);
}

double PerKmP(const PerKm& perKm, double km) {
    const double cuts = perKm.rate * km;  // a year's, on average
    // MTTR / (MTBF + MTTR) with both parts multiplied by the cuts a year, so a rate or length of 0
    // gives 0 with no division by zero.
    if (perKm.repairHours > 0) {
        const double down = cuts * perKm.repairHours;
        return down / (HoursPerYear + down);
    }
    // expm1 keeps the digits of a tiny chance: for 1e-18 cuts, 1 - exp(-cuts) would round to 0.
    return -std::expm1(-cuts);
}

double GreatCircleKm(double x1, double y1, double x2, double y2) {
    constexpr double radians = std::numbers::pi / 180;
    const double dLat = (y2 - y1) * radians, dLon = (x2 - x1) * radians;
    const double h =
        std::sin(dLat / 2) * std::sin(dLat / 2) +
        std::cos(y1 * radians) * std::cos(y2 * radians) * std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can lift the root just past 1 for places on opposite sides of the globe, where asin
    // would give NaN.
    return 2 * EarthRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}

std::optional<double> PositiveFigure(std::string_view text) {
    const std::optional<double> value = FileNumber(text);
    if (!value || !std::isfinite(*value) || !(*value > 0)) return std::nullopt;
    return value;
}

LinkColumns ColumnsOf(LinkFigure figure) {
    switch (figure) {
        case LinkFigure::Hours: return {2, false, "its MTBF and MTTR in hours, numbers above 0"};
        case LinkFigure::Km: return {1, false, "its length in km, a number above 0"};
        case LinkFigure::P:
        case LinkFigure::Availability: break;
    }
    return {1, true, "its own p, a number from 0 to 1"};
}

void TakeFigures(Network& network, LinkFigure figure, const PerKm& perKm) {
    switch (figure) {
        case LinkFigure::P: return;
        case LinkFigure::Availability: TakeAvailabilities(network); return;
        case LinkFigure::Hours:
            // Needs linkRepair in step with linkP, one MTTR for each MTBF; it is cleared once used
            // up.
            for (std::size_t k = 0; k < network.linkP.size(); ++k)
                network.linkP[k] = HoursP(network.linkP[k], network.linkRepair[k]);
            network.linkRepair.clear();
            return;
        case LinkFigure::Km: break;
    }
    if (network.linkP.empty()) {
        // No lengths given: the distance between the link's ends, where the file places them.
        const Places& at = network.places;
        auto placed = [&](std::size_t v) {
            return at.Any() && !std::isnan(at.x[v]) && !std::isnan(at.y[v]);
        };
        std::size_t unplaced = 0;
        // The loop goes on past the first link without places so that the message can count the
        // rest. linkP then falls short of the links, but the throw below keeps it from being used.
        const Link* first = nullptr;
        for (const Link& link : network.links) {
            const auto u = static_cast<std::size_t>(link.u), v = static_cast<std::size_t>(link.v);
            if (!placed(u) || !placed(v)) {
                if (unplaced++ == 0) first = &link;
                continue;
            }
            network.linkP.push_back(GreatCircleKm(at.x[u], at.y[u], at.x[v], at.y[v]));
        }
        if (first)
            throw NetworkError(
                first->line,
                LinkPlace(network, first->line) + " (" +
                    ShownName(network.names[static_cast<std::size_t>(first->u)]) + "-" +
                    ShownName(network.names[static_cast<std::size_t>(first->v)]) + ")" +
                    (unplaced > 1 ? " and " + std::to_string(unplaced - 1) + " more links" : "") +
                    ": no length in km: " +
                    (network.edgeNumbers
                         ? "an end has no Longitude and Latitude; name the edges' attribute of "
                           "km with --link-p"
                         : "give each link its length as a third field"),
                NetworkError::Fault::Probability);
    }
    for (double& km : network.linkP) km = PerKmP(perKm, km);
}
