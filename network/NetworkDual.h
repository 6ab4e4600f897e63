#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "DualTable.h"
#include "Network.h"
#include "PlanarDual.h"

// One road from a network file's text to what both programs work on: the network read, embedded
// and its dual built, or the reason why there is no dual, with the links that show it. The front
// ends only word the outcome, each in its language.
//
//   "1 2\n2 3\n3 4\n4 1\n3 5\n4 5\n" (the house) -> Dual, 3 faces: 0 3 2 / 3 0 1 / 2 1 0
//   "a b\nb c\n"                                 -> Bridges a-b (line 1), b-c (line 2); the dual
//                                                   without its loops (D = 1, C = 2); leaves a
//                                                   (line 1), c (line 2)
//   "a b\nc d\n"                                 -> InPieces
//   "x x\n"                                      -> SingleNode (with the reader's warning)
//   "# nothing\n"                                -> NoLinks
//   K3,3                                         -> NotPlanar, its nine links by line
//   "1 2 3\n"                                    -> NetworkError line 1 (text that is no network)
struct NetworkDual {
    enum class Kind { Dual, Bridges, InPieces, SingleNode, NoLinks, NotPlanar } kind = Kind::Dual;
    Network network;
    // Dual and Bridges: the faces' adjacency; a bridge's loop has no place in it.
    std::optional<DualTable> dual;
    std::vector<Link> bridges;      // Bridges: by line
    std::vector<Link> obstruction;  // NotPlanar: a subdivided K5 or K3,3, by line
    std::vector<DualEdge> edges;    // Dual and Bridges: the dual's edges with their links
    // Nodes with one link, in the order they first appear: always a bridge, and a likely slip in
    // a name where it is one letter from another node's (Lookalikes.h).
    struct Leaf {
        int node;
        int line;                 // of its one link
        std::optional<int> like;  // the node whose name this one's looks like a slip of
    };
    std::vector<Leaf> leaves;
};

// The positions in network.links of the bridges (each link has a line of its own).
std::vector<int> BridgeLinks(const NetworkDual& outcome);

// Throws NetworkError for text that is no network, std::runtime_error only when the planarity
// library itself fails (out of memory).
NetworkDual NetworkToDual(std::string_view text);
// The same from a network already read.
NetworkDual NetworkToDual(Network network);
