#pragma once

// P = c * p^d, the estimate of the probability that the planar graph falls apart, formed
// through the logarithm in extended precision and rounded to double once.
//
// Throws EZeroDivide for p = +-0, EInvalidOp for p < 0, EOverflow when p^d, c * p^d or the
// double result leaves its range. Underflow is silent: a tiny estimate comes out as 0 or a
// subnormal. The caller's floating-point environment is left as it was.
double DisconnectionEstimate(long double c, long double d, long double p);
