/*
 * Keeps a sparse grid as rows of runs, each run being neighbouring cells of one value, so a long
 * row of equal numbers costs one entry. A run holds its number directly or, with a text index of 0
 * or more, points to a pooled text whose holds are counted. Within a row the runs are sorted by
 * column and never overlap; columns in no run are empty. Writers therefore first Cut the range out
 * of the row, then Insert held runs, which joins equal neighbours. Rows left without runs are
 * dropped from the map.
 */
#include "CellStore.h"

#include <algorithm>
#include <limits>

// Only text that would be written back identically counts as a number, so "007" or "+5" stays text
// and keeps its spelling. The argument is written only on success.
bool CellStore::IsNumber(std::string_view text, std::int32_t& number) {
    // Exactly what QString::number writes: "0", or an optional "-" and digits without a leading
    // zero, within 32 bits ("-0" is not one).
    if (text.empty() || text.size() > 11) return false;
    // Eleven characters are enough for "-2147483648", and eleven digits cannot overflow the 64-bit
    // value below, so the range is tested once at the end.
    std::size_t at = text[0] == '-' ? 1 : 0;
    if (at == text.size() || text[at] < '0' || text[at] > '9') return false;
    // A lone "0" passes; "05" fails by its length and "-0" by its sign.
    if (text[at] == '0' && (text.size() > at + 1 || at == 1)) return false;
    std::int64_t value = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        value = value * 10 + (text[at] - '0');
    }
    if (text[0] == '-') value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return false;
    number = static_cast<std::int32_t>(value);
    return true;
}

// Tries the bytes as they are first, so numbers skip the conversion to QString.
CellStore::Run CellStore::Value(const std::string& text) {
    Run run{0, 1, 0, -1};
    if (IsNumber(text, run.number)) return run;
    return Value(QString::fromStdString(text));
}

CellStore::Run CellStore::Value(const QString& text) {
    Run run{0, 1, 0, -1};
    // Longer text cannot be a number, and the limit keeps the copy within the buffer. A character
    // outside ASCII is narrowed wrongly, but clears the flag, so the copy is then not read.
    if (text.size() <= 11) {
        char ascii[12];
        bool plain = true;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            plain = plain && c < 128;
            ascii[i] = static_cast<char>(c);
        }
        if (plain &&
            IsNumber(std::string_view(ascii, static_cast<std::size_t>(text.size())), run.number))
            return run;
    }
    // A freed slot is reused before the pool grows. Its hold count is already zero, and the
    // indexes of other texts never move.
    if (!free_.empty()) {
        run.text = free_.back();
        free_.pop_back();
        pool_[static_cast<std::size_t>(run.text)] = text;
    } else {
        run.text = static_cast<std::int32_t>(pool_.size());
        pool_.push_back(text);
        holds_.push_back(0);
    }
    return run;  // held by nobody yet: Hold() once it is in a row, or Release() it
}

// One hold for each run that refers to the text, not for each cell; numbers have no slot to count.
void CellStore::Hold(const Run& run) {
    if (run.text >= 0) ++holds_[static_cast<std::size_t>(run.text)];
}

void CellStore::Release(const Run& run) {
    if (run.text < 0) return;
    const auto index = static_cast<std::size_t>(run.text);
    // A count of zero is let through too: that is a text from Value() that no run ever took. The
    // slot must not be released again after this, or it would be in the free list twice.
    if (holds_[index] > 0 && --holds_[index] > 0) return;
    pool_[index] = QString();
    free_.push_back(run.text);
}

CellStore::Cell CellStore::CellOf(const Run& run) const {
    Cell cell;
    cell.empty = false;
    cell.isNumber = run.text < 0;
    cell.number = run.number;
    // The cell points into the pool, so it has to be used before the store is next changed.
    if (run.text >= 0) cell.text = &pool_[static_cast<std::size_t>(run.text)];
    return cell;
}

// The last run that begins at or before the column is the only one that can cover it. With runs
// over columns 2 to 4 and 8, column 6 finds the first, whose End() is 5, and is empty.
CellStore::Cell CellStore::At(int col, int row) const {
    const auto line = rows_.find(row);
    if (line == rows_.end()) return {};
    const Row& runs = line->second;
    auto after = std::upper_bound(runs.begin(), runs.end(), col,
                                  [](int c, const Run& run) { return c < run.begin; });
    if (after == runs.begin()) return {};
    const Run& run = *std::prev(after);
    return run.End() > col ? CellOf(run) : Cell{};
}

