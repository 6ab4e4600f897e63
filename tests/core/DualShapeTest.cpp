// Whether a table can be a dual, and the first cell that says it cannot.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

#include "DualShape.h"

namespace {

// Turns zero-based rows into the 1-based cells of a DualTable. Each cell goes through Add, zeros
// too, and no rows make a table of order 0.
DualTable Table(const std::vector<std::vector<std::int32_t>>& rows) {
    DualTable table(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            table.Add(static_cast<int>(i + 1), static_cast<int>(j + 1), rows[i][j]);
    return table;
}

// Puts a whole cell into one string, so that a single comparison checks its position, its value
// and its mirror.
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
    // Symmetry is not enough: the pair of -1 matches and is still refused. A diagonal cell is its
    // own mirror, so it reads 2 against 2, and a diagonal summing to zero does not hide it.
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

// Random small tables, sparse and nearly symmetric, against every cell read in order.
TEST(DualShape, FirstCellAgreesWithAReadOfEveryCell) {
    // A fixed seed and plain remainders give the same tables on each run, so a failing round can
    // be repeated.
    std::mt19937 random(20261218);
    for (int round = 0; round < 2000; ++round) {
        const int n = 1 + static_cast<int>(random() % 7);
        std::vector<std::vector<std::int32_t>> rows(n, std::vector<std::int32_t>(n, 0));
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (random() % 3 == 0) rows[i][j] = rows[j][i] = 1 + static_cast<int>(random() % 3);
        if (random() % 2 == 0) {  // one fault: a cell changed, negative, or on the diagonal
            const int i = static_cast<int>(random() % n), j = static_cast<int>(random() % n);
            // The new value runs from -2 to 2 and may equal the old one, so a changed table can
            // still be a dual; hence the expected text is worked out from the rows.
            rows[i][j] = static_cast<std::int32_t>(random() % 5) - 2;
        }
        std::string expected = "dual";
        // The break below leaves only the inner loop; this condition stops the rows once a cell is
        // found.
        for (int r = 0; r < n && expected == "dual"; ++r)
            for (int c = 0; c < n; ++c) {
                const std::int32_t v = rows[r][c], m = rows[c][r];
                if ((r == c && v != 0) || v < 0 || v != m) {
                    std::ostringstream text;
                    text << r + 1 << "," << c + 1 << ": " << v << " against " << m;
                    expected = text.str();
                    break;
                }
            }
        ASSERT_EQ(Named(FirstNonDualCell(Table(rows))), expected) << "round " << round;
    }
}

}  // namespace
