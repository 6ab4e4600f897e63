#pragma once

#include <optional>
#include <vector>

#include "Network.h"

// Which one-link nodes look like a slip in a name: a node whose name differs from another node's
// by case alone, or by one letter (one changed, added, dropped, or two neighbours swapped) where
// the leaf hangs on a node that the twin is linked to too, as a slip in one line of a list
// leaves it. A leaf of a real backbone (a site on a single link) is no mistake, nor are two towns
// a letter apart far from each other (Dijon and Gijon), a leaf linked to its twin, codes and ids
// with digits in them (PA-2, PD-2), or the names a file's twin labels were told apart by
// ("Jackson (25)"); "Omsk" beside "Omks", both on Tomsk, likely is.
//
//   Omsk-Tomsk, Omks-Tomsk (Omks a leaf)    -> Omks looks like Omsk
//   Kazan-Samara, kazan-Samara (kazan a leaf) -> kazan looks like Kazan
//   Dijon-Paris, Gijon-Oviedo               -> none: they share no neighbour
//   "UA", "MD", "MT" (Geant's leaves)        -> none: two-letter codes are no slips
// Names shorter than MinLetters, or longer than MaxLetters bytes, are never taken for slips.
inline constexpr std::size_t MinLetters = 4, MaxLetters = 64;

// For each of `leaves` (nodes of one link each), the node its name looks like, if any.
std::vector<std::optional<int>> Lookalikes(const Network& network, const std::vector<int>& leaves);
