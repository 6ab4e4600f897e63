#include "DualShape.h"

#include <utility>
#include <vector>

std::optional<NonDualCell> FirstNonDualCell(const DualTable& table) {
    // Only stored cells and their mirrors can break the rule; of each broken pair, the one that
    // comes first in reading order is named. A zero cell whose mirror is not is seen only from
    // the mirror's row, which may come later: every row is read.
    std::optional<NonDualCell> first;
    auto consider = [&](NonDualCell cell) {
        if (!first || std::pair(cell.row, cell.col) < std::pair(first->row, first->col))
            first = cell;
    };
    // Rows are read in order, so each mirror row is asked for ever later columns: a cursor a row
    // finds every mirror in one pass over the table.
    std::vector<std::size_t> cursor(static_cast<std::size_t>(table.Order()) + 1);
    for (int j = 1; j <= table.Order(); ++j)
        cursor[static_cast<std::size_t>(j)] = table.RowBegin(j);
    auto mirrorOf = [&](int j, int i) -> std::int32_t {
        std::size_t& at = cursor[static_cast<std::size_t>(j)];
        while (at < table.RowEnd(j) && table.Col(at) < i) ++at;
        return at < table.RowEnd(j) && table.Col(at) == i ? table.Value(at) : 0;
    };
    for (int i = 1; i <= table.Order(); ++i) {
        for (std::size_t cell = table.RowBegin(i); cell < table.RowEnd(i); ++cell) {
            const int j = table.Col(cell);
            const std::int32_t value = table.Value(cell), mirror = mirrorOf(j, i);
            if (value >= 0 && value == mirror && i != j) continue;
            consider({i, j, value, mirror});
            if (i != j && value != mirror) consider({j, i, mirror, value});
        }
    }
    return first;
}
