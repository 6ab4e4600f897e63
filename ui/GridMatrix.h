#pragma once

#include <QString>
#include <cstdint>

#include "StringGridModel.h"

// Reads grid cells as integers straight from the grid's own store: no lookup per cell and no
// copy of its text for the common case of a few decimal digits. Any other text goes through
// StrToInt, which gives the value or the integer conversion error with the text as typed.
//
//   "0" -> 0    "17" -> 17    "" -> EConvertError "'' is not a valid integer value"
//   " 5", "-3", "$F" -> 5, -3, 15 (as StrToInt)     "1,5" -> EConvertError "'1,5' is ..."
std::int32_t CellInteger(const QString& text);

// The cells (column j, row i) for 1 <= i, j <= n, row by row and within a row by column, each
// handed to sink(i, j, value); the first cell that is not an integer (a missing one reads "")
// ends the reading with its conversion error.
template <class Sink>
void ReadMatrixCells(const StringGridModel& model, int n, Sink&& sink) {
    static const QString empty;
    for (int i = 1; i <= n; ++i) {
        const StringGridModel::Row* row = model.StoredRow(i);
        auto cell = row ? row->lower_bound(1) : StringGridModel::Row::const_iterator();
        for (int j = 1; j <= n; ++j) {
            const bool stored = row && cell != row->end() && cell->first == j;
            sink(i, j, CellInteger(stored ? cell->second : empty));
            if (stored) ++cell;
        }
    }
}