QString CellStore::Text(int col, int row) const {
    const Cell cell = At(col, row);
    if (cell.empty) return {};
    return cell.isNumber ? QString::number(cell.number) : *cell.text;
}

// Empties columns from `from` up to but not including `to`. Cutting 3 to 5 out of a run over 0 to
// 9 splits it at 3, then trims the second part, leaving 0 to 2 and 5 to 9. An emptied row stays in
// the map: the caller drops it.
CellStore::Row::iterator CellStore::Cut(Row& row, int from, int to, CellStore& store) {
    // The first run that reaches past `from`.
    auto first = std::upper_bound(row.begin(), row.end(), from,
                                  [](int c, const Run& run) { return c < run.End(); });
    if (first != row.end() && first->begin < from) {
        // Split: the part before `from` stays, the rest becomes a run of its own.
        Run rest = *first;
        // Taken before the first part is shortened, since End() depends on its length.
        rest.length = first->End() - from;
        rest.begin = from;
        first->length = from - first->begin;
        // One text now has two runs, so it needs a second hold; without it, releasing one part
        // would free the text of the other.
        store.Hold(rest);
        // Inserting can move the row's storage, so the iterator is taken anew; it now points at
        // the part to be cut.
        first = row.insert(first + 1, rest);
    }
    // Runs wholly inside the range give up their holds here, before the erase below removes them.
    auto last = first;
    while (last != row.end() && last->End() <= to) store.Release(*last++);
    if (last != row.end() && last->begin < to) {
        // The length must be set before the beginning moves, as End() is computed from both.
        last->length = last->End() - to;
        last->begin = to;
    }
    return row.erase(first, last);
}

// The runs must be sorted, already held, and lie where the row has been cut free; nothing here
// checks for overlap.
void CellStore::Insert(int row, std::vector<Run>&& runs) {
    // Tested before the lookup below, which would otherwise create an empty row.
    if (runs.empty()) return;
    Row& line = rows_[row];
    if (line.empty()) {  // runs are joined already where equal: they become the row
        line = std::move(runs);
        return;
    }
    auto at = std::upper_bound(line.begin(), line.end(), runs.front().begin,
                               [](int c, const Run& run) { return c < run.begin; });
    // Kept as a number because the insert invalidates iterators.
    const auto offset = at - line.begin();
    line.insert(at, runs.begin(), runs.end());
    // Equal neighbours become one run.
    const auto from = std::max<std::ptrdiff_t>(offset - 1, 0);
    // The range takes in both seams, with the run before the block and the one after it. Putting a
    // 5 at column 2 between 5s over 0 to 1 and 3 to 4 visits indexes 2 and 1 and leaves one run of
    // length 5.
    const auto to = std::min<std::ptrdiff_t>(offset + static_cast<std::ptrdiff_t>(runs.size()),
                                             static_cast<std::ptrdiff_t>(line.size()) - 1);
    // Backwards, so that an erase does not shift the pairs still to be looked at.
    for (auto k = to; k > from; --k) {
        Run& left = line[static_cast<std::size_t>(k - 1)];
        const Run& right = line[static_cast<std::size_t>(k)];
        if (left.End() == right.begin && left.SameValue(right)) {
            left.length += right.length;
            // The joined run keeps one hold, so the right one's is given back, and before the
            // erase, while the reference is still good.
            Release(right);
            line.erase(line.begin() + k);
        }
    }
}

void CellStore::Set(int col, int row, const QString& text) {
    auto line = rows_.find(row);
    if (line != rows_.end()) {
        Cut(line->second, col, col + 1, *this);
        // Dropped even when a text follows: Insert makes the row again.
        if (line->second.empty()) rows_.erase(line);
    }
    if (text.isEmpty()) return;
    Run run = Value(text);
    run.begin = col;
    // Held before it goes in, because joining may release it again.
    Hold(run);
    Insert(row, {run});
}

void CellStore::SetNumber(int col, int row, std::int32_t number) {
    const auto line = rows_.find(row);
    // A row emptied by the cut may stay, since a number always fills it on the next line.
    if (line != rows_.end()) Cut(line->second, col, col + 1, *this);
    Insert(row, {Run{col, 1, number, -1}});
}

