#pragma once

#include <cstdint>
#include <optional>

#include "DualTable.h"

// Whether a table can be a network's dual: symmetric, no negative count, zero on the diagonal.
// The first cell in reading order (row by row) that breaks it, with its value and its mirror's;
// nothing for a dual. The cycle formulas take any table, but only a dual's figures mean cuts.
//
//   0 1 1 / 1 0 1 / 1 1 0   -> nothing (the triangle)
//   0 1 1 / 0 0 1 / 0 0 0   -> row 1, column 2: 1 against 0
//   0 -1 / -1 0             -> row 1, column 2: -1 against -1
//   2 0 / 0 -2              -> row 1, column 1: 2 against 2
struct NonDualCell {
    int row, col;
    std::int32_t value, mirror;
};

std::optional<NonDualCell> FirstNonDualCell(const DualTable& table);
