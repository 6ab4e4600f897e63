#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "DualTable.h"
#include "NetworkDual.h"

// What an analysis is of: a network read from a file (its names, lines and drawing come with it),
// or a table typed or opened as the window's matrix, taken as a dual.
//
//   the house's NetworkDual          -> its dual 0 3 2 / 3 0 1 / 2 1 0, names 1..5
//   "a b\nb c\n" (two bridges)       -> its dual without loops, 2 loops, D = 1 and C = 2 known
//   "1 2\n3 4\n" (in pieces)         -> no dual, 2 links in pieces, D = 0 and C = 1 known
//   the typed table 0 1 3 / 1 0 2 / 3 2 0 -> that table as the dual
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

    // A network's outcome of Kind Dual, Bridges or InPieces; any other is a caller's bug.
    static Subject OfNetwork(std::shared_ptr<const NetworkDual> network);
    // A table that is a dual (FirstNonDualCell found nothing).
    static Subject OfTable(std::shared_ptr<const DualTable> table);
};
