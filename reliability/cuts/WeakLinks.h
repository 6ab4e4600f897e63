#pragma once

#include <cstdint>
#include <vector>

#include "DualTable.h"
#include "NetworkDual.h"

// How weak each link is, for a drawing: in a minimum cut (D links), in a cut of D + 1 links, or
// neither. The cuts are the dual's cycles of those lengths (MinimumCuts.h); for D = 1 the
// minimum cuts are the bridges. A network with crossings has no dual: its minimum cuts come from
// its own links (MinimumCuts.h), and the next size is not marked.
//
//   the house (D = 2) -> 1-2, 2-3, 4-1, 3-5, 4-5 Minimum; 3-4 Next (in the 3-cuts with a link
//                        of each bundle)
enum class Weakness : std::uint8_t { None, Next, Minimum };

// By network link; all None past the listing's limit of cycles. With `terminals` (by node), the
// links of their minimum cuts (TerminalCuts.h), the next size not marked.
//
//   a ring of five with spurs, terminals a and c -> the ring's five links Minimum, the spurs None
std::vector<Weakness> NetworkWeakness(const NetworkDual& outcome, int d,
                                      const std::vector<char>& terminals = {});

// A dual matrix drawn as it is: its faces are the points, each pair of neighbouring faces one
// line (a bundle of `count` links), weak as the weakest of its links.
struct DualLine {
    int a, b;  // faces, 0-based
    std::int32_t count;
    Weakness weakness;
};
std::vector<DualLine> DualWeakness(const DualTable& table, int d);
