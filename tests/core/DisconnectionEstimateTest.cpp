/*
 * Checks that DisconnectionEstimate gives c times p to the power d as a double, and that results
 * out of range or a bad p raise the matching exception. Two parameterised suites cover values and
 * faults, and both also look at the floating-point status flags. Those flags outlive a single
 * test, so the bodies clear them before the call.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "DisconnectionEstimate.h"
#include "Exception.h"
#include "FloatStatus.h"

namespace {

struct Estimate {
    const char* name;
    // Extended precision lets inputs such as 1e4930, far beyond a double, reach the function.
    long double c, d, p;
    double expected;
};

class DisconnectionEstimateValues : public ::testing::TestWithParam<Estimate> {};

TEST_P(DisconnectionEstimateValues, AreCTimesPToTheD) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const auto& e = GetParam();
    const double result = DisconnectionEstimate(e.c, e.d, e.p);
    EXPECT_DOUBLE_EQ(result, e.expected);
    // The comparison above takes 0.0 and -0.0 as equal, so the sign is checked separately.
    EXPECT_EQ(std::signbit(result), std::signbit(e.expected));
    EXPECT_TRUE(NoPendingFloatFlag());
}

// A result too small for a double is no error: 1e-300 cubed is 1e-900 and comes back as 0, while
// 1e-310 survives as a subnormal.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisconnectionEstimateValues,
    ::testing::Values(
        Estimate{"square_of_a_tenth", 1, 2, 0.1L, 0.01},
        Estimate{"three_quarters", 3, 2, 0.5L, 0.75}, Estimate{"cube_of_a_half", 6, 3, 0.5L, 0.75},
        Estimate{"above_one", 6, 3, 0.9L, 4.374}, Estimate{"fractional_power", 1, 0.5L, 0.25L, 0.5},
        Estimate{"negative_c", -2, 3, 0.5L, -0.25}, Estimate{"zero_c", 0, 3, 0.5L, 0.0},
        Estimate{"zero_d", 7, 0, 0.3L, 7.0}, Estimate{"underflow_to_zero", 1, 3, 1e-300L, 0.0},
        Estimate{"underflow_to_a_subnormal", 1, 1, 1e-310L, 1e-310},
        Estimate{"t_far_below_the_range", 1, 1e4930L, 0.5L, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisconnectionEstimate, OfPOneIsExactlyC) {
    // Compared exactly, since 1 to any power is 1, even for a negative or enormous d.
    for (long double d : {0.0L, 1.0L, 2.5L, 5.0L, -3.0L, 1e4000L}) {
        EXPECT_EQ(DisconnectionEstimate(12, d, 1), 12.0) << static_cast<double>(d);
    }
}

struct Fault {
    const char* name;
    long double c, d, p;
    std::string message;
};

class DisconnectionEstimateFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(DisconnectionEstimateFaults, RaiseTheFloatingPointError) {
    std::feclearexcept(FE_ALL_EXCEPT);
    const auto& f = GetParam();
    try {
        DisconnectionEstimate(f.c, f.d, f.p);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), f.message);
    }
    // The flag behind the error must not stay raised once the exception has been caught.
    EXPECT_TRUE(NoPendingFloatFlag());
}

const std::string ZeroDivide = "Floating point division by zero";
const std::string Invalid = "Invalid floating point operation";
const std::string Overflow = "Floating point overflow";

// p must be above zero whatever d is: zero counts as a division by zero even with d = 3, and a
// negative p is invalid even with d = 0. Overflow is judged on the double returned, so 1e150
// cubed, 1e450, fails although extended precision can hold it.
INSTANTIATE_TEST_SUITE_P(Cases, DisconnectionEstimateFaults,
                         ::testing::Values(Fault{"p_zero", 1, 3, 0.0L, ZeroDivide},
                                           Fault{"p_negative_zero", 1, 3, -0.0L, ZeroDivide},
                                           Fault{"p_negative", 1, 3, -0.1L, Invalid},
                                           Fault{"p_negative_with_d_zero", 1, 0, -0.5L, Invalid},
                                           Fault{"estimate_beyond_double", 1, 3, 1e150L, Overflow},
                                           Fault{"power_beyond_extended", 1, 2, 1e3000L, Overflow},
                                           Fault{"product_beyond_extended", 1e4000L, 2, 1e400L,
                                                 Overflow},
                                           Fault{"t_beyond_extended", 1, 1e4930L, 10, Overflow}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisconnectionEstimate, ErrorsHaveTheirOwnClasses) {
    // The suite above catches the base class and compares texts; this pins the concrete types.
    EXPECT_THROW(DisconnectionEstimate(1, 3, 0), EZeroDivide);
    EXPECT_THROW(DisconnectionEstimate(1, 3, -1), EInvalidOp);
    EXPECT_THROW(DisconnectionEstimate(1, 3, 1e150L), EOverflow);
}

TEST(DisconnectionEstimate, KeepsTheCallersPendingFlags) {
    std::feclearexcept(FE_ALL_EXCEPT);
    // The call underflows to zero on purpose: the caller's inexact flag must survive and no
    // underflow flag may join it.
    std::feraiseexcept(FE_INEXACT);
    DisconnectionEstimate(1, 3, 1e-300L);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT);
    // Leaves no raised flag behind for tests that run later.
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
