#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Analysis.h"
#include "DualTable.h"
#include "Findings.h"
#include "Limits.h"
#include "Options.h"

// The work for one input: read it, ask the analysis (Analysis.h) for what the options name, into
// one result with an explicit status that the text and the JSON report both render (Report.h).
//
//   --network house.edges, p = 0.1    -> Cuts: D = 2, C = 4, P = 0.04, P2 = 0.044, errP = -9.1 %
//   --network of "a b\nb c\n"          -> Cuts: D = 1, C = 2, bridges a-b (line 1), b-c (line 2),
//                                        one-link nodes a (line 1), c (line 2)
//   --network of "1 2\n3 4\n"          -> Cuts: D = 0, C = 1 (in pieces: P = 1)
//   --network of "solo solo\n"         -> NoCut "no cut: a single node", with the reader's warning
//   --dual of "0 1\n1 0\n"             -> NoCut "no cut of 5 links or fewer: ..., a forgotten
//                                        outer face is the usual cause"
//   --dual of "0 1\n0 0\n"             -> Bad "-:1: row 1, column 2 holds 1 but row 2, column 1
//                                        holds 0; a dual is symmetric"
//   --network of "a b c d\n"           -> Bad "-:1: expected two node names, found 4"
//   --network of K3,3                  -> Cuts: D = 3, C = 6, crossings named
//   --network of "a b 0.1\nb c 0.2\nc a 0.3\n"
//                                      -> Cuts: D = 2, C = 3, P = 0.11, its own p
//   --sample, the house, p = 0.1      -> Cuts: D = 2, C = 4, U = 0.04185 in [0.04156, 0.04215]

// The findings of one input (Analysis.h) with what reading it gave: its status, the reader's
// warnings, and the bridges and one-link nodes named by line.
struct InputResult : Findings {
    enum class Status { Cuts, NoCut, Bad } status = Status::Cuts;
    std::string file;
    std::string error;                  // Bad: the message, naming the file and line
    std::vector<std::string> warnings;  // what the reading noticed, for stderr
    // D = 1: the links that alone disconnect, "u-v (line n)", the first MaxNamed of them.
    std::vector<std::string> bridges;
    std::size_t bridgeCount = 0;
    // Nodes with one link, "x (line n)", the first MaxNamed: those whose name is one letter from
    // another node's ("x (line n) beside y", a likely slip), and the others.
    std::vector<std::string> slips, leaves;
    std::size_t slipCount = 0, leafCount = 0;  // leafCount: slips included
    std::shared_ptr<const DualTable> dual;     // a network's dual, for --dual-out
    // A network with crossings: the links that show it (a subdivided K5 or K3,3), the first
    // MaxNamed named.
    std::vector<std::string> crossings;
    std::size_t crossingCount = 0;
    // Where each link's own p came from ("its third field", "the edges' attribute p"); empty when
    // every link has the one p asked for.
    std::string ownP;
    bool ownPSetAside = false;  // the file gives them, and -p gives every link one p instead
    bool availability = false;  // they were given as availabilities: U also as downtime, nines
    // Where nodes fail too: where their p came from ("every node at 0.01", a file); else empty.
    std::string nodeP;
    std::string groups;                  // where the shared-risk groups came from, and how many
    std::vector<std::string> terminals;  // --terminals: the nodes that must stay connected
};

// `in` is read for the file "-". Never throws for a bad input: that is a Bad result. `progress`
// hears of a sampling run while it lasts, with the p it samples at; `sweeping` of each exact
// sweep's steps.
InputResult EvaluateInput(const Input& input, const CliOptions& options, std::istream& in,
                          const SampleListener& progress = {}, const SweepListener& sweeping = {},
                          const OrderListener& ordering = {});

// Writes a network's dual as CSV for the window (--dual-out), or says why it cannot: no dual, loops
// of bridges, larger than the window opens, or the file cannot be written. Nothing on success.
std::optional<std::string> WriteDualOut(const InputResult& result, const std::string& file);
