/*
 * The tool runs on the struct's defaults; the window replaces its memory, time and step limits,
 * keeping precision, seed and threads.
 */
#include "Policy.h"

Policy Policy::Tool() {
    return Policy{};
}

Policy Policy::Window() {
    Policy policy;
    policy.sweepBudget = WindowSweepBudget;
    policy.sweepSeconds = WindowSweepSeconds;
    policy.cycleSteps = MaxCycleSteps;
    policy.sampleSeconds = WindowSampleSeconds;
    policy.curveSecondsAPoint = WindowCurveSecondsAPoint;
    return policy;
}
