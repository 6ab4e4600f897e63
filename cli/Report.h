#pragma once

#include <string>

#include "Evaluate.h"

// The two forms of one input's result, from the same InputResult, numbers in the window's text
// forms with "." as the separator. Each figure has one name in both: D, C, P, P2, errP, U.
//
//   Cuts (house, p = 0.05) -> text
//   "house.edges\tD=2\tC=4\tP(0.05)=0.01\tP2(0.05)=0.0105\terrP(0.05)=-4.8%"
//                             JSON {"input":"house.edges","D":2,"C":4,"estimates":[{"p":0.05,
//                                   "P":0.01,"P2":0.0105,"errP":-0.0476...}]}
//   NoCut                  -> text "-\tno cut: a single node"
//                             JSON {"input":"-","D":null,"C":null,"estimates":[],"note":"no cut:
//                             ..."}

// One line, without its line break. A Bad result in JSON is {"input": …, "error": …}, so that a
// batch gets one line for every input.
std::string TextReport(const InputResult& result);
std::string JsonReport(const InputResult& result);

// What goes to standard error for the result, a line break after each: the reading's warnings,
// the nodes with one link and the bridges (the first MaxNamed of each named), then for each p an
// estimate that is no probability, or where P is more than EstimateTolerance off, that P is only
// a first approximation there: judged by U where it is known (asked for, or found by a cheap
// sweep), else by the next-order estimate P2, and saying which. Bad results add nothing here:
// their error is the caller's.
//
//   the house at p = 0.3 (P = 0.36, P2 = 0.468, U = 0.3427) -> no warning: P is 5 % above U
//   the office at p = 0.1                  -> "... the estimate P is -35.7% off the exact U = ..."
//
//   -p 1, the house   -> "house.edges: P = 4 is no probability: the small-p estimates do not hold
//                         at p = 1"; text "P(1)=none (4)", JSON "P":null with that "note"
std::string Diagnostics(const InputResult& result);
