#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "DualTable.h"
#include "Limits.h"
#include "LinkDiagram.h"
#include "NetworkDual.h"

// Which links: the minimum cuts by name (--cuts) and the links ranked by how much they matter
// (--links), for one input.
//
//   the house, --cuts  -> {3-5, 4-5}, {1-2, 4-1}, {1-2, 2-3}, {2-3, 4-1} (by their lines)
//   the house, --links -> 1-2, 2-3, 4-1 (two cuts each) before 3-5 and 4-5 (one each)

// A link as its two ends (node names, or face numbers of a dual) and its line in the file.
struct NamedLink {
    std::string u, v;
    int line = 0;        // 0 for a dual's face pair
    bool edge = false;   // `line` is the edge's number in a graph file (GraphML, GML)
    bool node = false;   // a node where nodes fail too: `u` is its name
    bool group = false;  // a shared-risk group: `u` is its name
};

struct RankedLink {
    NamedLink link;
    long long cuts = 0;  // minimum cuts that hold it
    double share = 0;    // of U(p) that goes when it never fails (or of the cuts, first order)
};

struct LinkFindings {
    std::vector<std::vector<NamedLink>> cuts;  // the first K
    std::vector<RankedLink> ranked;            // most important first, the first K
    bool exactShares = false;                  // shares of U by the sweep, else of the cuts
    std::string note;                          // why nothing is listed, when that is so
};

// `d`: the minimum cut's size (1..5). `p`: where the shares are taken. The shares of U come from
// `diagram` (the sweep of the dual or of the network's own links, LinkDiagram.h: every link's
// from one pass down and one up), where one is given, else they are the cuts' first-order
// shares; a typed table's diagram numbers its links as SpreadLinks does. `stop`, when set, ends
// the listing early: what is found by then is no answer (the caller's to drop).
LinkFindings NetworkLinks(const NetworkDual& outcome, int d, int cutCount, int linkCount,
                          long double p, const LinkDiagram* diagram = nullptr,
                          const std::atomic<bool>* stop = nullptr);
LinkFindings DualLinks(const DualTable& table, int d, int cutCount, int linkCount, long double p,
                       const LinkDiagram* diagram = nullptr,
                       const std::atomic<bool>* stop = nullptr);
// The same from a network's own links, where it has no dual or its links their own p: each
// link's p in `linkP` (the same for every link where `ownP` is false); the first-order shares
// weigh each cut by the product of its links' p, and with their own p the links are ranked by
// their share of U first (a link in no minimum cut may carry most of it). The shares of U come
// from `diagram` (the sweep of these links, LinkDiagram.h), where one is given; else they are
// first order. With `terminals` (by node), the cuts are those that part them and U is theirs.
//
//   K3,3 at p = 0.1, --cuts -> its six nodes' three links each
LinkFindings OwnLinkFindings(const Network& network, int d, int cutCount, int linkCount,
                             std::span<const long double> linkP, bool ownP,
                             const LinkDiagram* diagram = nullptr,
                             const std::atomic<bool>* stop = nullptr,
                             const std::vector<char>& terminals = {});