// Writes `count` cells from `col` on; `texts` must have at least that many. Empty texts are not
// stored but leave gaps, so "5", "5", "", "5" becomes a run of two and a run of one.
void CellStore::SetRow(int row, int col, const std::vector<std::string>& texts, std::size_t count) {
    if (count == 0) return;
    auto line = rows_.find(row);
    if (line != rows_.end()) Cut(line->second, col, col + static_cast<int>(count), *this);
    std::vector<Run> runs;
    for (std::size_t k = 0; k < count; ++k) {
        if (texts[k].empty()) continue;
        Run run = Value(texts[k]);
        run.begin = col + static_cast<int>(k);
        if (!runs.empty() && runs.back().End() == run.begin && runs.back().SameValue(run)) {
            ++runs.back().length;
            continue;
        }
        Hold(run);
        runs.push_back(run);
    }
    Insert(row, std::move(runs));
    // The cut may have emptied the row and all the new texts may be empty, in which case nothing
    // was inserted.
    if (line != rows_.end() && line->second.empty()) rows_.erase(line);
}

// Writes `count` cells of `fill` except where `values` gives another number. The offsets count
// from `col` and must rise without repeats, or runs would overlap. With col 1, count 5, fill 0 and
// a 7 at offset 2, the runs are 0 over columns 1 to 2, 7 at 3, and 0 over 4 to 5.
void CellStore::SetNumberRow(int row, int col, std::size_t count, std::int32_t fill,
                             const Entries& values) {
    if (count == 0) return;
    auto line = rows_.find(row);
    if (line != rows_.end()) Cut(line->second, col, col + static_cast<int>(count), *this);
    std::vector<Run> runs;
    auto add = [&](std::size_t from, std::size_t to, std::int32_t number) {
        if (from >= to) return;
        const int begin = col + static_cast<int>(from), length = static_cast<int>(to - from);
        // An entry equal to the fill, or to the entry just before it, lengthens the run instead of
        // starting one.
        if (!runs.empty() && runs.back().End() == begin && runs.back().text < 0 &&
            runs.back().number == number) {
            runs.back().length += length;
            return;
        }
        runs.push_back({begin, length, number, -1});
    };
    std::size_t at = 0;
    for (const auto& [offset, number] : values) {
        if (offset >= count) break;
        add(at, offset, fill);
        add(offset, offset + 1, number);
        at = offset + 1;
    }
    add(at, count, fill);
    Insert(row, std::move(runs));
    if (line != rows_.end() && line->second.empty()) rows_.erase(line);
}

// All four bounds are inclusive, hence the `right + 1` for Cut. Only stored rows are visited,
// however tall the rectangle.
void CellStore::Erase(int left, int top, int right, int bottom) {
    for (auto line = rows_.lower_bound(top); line != rows_.end() && line->first <= bottom;) {
        Cut(line->second, left, right + 1, *this);
        line = line->second.empty() ? rows_.erase(line) : std::next(line);
    }
}

// The copy keeps the cells' own columns and rows, and has a pool of its own, so later changes here
// do not reach it.
CellStore CellStore::Copy(int left, int top, int right, int bottom) const {
    CellStore copy;
    for (auto line = rows_.lower_bound(top); line != rows_.end() && line->first <= bottom; ++line) {
        std::vector<Run> runs;
        for (const Run& run : line->second) {
            // Clips the run to the columns asked for: one over 2 to 7, copied from 4 to 5, gives a
            // part of length 2 at column 4.
            const int from = std::max(run.begin, left), to = std::min(run.End(), right + 1);
            if (from >= to) continue;
            Run part{from, to - from, run.number, -1};
            // An index means nothing in another pool. A pooled text has already failed as a
            // number, so Value() gives it a slot again.
            if (run.text >= 0)
                part.text = copy.Value(pool_[static_cast<std::size_t>(run.text)]).text;
            copy.Hold(part);
            runs.push_back(part);
        }
        if (!runs.empty()) copy.rows_.emplace(line->first, std::move(runs));
    }
    return copy;
}

