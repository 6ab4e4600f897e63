// Whether a table can be a dual, and the first cell that says it cannot.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "DualShape.h"

namespace {

DualTable Table(const std::vector<std::vector<std::int32_t>>& rows) {
    DualTable table(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            table.Add(static_cast<int>(i + 1), static_cast<int>(j + 1), rows[i][j]);
    return table;
}

std::string Named(const std::optional<NonDualCell>& cell) {
    if (!cell) return "dual";
    std::ostringstream text;
    text << cell->row << "," << cell->col << ": " << cell->value << " against " << cell->mirror;
    return text.str();
}

TEST(DualShape, FirstCellInReadingOrder) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::int32_t>> rows;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"the triangle", {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}}, "dual"},
        {"the house's faces", {{0, 1, 3}, {1, 0, 2}, {3, 2, 0}}, "dual"},
        {"upper triangle only", {{0, 1, 1}, {0, 0, 1}, {0, 0, 0}}, "1,2: 1 against 0"},
        // The zero (1, 3) is not stored; its mirror in row 3 names it, before (2, 3).
        {"lower cell first", {{0, 0, 0}, {0, 0, 5}, {7, 4, 0}}, "1,3: 0 against 7"},
        {"negative pair", {{0, -1}, {-1, 0}}, "1,2: -1 against -1"},
        {"diagonal summing to zero", {{2, 0}, {0, -2}}, "1,1: 2 against 2"},
        {"empty", {}, "dual"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Named(FirstNonDualCell(Table(c.rows))), c.expected) << c.name;
}

}  // namespace
