#include "DualShape.h"

#include <utility>

namespace {

std::int32_t ValueAt(const DualTable& table, int row, int col) {
    std::size_t low = table.RowBegin(row), high = table.RowEnd(row);
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (table.Col(middle) < col)
            low = middle + 1;
        else
            high = middle;
    }
    return low < table.RowEnd(row) && table.Col(low) == col ? table.Value(low) : 0;
}

}  // namespace

std::optional<NonDualCell> FirstNonDualCell(const DualTable& table) {
    // Only stored cells and their mirrors can break the rule; of each broken pair, the one that
    // comes first in reading order is named. A zero cell whose mirror is not is seen only from
    // the mirror's row, which may come later: every row is read.
    std::optional<NonDualCell> first;
    auto consider = [&](NonDualCell cell) {
        if (!first || std::pair(cell.row, cell.col) < std::pair(first->row, first->col))
            first = cell;
    };
    for (int i = 1; i <= table.Order(); ++i) {
        for (std::size_t cell = table.RowBegin(i); cell < table.RowEnd(i); ++cell) {
            const int j = table.Col(cell);
            const std::int32_t value = table.Value(cell), mirror = ValueAt(table, j, i);
            if (value >= 0 && value == mirror && i != j) continue;
            consider({i, j, value, mirror});
            if (i != j && value != mirror) consider({j, i, mirror, value});
        }
    }
    return first;
}
