#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "CycleConstant.h"

// A dual adjacency matrix of any order, kept by its non-zero cells row by row, so that its
// storage grows with what it holds rather than with the square of its order. Indices run
// 1..Order() as in AdjMatrix.
class DualTable {
  public:
    explicit DualTable(int order);

    int Order() const { return order_; }
    // Cells arrive row by row, columns increasing within a row; zeros take no room. A cell out
    // of range or out of order is a caller's bug: std::invalid_argument.
    void Add(int row, int col, std::int32_t value);

    std::size_t NonZeros() const { return cols_.size(); }
    // The non-zero cells of one row: columns and values, columns increasing.
    std::size_t RowBegin(int row) const;
    std::size_t RowEnd(int row) const;
    int Col(std::size_t cell) const { return cols_[cell]; }
    std::int32_t Value(std::size_t cell) const { return values_[cell]; }

  private:
    int order_;
    int lastRow_ = 1;
    std::vector<std::size_t> rowEnd_;  // rowEnd_[r]: one past the last cell of rows 1..r
    std::vector<int> cols_;
    std::vector<std::int32_t> values_;
};

// Whether two tables hold the same cells: a matrix typed back into the grid is the dual it was.
bool SameCells(const DualTable& a, const DualTable& b);

// The asymptotic constants of a table of any order: the same formulas as CycleConstant(n) on
// AdjMatrix, and the same bits on every table that fits there, but each evaluated in exact
// integers from the rows' ones without forming the products. The cost grows with the number
// of ones and with how they cluster, not with the square of the order: about 3 * 10^8 basic
// steps a second. Past stepLimit steps it gives up with WorkLimitExceeded; once `stop` is set,
// with CountStopped.
std::optional<CycleConstants> CycleConstant(const DualTable& table,
                                            std::uint64_t stepLimit = UINT64_MAX,
                                            const std::atomic<bool>* stop = nullptr);

// One count of the cascade by itself, for any table: 2 gives C2 from the cells' values; 3, 4 and
// 5 need a table of 0s and 1s (std::invalid_argument otherwise) and give the formula's count,
// which is the number of cycles of that length whenever the table is a simple graph.
double CycleCount(const DualTable& table, int length, std::uint64_t stepLimit = UINT64_MAX,
                  const std::atomic<bool>* stop = nullptr);

class CountStopped : public std::runtime_error {
  public:
    CountStopped() : std::runtime_error("cycle count stopped") {}
};

class WorkLimitExceeded : public std::runtime_error {
  public:
    explicit WorkLimitExceeded(std::uint64_t limit)
        : std::runtime_error("cycle count stopped after its step limit"), limit_(limit) {}
    std::uint64_t Limit() const { return limit_; }

  private:
    std::uint64_t limit_;
};
