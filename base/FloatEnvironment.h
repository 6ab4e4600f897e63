#pragma once

#include <cfenv>

// Runs a computation in a private floating-point environment: on entry the status flags are
// cleared (traps stay masked, as they always are here); on exit, whatever way it is left, the
// caller's environment comes back, so no flag raised inside is left pending.
class FloatEnvironmentGuard {
  public:
    FloatEnvironmentGuard() { std::feholdexcept(&saved_); }
    ~FloatEnvironmentGuard() { std::fesetenv(&saved_); }
    FloatEnvironmentGuard(const FloatEnvironmentGuard&) = delete;
    FloatEnvironmentGuard& operator=(const FloatEnvironmentGuard&) = delete;

  private:
    std::fenv_t saved_;
};

// Forces a value through memory so that the operation producing it has run (and raised its
// flags) before the next flag test; the compiler may otherwise move it past the test.
template <class T>
inline T Settled(T value) {
    volatile T stored = value;
    return stored;
}
