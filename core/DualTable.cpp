/*
 * Cells go into flat arrays in reading order, and a row's end is written down only when a cell of
 * a later row arrives. The accessors work from the same cursor, lastRow_, so the table can be read
 * correctly at any point while it is being filled.
 */
#include "DualTable.h"

#include <stdexcept>

DualTable::DualTable(int order) : order_(order < 0 ? 0 : order), rowEnd_(order_ + 1, 0) {}

void DualTable::Add(int row, int col, std::int32_t value) {
    if (row < lastRow_ || row > order_ || col < 1 || col > order_)
        throw std::invalid_argument("DualTable: cell out of range or out of order");
    // Closes skipped rows as empty: (1, 2) then (3, 1) leaves rowEnd_[1] = rowEnd_[2] = 1, so row
    // 2 spans 1 to 1.
    for (; lastRow_ < row; ++lastRow_) rowEnd_[lastRow_] = cols_.size();
    if (RowBegin(row) < cols_.size() && cols_.back() >= col)
        throw std::invalid_argument("DualTable: columns out of order");
    if (value == 0) return;
    cols_.push_back(col);
    values_.push_back(value);
}

std::size_t DualTable::RowBegin(int row) const {
    return row <= 1 ? 0 : RowEnd(row - 1);
}

std::size_t DualTable::RowEnd(int row) const {
    // The row being written ends at the last cell so far; rows after it are empty.
    return row < lastRow_ ? rowEnd_[row] : cols_.size();
}

bool SameCells(const DualTable& a, const DualTable& b) {
    if (a.Order() != b.Order() || a.NonZeros() != b.NonZeros()) return false;
    for (int row = 1; row <= a.Order(); ++row) {
        if (a.RowEnd(row) - a.RowBegin(row) != b.RowEnd(row) - b.RowBegin(row)) return false;
        for (std::size_t x = a.RowBegin(row), y = b.RowBegin(row); x < a.RowEnd(row); ++x, ++y)
            if (a.Col(x) != b.Col(y) || a.Value(x) != b.Value(y)) return false;
    }
    return true;
}
