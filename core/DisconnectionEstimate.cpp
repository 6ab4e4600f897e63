#include "DisconnectionEstimate.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "Exception.h"
#include "FloatEnvironment.h"

static_assert(sizeof(long double) >= 10, "long double must be the x87 extended format");

namespace {

constexpr long double Ln2 = 0.693147180559945309417232121458176568L;
constexpr long double Log2E = 1.442695040888963407359924681001892137L;

// Raises the error for the flags the last step set, then clears them for the next step.
void RaiseOnFault() {
    const int raised = std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    std::feclearexcept(FE_ALL_EXCEPT);
    if (raised & FE_DIVBYZERO) throw EZeroDivide();
    if (raised & FE_INVALID) throw EInvalidOp();
    if (raised & FE_OVERFLOW) throw EOverflow();
}

// e^t as 2^(t log2 e): the whole part of the exponent goes to the binary exponent, the
// fraction in [-1/2, 1/2] to exp2, so that no intermediate overflows before the last step.
long double ExpExtended(long double t) {
    const long double y = Settled(t * Log2E);
    if (std::isinf(y)) {
        if (y < 0) {  // far below the range: the power is simply 0
            std::feclearexcept(FE_ALL_EXCEPT);
            return 0.0L;
        }
        throw EOverflow();
    }
    const long double whole = std::nearbyint(y);
    const long double fraction = y - whole;
    // Beyond +-20000 the result is inf or 0 either way; the clamp keeps the cast defined.
    const long exponent = static_cast<long>(std::clamp(whole, -20000.0L, 20000.0L));
    return Settled(std::scalbln((std::exp2(fraction) - 1.0L) + 1.0L, exponent));
}

}  // namespace

double DisconnectionEstimate(long double c, long double d, long double p) {
    FloatEnvironmentGuard guard;

    const long double logP = Settled(std::log2(p) * Ln2);
    RaiseOnFault();

    const long double t = Settled(d * logP);
    if (std::isinf(t) && t < 0) {
        std::feclearexcept(FE_ALL_EXCEPT);  // d * ln p far below zero: the power underflows
    } else {
        RaiseOnFault();
    }

    const long double power = ExpExtended(t);
    RaiseOnFault();

    const long double estimate = Settled(power * c);
    RaiseOnFault();

    const double rounded = Settled(static_cast<double>(estimate));
    RaiseOnFault();
    return rounded;
}
