#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "DualTable.h"
#include "NetworkDual.h"
#include "RiskGroups.h"

// What an analysis is of: a network read from a file (its names, lines and drawing come with it),
// or a table typed or opened as the window's matrix, taken as a dual.
//
//   the house's NetworkDual          -> its dual 0 3 2 / 3 0 1 / 2 1 0, names 1..5
//   "a b\nb c\n" (two bridges)       -> its dual without loops, 2 loops, D = 1 and C = 2 known
//   "1 2\n3 4\n" (in pieces)         -> no dual, 2 links in pieces, D = 0 and C = 1 known
//   K3,3 (crossings)                  -> no dual: the network's own links are swept
//   "a b 0.1\nb c 0.2\nc a 0.3\n"       -> its dual, and each link's own p: its own links swept
//   the typed table 0 1 3 / 1 0 2 / 3 2 0 -> that table as the dual
// Which model answers for it (FailureModel.h) follows from what it holds: ChooseModel.
struct Subject {
    struct Cuts {
        int D = 0;
        double C = 0;
    };
    std::shared_ptr<const NetworkDual> network;  // when it is a network
    std::shared_ptr<const DualTable> dual;       // without the loops of bridges
    std::int64_t loops = 0;                      // the network's bridges
    std::int64_t inPiecesLinks = -1;             // a network in pieces: its links
    std::optional<Cuts> known;                   // D and C where they need no count
    // Each link's own p, by position in the network's links: the file's, unless the front end
    // gives every link one p. Empty: every link fails with the p asked for.
    std::vector<long double> linkP;
    // The nodes that must stay connected, by node; empty: every node.
    std::vector<char> terminals;
    // Each node's own p of failing, by node (0: it never fails); empty: no node fails.
    std::vector<long double> nodeP;
    // Shared-risk groups of links that fail together; empty: none.
    RiskGroups groups;
    // Only these nodes must stay connected: the analysis is of them (a network in pieces may
    // hold them in one).
    void SetTerminals(std::vector<char> marked);
    // Nodes fail too, each with its own p (by node): a network in pieces may then still be
    // whole, where all but one piece's nodes fail.
    void SetNodeP(std::vector<long double> p);
    // Links fail in groups too: D and C then count failure events (groups and single elements).
    void SetGroups(RiskGroups risks);

    // A network's outcome of Kind Dual, Bridges, InPieces or NotPlanar, with its links' own p
    // where its file gives them; any other kind is a caller's bug.
    static Subject OfNetwork(std::shared_ptr<const NetworkDual> network);
    // A table that is a dual (FirstNonDualCell found nothing).
    static Subject OfTable(std::shared_ptr<const DualTable> table);

  private:
    void Reopen();
};
