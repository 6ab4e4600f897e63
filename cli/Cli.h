#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// planar-reliability-cli [--json] [--exact [--polynomial] [--max-memory SIZE]] [-p P]...
//                        [--sample [--rel-error E] [--time-limit S] [--seed N]] [--threads T]
//                        [--cuts [K]] [--links [K]] [--link-p NAME] [--terminals A,B[,C...]]
//                        [--importance] [--harden K] [--candidates FILE] [--count-connected]
//                        (--network FILE | --dual FILE)... [--dual-out FILE]
//                        [--plot FILE] [--draw FILE]
//
// For each input, in the order given, one line on `out`: D, C and for each p the estimate
// P = C * p^D (p = 0.1 when none is given), with P2 and errP where the dual gives the next term,
// numbers in the window's text forms with "." as the separator, or with --json one JSON object.
// Faults go to `err` naming the file and line. Returns the exit status: 0 when every input was
// read, 1 when one was bad, 2 on bad usage. The three steps: Options.h, Evaluate.h, Report.h.
//
//   --network triangle.edges      ->
//   "triangle.edges\tD=2\tC=3\tP(0.1)=0.03\tP2(0.1)=0.028\terrP(0.1)=+7.1%"
//   --json --network tetrahedron.edges ->
//   {"input":"tetrahedron.edges","D":3,"C":4,"estimates":[{"p":0.1,"P":0.004,"P2":0.0043,
//    "errP":-0.06976744186046512}]}
//   --network k33.edges           -> "k33.edges\tD=3\tC=6\tP(0.1)=0.006…", and on err "k33.edges:
//                                    not planar (these links form …): … its own links are swept"
//   -p 0 --network a.edges        -> exit 2, "-p: 0 is not between 0 and 1" on err
int RunCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
           std::ostream& err);
