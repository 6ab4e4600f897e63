#pragma once

#include <gtest/gtest.h>

#include <cfenv>

// No floating-point flag may be left pending by a conversion or an estimate.
inline ::testing::AssertionResult NoPendingFloatFlag() {
    const int raised = std::fetestexcept(FE_ALL_EXCEPT);
    if (raised == 0) return ::testing::AssertionSuccess();
    std::feclearexcept(FE_ALL_EXCEPT);
    return ::testing::AssertionFailure() << "pending flags 0x" << std::hex << raised;
}
