#pragma once

#include <optional>
#include <vector>

#include "Network.h"

// Which one-link nodes look like a slip in a name: a node whose name differs from another node's
// by one letter (one changed, added, dropped, or two neighbours swapped) or by case alone. A leaf
// of a real backbone (a site on a single link) is no mistake; "Omsk" beside "Omks" likely is.
//
//   "Omsk", "Tomsk", "Omks" with Omks a leaf -> Omks looks like Omsk
//   "Kazan", "kazan" with kazan a leaf       -> kazan looks like Kazan
//   "UA", "MD", "MT" (Geant's leaves)        -> none: two-letter codes are no slips
// Names shorter than MinLetters, or longer than MaxLetters bytes, are never taken for slips.
inline constexpr std::size_t MinLetters = 4, MaxLetters = 64;

// For each of `leaves` (nodes), the node its name looks like, if any.
std::vector<std::optional<int>> Lookalikes(const NodeNames& names, const std::vector<int>& leaves);
