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
        model.Texts().VisitRow(i, 1, n, [&](int j, const CellStore::Cell& cell) {
            // A plain integer is its own value: no text to read.
            sink(i, j, cell.isNumber ? cell.number : CellInteger(cell.empty ? empty : *cell.text));
        });
    }
}

// The same a run of equal cells at a time: sink(i, first, last, value) for columns first..last
// of row i. A text that is no integer throws at the run's first cell, as cell by cell.
template <class Sink>
void ReadMatrixRuns(const StringGridModel& model, int n, Sink&& sink) {
    static const QString empty;
    for (int i = 1; i <= n; ++i)
        model.Texts().VisitRuns(i, 1, n, [&](int from, int to, const CellStore::Cell& cell) {
            sink(i, from, to,
                 cell.isNumber ? cell.number : CellInteger(cell.empty ? empty : *cell.text));
        });
}
