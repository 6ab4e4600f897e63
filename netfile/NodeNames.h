#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Network.h"
#include "RiskGroups.h"

// Nodes named on the command line (--terminals) or in a file of new links (--candidates), found
// in a network by their names as its file gives them. Names may hold commas ("SURANET, Georgia
// Tech, Atlanta"): a list is split at the commas where the pieces so far name a node. A graph
// file's node is also found by its id, where no node has that name.
//
//   Nsfnet, "NCAR, Boulder,SURANET, Georgia Tech, Atlanta" -> those two nodes marked
//   "a,zz" in a network without zz -> NameError "no node named 'zz'"
//   "Jackson,Atlanta" where the file has two Jacksons, told apart as "Jackson (25)" and
//   "Jackson (91)"                 -> NameError "'Jackson' names 2 nodes, 'Jackson (25)' and
//                                     'Jackson (91)': name one of them"
//   "Atlnta,Boston"                -> NameError "no node named 'Atlnta'; did you mean 'Atlanta'?"
//   "2,1" in a GML file of nodes id 1 label "A", id 2 label "B", id 3 label "1" -> B and the
//                                     node labelled "1" marked (a label wins over an id)
//   "a" alone                      -> NameError "name at least two terminals (one: a)"
//   a candidates file "a c 0.05\nb d\n", p = 0.1 -> a-c at 0.05, b-d at 0.1
//   "a q\n"                        -> NameError line 1 "no node named 'q'"
//   a nodes' file "a 0.01\nc 0,02\n" over a, b, c -> p 0.01, 0, 0.02 (b unlisted: it never fails)
//   "a 0.01\na 0.02\n"             -> NameError line 2 "node 'a' is given twice"
// A new link to weigh, by its ends (nodes), with its p.
struct NewLink {
    int u, v;
    long double p;
};

struct NameError {
    int line;  // 0: of the command line
    std::string what;
};

std::vector<char> TerminalsOf(const Network& network, const std::string& list);
// One node by its name (--source): "Atlnta" -> NameError "no node named 'Atlnta'; did you mean
// 'Atlanta'?"
int NodeOf(const Network& network, const std::string& name);
std::vector<NewLink> CandidatesOf(const Network& network, std::string_view text, long double p);
// Each node's own p from "name p" lines (as an edge list's fields are written), by node; a node
// not listed never fails (p 0), and `unlisted` counts them.
std::vector<long double> NodePOf(const Network& network, std::string_view text,
                                 std::size_t& unlisted);
// Each node's weight (customers, say) from "name weight" lines, a number from 0 up ("1500",
// "2,5"), by node; a node not listed weighs 0.
//   "a 10\nc 2,5\n" over a, b, c -> 10, 0, 2.5     "a -1\n" -> NameError line 1 "'-1' is not
//   a weight (a number from 0 up)"
std::vector<double> WeightsOf(const Network& network, std::string_view text);
// Each node's weight from the graph file's numeric node attribute `name`, a node without it
// weighing 0.
//   Abilene.graphml, "Latitude" -> each node's latitude
//   Abilene.graphml, "customers" -> NameError 0 "the nodes have no numeric attribute
//                                   'customers' for their weight (they have Internal,
//                                   Latitude, Longitude, id)"
//   a node's -3                  -> NameError 0 "node 'x': its customers '-3' is not a weight
//                                   (a number from 0 up)"
std::vector<double> WeightsOfAttribute(const Network& network, const std::string& name);
// Shared-risk link groups from "group,p,u,v" lines (fields split as an edge list's are): every
// link between u and v joins the group, and the lines of one group repeat its p. A first line
// whose p is not a number is a header.
//   "duct1,0.01,a,b\nduct1,0.01,b,c\n" over the path a-b-c -> duct1 at 0.01, its links 0 and 1
//   "group,p,u,v\nd,0.01,a,b\n"       -> d at 0.01 (the header skipped)
//   "d,0.01,a,c\n"                     -> NameError line 1 "no link between 'a' and 'c'"
//   "d,0.01,a,b\nd,0.02,b,c\n"         -> NameError line 2 "group 'd' fails with 0.01 on line
//                                         1, here with 0.02: give a group one p"
//   "d,2,a,b\n"                        -> NameError line 1 "'2' is not a probability (a number
//                                         from 0 to 1)"
RiskGroups RiskGroupsOf(const Network& network, std::string_view text);
// Shared-risk groups from the graph file's edge attribute `name`, each link's text listing its
// groups' names split at ",", ";" or "|" (blank: none), every group failing with `p`.
//   edges' "srlg" "d1" on a-b, "d1; d2" on b-c -> d1 {0, 1}, d2 {1}
//   "srlg" where the edges have no such attribute -> NameError 0 "the edges have no attribute
//                                                    'srlg' naming their groups (they have …)"
//   every link's "srlg" blank -> NameError 0 "no link names a group in its attribute 'srlg'"
RiskGroups RiskGroupsOfAttribute(const Network& network, const std::string& name, long double p);
