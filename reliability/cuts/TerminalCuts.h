#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "Limits.h"
#include "LinkSweep.h"
#include "SweepGraph.h"

// The fewest links whose failure parts some terminals (by node, at least two marked) from the
// others, by flows rather than a sweep: D is the least over the terminals t of the most paths
// sharing no link from the first terminal to t; each set of D links that parts them is a closed
// set of the flow's residual graph (Picard and Queyranne), and those are listed one by one. Each
// is listed once, for the first terminal t it parts from the first, by the flow from that one and
// the terminals before t together: no set is met twice, so the work follows the sets' number.
// Real networks have few such sets, whatever their size.
//
//   a path a-b-c, terminals a, c                -> D = 1, the cuts {a-b} and {b-c}
//   the 4-cycle, terminals on opposite corners  -> D = 2, four cuts
//   K4, terminals 0 and 1                       -> D = 3, two cuts (the links of 0, of 1)

// Calls visit(links) for each set, as link indices in increasing order, each once, until visit
// returns false; gives D (0 where the terminals are apart already), or nothing where more than
// `most` sets were met (the visits so far stand).
std::optional<int> VisitTerminalCuts(const SweepGraph& links, const std::vector<char>& terminals,
                                     std::size_t most,
                                     const std::function<bool(const std::vector<int>&)>& visit);

// D, C, W and V (LinkSweep.h) from those sets, without the next size (next false); nothing past
// MaxListedTerminalCuts (Limits.h) of them. Throws SweepStopped once `stop` is set.
std::optional<LowOrder> LowOrderFromCuts(const SweepGraph& links,
                                         const std::vector<char>& terminals,
                                         std::span<const long double> linkP,
                                         const std::atomic<bool>* stop = nullptr);
