#pragma once

#include <QString>

#include "Limits.h"  // MaxGridOrder
#include "NetworkDual.h"

// Network files in the window: a file named *.edges or *.edgelist holds a network, one link
// "u v" per line (the command-line tool's --network); its dual's adjacency matrix is what the
// grid gets. Faults are Exceptions with a Russian message naming the file: a network that is not
// planar, already in pieces, with bridges (the dual's loops have no place in the matrix), without
// links, or whose dual is larger than the window fills.
//
//   house.edges (1-2 2-3 3-4 4-1 3-5 4-5) -> the 3 x 3 matrix of its faces: 0 3 2 / 3 0 1 / 2 1 0
//   a path a-b, b-c                       -> "... мосты ... таких связей 2: a–b (строка 1),
//                                            b–c (строка 2). Узлы только с одной связью ...: a
//                                            (строка 1), c (строка 2). ..."
bool IsNetworkFile(const QString& path);
NetworkDual ReadNetworkFile(const QString& path);