// The block's cells land at the positions they have in it; the bounds say only what is cleared
// first. They must cover the whole block, as Insert needs free columns.
void CellStore::Paste(const CellStore& cells, int left, int top, int right, int bottom) {
    Erase(left, top, right, bottom);
    for (const auto& [row, runs] : cells.rows_) Insert(row, Adopt(cells, runs));
}

std::vector<CellStore::Run> CellStore::Adopt(const CellStore& other, const Row& runs) {
    std::vector<Run> mine;
    mine.reserve(runs.size());
    for (const Run& run : runs) {
        Run part = run;
        if (run.text >= 0) part.text = Value(other.pool_[static_cast<std::size_t>(run.text)]).text;
        Hold(part);
        mine.push_back(part);
    }
    return mine;
}

// A rectangle is the case of equal widths: rows 2 to 4 and columns 1 to 5 give three widths of 5.
void CellStore::Paste(CellStore&& cells, int left, int top, int right, int bottom) {
    PasteRows(std::move(cells), left, top,
              std::vector<int>(static_cast<std::size_t>(std::max(bottom - top + 1, 0)),
                               right - left + 1));
}

// Clears `widths[k]` columns from `left` in row `top + k`, so the rows may differ in length, then
// moves the block in and leaves `cells` empty. Each row of the block must lie within its cleared
// range.
void CellStore::PasteRows(CellStore&& cells, int left, int top, const std::vector<int>& widths) {
    for (std::size_t k = 0; k < widths.size(); ++k) {
        const auto line = rows_.find(top + static_cast<int>(k));
        if (line == rows_.end() || widths[k] <= 0) continue;  // an empty cut would split a run
        Cut(line->second, left, left + widths[k], *this);
        if (line->second.empty()) rows_.erase(line);
    }
    for (auto& [row, runs] : cells.rows_) {
        // Runs of numbers hold no pool index, so they can change stores as they are, without a
        // copy.
        const bool numbers =
            std::all_of(runs.begin(), runs.end(), [](const Run& run) { return run.text < 0; });
        if (!numbers) {  // texts join this store's pool one by one
            Insert(row, Adopt(cells, runs));
            continue;
        }
        const auto line = rows_.find(row);
        if (line == rows_.end()) {
            rows_.emplace(row, std::move(runs));
            continue;
        }
        // This row's runs lie outside the range written, the block's inside: the block's row
        // takes them at its two ends, in the room it was made with (LeaveRoom), and becomes the
        // row.
        Row& own = line->second;
        const auto split = std::partition_point(own.begin(), own.end(),
                                                [&](const Run& run) { return run.begin < left; });
        const auto before = split - own.begin();
        const auto block = static_cast<std::ptrdiff_t>(runs.size());
        // The row's own runs already belong to this store, so their holds go along with them and
        // are not counted again.
        runs.insert(runs.begin(), own.begin(), split);
        runs.insert(runs.end(), own.begin() + before, own.end());
        own = std::move(runs);
        // The far seam first: joining the near one would shift its index. With 2 runs before and a
        // block of 3, the seams are at 5 and 2.
        JoinAt(own, static_cast<std::size_t>(before + block));
        JoinAt(own, static_cast<std::size_t>(before));
    }
    cells = CellStore();
}

void CellStore::JoinAt(Row& row, std::size_t k) {
    // No pair meets here when the block has no run before or after it.
    if (k == 0 || k >= row.size()) return;
    Run& left = row[k - 1];
    const Run& right = row[k];
    if (left.End() != right.begin || !left.SameValue(right)) return;
    left.length += right.length;
    Release(right);
    row.erase(row.begin() + static_cast<std::ptrdiff_t>(k));
}

// Called on a block before PasteRows, it reserves space for that many more runs in each row, so
// that taking in the target's runs need not reallocate.
void CellStore::LeaveRoom(std::size_t runs) {
    for (auto& [row, line] : rows_) line.reserve(line.size() + runs);
}

// Counts the filled cells, while Runs() counts what is stored for them: a row of 1000 equal
// numbers is 1000 cells and one run.
std::size_t CellStore::Cells() const {
    std::size_t count = 0;
    for (const auto& [row, runs] : rows_)
        for (const Run& run : runs) count += static_cast<std::size_t>(run.length);
    return count;
}

std::size_t CellStore::Runs() const {
    std::size_t count = 0;
    for (const auto& [row, runs] : rows_) count += runs.size();
    return count;
}
