#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// planar-reliability-cli [--json] [-p P]... (--network FILE | --dual FILE)... [--dual-out FILE]
//
// For each input, in the order given, one line on `out`: D, C and for each p the estimate
// P = C * p^D (p = 0.1 when none is given), numbers in the window's text forms with "." as the
// separator, or with --json one JSON object. Faults go to `err` naming the file and line.
// Returns the exit status: 0 when every input was read, 1 when one was bad, 2 on bad usage.
//
//   --network triangle.edges      -> "triangle.edges\tD=2\tC=3\tP(0.1)=0.03"
//   --json --network k4.edges     ->
//   {"input":"k4.edges","D":3,"C":4,"estimates":[{"p":0.1,"P":0.004}]}
//   --network k5.edges            -> exit 1, "k5.edges: not planar: ..." on err
//   -p 0 --network a.edges        -> exit 2, "-p: ... between 0 and 1"
int RunCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
           std::ostream& err);
