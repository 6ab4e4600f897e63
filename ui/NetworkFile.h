#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "Limits.h"  // MaxGridOrder
#include "NetworkDual.h"

// Network files in the window: whatever its name, a file holds a network when its content says
// so: GraphML, GML, or lines of two node names, with or without each link's own p (the
// command-line tool's --network); its dual's adjacency matrix is what the grid gets (with
// bridges, without their loops; a network with crossings has none). A square table of integers
// is a matrix. Faults are Exceptions with a Russian message naming the file: a network already in
// pieces, without links, or whose dual is larger than the window fills.
//
//   house.edges (1-2 2-3 3-4 4-1 3-5 4-5) -> the 3 x 3 matrix of its faces: 0 3 2 / 3 0 1 / 2 1 0
//   a path a-b, b-c                       -> its one face: the 1 x 1 matrix 0; BridgesText ":
//                                            a–b (строка 1), b–c (строка 2). Узлы, висящие на
//                                            одной связи: a (строка 1), c (строка 2)"
//
//   house.edges, house.csv, Abilene.graphml -> a network      "0 1 1\n1 0 1\n1 1 0\n" -> a matrix
//   "0 1\n1 0\n" -> a matrix (2 x 2, zero diagonal)            "1 2\n2 3\n" -> a network
//   "0 1 0.05\n1 2 0.1\n" -> a network (a third field that is no count: each link's own p)

// The file's bytes, refused as they are read once they plainly are no text (NetworkText.h).
std::string ReadFileOfEither(const QString& path);
bool HoldsNetwork(std::string_view text);
NetworkDual ReadNetworkFile(const QString& path, std::string_view bytes);

// ": a–b (строка 1), …" the bridges by name and line, then the nodes on one link (likely slips
// apart), the first MaxNamed of each.
QString BridgesText(const NetworkDual& outcome);
// "a–x (строка 1), …" the links that show a network's crossings (a subdivided K5 or K3,3), the
// first MaxNamed.
QString CrossingsText(const NetworkDual& outcome);
