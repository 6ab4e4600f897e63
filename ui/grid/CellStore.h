#pragma once

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

// The texts of a grid's cells, kept compactly: a row is a sorted list of runs of equal cells, and
// a cell whose text is a plain decimal integer ("0", "17", "-3") is kept as that number, with no
// string at all. Only other texts ("1,5", " 5", "x", "007") are kept as strings, once each in a
// pool. So a matrix of a network's dual, zeros with a few counts in each row, costs a few runs a
// row, and a block of digits about 16 bytes a cell at most.
//
//   Set(3, 1, "0"), Set(4, 1, "0")  -> row 1: one run of two zeros from column 3
//   Set(3, 1, "007")                -> a pooled text; Text(3, 1) == "007"
//   Set(3, 1, "")                   -> the cell is gone: Text(3, 1) == ""
class CellStore {
  public:
    // A cell as stored: a number whose text is its decimal form, or a text of the pool.
    struct Cell {
        bool empty = true;
        bool isNumber = false;
        std::int32_t number = 0;
        const QString* text = nullptr;  // when not a number
    };

    QString Text(int col, int row) const;
    Cell At(int col, int row) const;
    // "" erases the cell.
    void Set(int col, int row, const QString& text);
    void SetNumber(int col, int row, std::int32_t number);  // Set(col, row, its decimal form)
    // Texts (UTF-8) into one row from `col` on.
    void SetRow(int row, int col, const std::vector<std::string>& texts, std::size_t count);
    // Numbers into one row from `col` on, `count` cells: `fill` but where `values` (by offset,
    // ascending) say otherwise. A dual's row of zeros with a few counts costs its runs, not a
    // text a cell.
    //   SetNumberRow(1, 1, 5, 0, {{1, 3}}) -> row 1: "0", "3", "0", "0", "0" in three runs
    using Entries = std::vector<std::pair<std::size_t, std::int32_t>>;
    void SetNumberRow(int row, int col, std::size_t count, std::int32_t fill,
                      const Entries& values);
    void Erase(int left, int top, int right, int bottom);

    // The cells of a rectangle as a store of their own, and such a store written back over that
    // rectangle (what was there before is erased first).
    CellStore Copy(int left, int top, int right, int bottom) const;
    void Paste(const CellStore& cells, int left, int top, int right, int bottom);
    // The same, taking the rows of `cells` (which lie in the rectangle) where it can: a block of
    // numbers made elsewhere (a file read on a worker) lands in the time of its rows, not of its
    // cells, and with room left (LeaveRoom) for the cells a row holds outside the rectangle (the
    // grid's titles), without new memory.
    void Paste(CellStore&& cells, int left, int top, int right, int bottom);
    // The same for rows of unequal length: row top + k over columns [left, left + widths[k]).
    void PasteRows(CellStore&& cells, int left, int top, const std::vector<int>& widths);
    // Each row keeps room for this many more runs.
    void LeaveRoom(std::size_t runs);

    // Visits columns from..to of a row in order, gaps included (as empty cells).
    template <class Visit>
    void VisitRow(int row, int from, int to, Visit&& visit) const;
    // The same a run of equal cells at a time: visit(first, last, cell), gaps as empty cells.
    template <class Visit>
    void VisitRuns(int row, int from, int to, Visit&& visit) const;

    std::size_t Cells() const;  // cells with a text
    std::size_t Runs() const;

  private:
    // The text's number when it is the decimal form of one.
    static bool IsNumber(std::string_view text, std::int32_t& number);

    struct Run {
        int begin;
        int length;
        std::int32_t number;
        std::int32_t text;  // -1: the number's decimal form; else the pool's index
        int End() const { return begin + length; }
        bool SameValue(const Run& other) const {
            return text == other.text && (text >= 0 || number == other.number);
        }
    };
    using Row = std::vector<Run>;

    Run Value(const QString& text);
    Run Value(const std::string& text);
    void Hold(const Run& run);
    void Release(const Run& run);
    // Takes columns [from, to) out of a row, splitting runs at the ends.
    static Row::iterator Cut(Row& row, int from, int to, CellStore& store);
    void Insert(int row, std::vector<Run>&& runs);  // runs over a range already cut
    void JoinAt(Row& row, std::size_t k);           // runs k - 1 and k as one, where equal
    // Another store's row as runs of this one: its texts pooled here, and held.
    std::vector<Run> Adopt(const CellStore& other, const Row& runs);
    Cell CellOf(const Run& run) const;

    std::map<int, Row> rows_;
    std::vector<QString> pool_;
    std::vector<std::uint32_t> holds_;  // runs holding each pooled text
    std::vector<std::int32_t> free_;    // pool entries to reuse
};

template <class Visit>
void CellStore::VisitRow(int row, int from, int to, Visit&& visit) const {
    const auto line = rows_.find(row);
    const Cell none;
    if (line == rows_.end()) {
        for (int col = from; col <= to; ++col) visit(col, none);
        return;
    }
    const Row& runs = line->second;
    auto run = runs.begin();
    for (int col = from; col <= to; ++col) {
        while (run != runs.end() && run->End() <= col) ++run;
        visit(col, run != runs.end() && run->begin <= col ? CellOf(*run) : none);
    }
}

template <class Visit>
void CellStore::VisitRuns(int row, int from, int to, Visit&& visit) const {
    const auto line = rows_.find(row);
    const Cell none;
    if (from > to) return;
    if (line == rows_.end()) return visit(from, to, none);
    const Row& runs = line->second;
    auto run = std::upper_bound(runs.begin(), runs.end(), from,
                                [](int c, const Run& r) { return c < r.End(); });
    for (int col = from; col <= to;) {
        if (run == runs.end() || run->begin > to) return visit(col, to, none);
        if (run->begin > col) {
            visit(col, run->begin - 1, none);
            col = run->begin;
        }
        const int last = std::min(run->End() - 1, to);
        visit(col, last, CellOf(*run));
        col = last + 1;
        ++run;
    }
}
