#pragma once

#include <string>
#include <string_view>

#include "FileFormats.h"
#include "Network.h"
#include "NetworkFormat.h"

// A GraphML or GML file read by igraph's C library into a network: each node named by its
// "label" (or "name") where it has one, else by its id; two nodes of one label stay two, told
// apart by their ids ("London (16)", "London (17)"). Parallel links stay; a self-loop is left out
// and a directed graph read without its direction, each with a warning (a link written in both
// directions, as a directed export writes it, becomes one). Latitude and Longitude, as the
// Internet Topology Zoo writes them, are the nodes' places. A link's "line" is its edge's number
// in the file. With `linkP`, each link fails with its own probability, the edges' attribute of
// that name (numeric, or text of a number, from 0 to 1 on every edge); with `nodeP`, each node
// fails too, with its attribute of that name.
//
//   Abilene.graphml  -> 11 nodes ("New York", …), 14 links, places for all
//   BtEurope.graphml -> 24 nodes, "London (16)" and "London (17)" among them
//   a file igraph cannot read -> NetworkError "not a GraphML file: <igraph's reason>"
//   Abilene.graphml, linkP "p" -> NetworkError "the GraphML file's edges have no attribute 'p'
//                                 for their p (they have LinkLabel, …)"
//   Abilene.graphml, nodeP "p" -> NetworkError "the GraphML file's nodes have no attribute 'p'
//                                 for their p (they have Country, …)"
//   the same, whereGiven        -> no p of their own: linkP and nodeP of the network empty
Network ReadGraphFile(std::string_view text, NetworkFormat format, const std::string& linkP = {},
                      const std::string& nodeP = {}, bool whereGiven = false);
// The links' figures as `attributes` say (FileFormats.h): with MTBF and MTTR, its linkP names
// the two attributes, "mtbf,mttr", read into linkP and linkRepair; with lengths, the attribute
// of km, where it names one. Each a number above 0 on every edge.
//   Abilene.graphml, MTBF and MTTR "mtbf" -> NetworkError "--link-p 'mtbf': name the edges' two
//                                            attributes of MTBF and MTTR in hours with
//                                            --link-p, as \"mtbf,mttr\""
Network ReadGraphFile(std::string_view text, NetworkFormat format,
                      const NetworkAttributes& attributes);
