/*
 * Presents one store of cell texts to Qt views under two numberings: grid coordinates, which count
 * the fixed rows and columns, and model indexes, which start at the first data cell. A write goes
 * to the store first and is then announced, as dataChanged for data cells and headerDataChanged
 * for fixed ones, cut to the part inside the current shape. Single-cell writes made during
 * Together are merged into one rectangle announced at its end, while block writes announce theirs
 * at once. Changing the shape leaves the store alone, so texts outside it come back into view when
 * the grid grows.
 */
#include "StringGridModel.h"

#include <algorithm>

StringGridModel::StringGridModel(QObject* parent) : QAbstractTableModel(parent) {}

QString StringGridModel::Cells(int col, int row) const {
    return store_.Text(col, row);
}

void StringGridModel::Store(int col, int row, QString text) {
    store_.Set(col, row, text);  // an emptied cell reads the same as one never written
}

// A text equal to what the cell already reads as is neither stored nor announced, so an editor
// committing an untouched cell causes no signal.
void StringGridModel::SetCells(int col, int row, const QString& text) {
    if (Cells(col, row) == text) return;
    Store(col, row, text);
    Noted(col, row);
}

// Compares with the stored form, not the text as SetCells does: a cell not marked as a number is
// rewritten even if it reads the same.
void StringGridModel::SetNumber(int col, int row, std::int32_t number) {
    const CellStore::Cell now = store_.At(col, row);
    if (!now.empty && now.isNumber && now.number == number) return;
    store_.SetNumber(col, row, number);
    Noted(col, row);
}

// During Together the cell only widens the held rectangle: (2,5) and then (4,3) hold columns 2 to
// 4 and rows 3 to 5.
void StringGridModel::Noted(int col, int row) {
    if (!together_) return Changed(col, row);
    // Right below left means nothing is held yet. The first cell must set all four bounds, or the
    // starting zeros would stretch the rectangle to the grid's corner.
    if (heldRight_ < heldLeft_) {
        heldLeft_ = heldRight_ = col, heldTop_ = heldBottom_ = row;
        return;
    }
    heldLeft_ = std::min(heldLeft_, col), heldRight_ = std::max(heldRight_, col);
    heldTop_ = std::min(heldTop_, row), heldBottom_ = std::max(heldBottom_, row);
}

void StringGridModel::Together(const std::function<void()>& body) {
    // A nested call joins the outer one, which makes the single announcement.
    if (together_) return body();
    together_ = true;
    heldLeft_ = heldTop_ = 0, heldRight_ = heldBottom_ = -1;
    // Done in a destructor so that an exception from the body still ends the holding and announces
    // the cells already written.
    struct End {
        StringGridModel& model;
        ~End() {
            model.together_ = false;
            // Writes at negative coordinates can be held too; ChangedRect cuts only the right and
            // bottom, so left and top are raised to 0 here.
            if (model.heldRight_ >= model.heldLeft_)
                model.ChangedRect(std::max(model.heldLeft_, 0), std::max(model.heldTop_, 0),
                                  model.heldRight_, model.heldBottom_);
        }
    } end{*this};
    body();
}

// With one fixed row and column, cell (3,0) is announced as horizontal section 2.
void StringGridModel::Changed(int col, int row) {
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return;  // unseen
    if (row < fixedRows_ && col < fixedCols_) return;                        // the corner
    if (row < fixedRows_) {
        emit headerDataChanged(Qt::Horizontal, col - fixedCols_, col - fixedCols_);
    } else if (col < fixedCols_) {
        emit headerDataChanged(Qt::Vertical, row - fixedRows_, row - fixedRows_);
    } else {
        const QModelIndex changed = IndexOf(col, row);
        emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
    }
}

// Writes only what fits the shape and returns how much did not: a block 4 wide put at column 3 of
// 5 writes 2 columns and reports 2 left out.
StringGridModel::LeftOut StringGridModel::SetBlock(
    int col, int row, const std::vector<std::vector<std::string>>& block) {
    LeftOut out;
    if (col < 0 || row < 0) return out;
    const int rowsFit = std::max(0, rowCount_ - row), colsFit = std::max(0, colCount_ - col);
    const std::size_t rows = block.size();
    // Starting one left of the block makes the announced rectangle empty when no cell is written.
    int widest = 0, lastCol = col - 1;
    for (std::size_t r = 0; r < rows; ++r) {
        const std::vector<std::string>& cells = block[r];
        const int width = static_cast<int>(cells.size());
        // Measured before the row check, so rows below the grid still count towards the columns
        // left out.
        widest = std::max(widest, width);
        if (static_cast<int>(r) >= rowsFit) continue;
        const int written = std::min(width, colsFit);
        store_.SetRow(row + static_cast<int>(r), col, cells, static_cast<std::size_t>(written));
        lastCol = std::max(lastCol, col + written - 1);
    }
    out.rows = std::max(0, static_cast<int>(rows) - rowsFit);
    out.cols = std::max(0, widest - colsFit);
    ChangedRect(col, row, lastCol, row + std::min(static_cast<int>(rows), rowsFit) - 1);
    return out;
}

// Unlike SetBlock, does not cut the rows to the shape; only the announcement is cut. Empty widths
// give a right edge of col - 1, so nothing is announced.
void StringGridModel::PutRows(int col, int row, CellStore&& cells, const std::vector<int>& widths) {
    const int widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    store_.PasteRows(std::move(cells), col, row, widths);
    ChangedRect(col, row, col + widest - 1, row + static_cast<int>(widths.size()) - 1);
}

void StringGridModel::ChangedRect(int left, int top, int right, int bottom) {
    // Only what the grid shows: the data cells of the rectangle, and the header cells in it when
    // it reaches among them (a grid without a fixed row or column has none).
    right = std::min(right, colCount_ - 1), bottom = std::min(bottom, rowCount_ - 1);
    if (bottom < top || right < left) return;
    // With one fixed row and column, a rectangle from (0,0) to (3,2) gives data cells (1,1) to
    // (3,2), horizontal sections 0 to 2 and vertical sections 0 to 1.
    const int firstDataRow = std::max(top, fixedRows_), firstDataCol = std::max(left, fixedCols_);
    if (firstDataRow <= bottom && firstDataCol <= right) {
        emit dataChanged(IndexOf(firstDataCol, firstDataRow), IndexOf(right, bottom),
                         {Qt::DisplayRole, Qt::EditRole});
    }
    // The test on the right edge keeps a rectangle lying wholly in the fixed columns from
    // announcing a backwards range of sections.
    if (top < fixedRows_ && right >= fixedCols_)
        emit headerDataChanged(Qt::Horizontal, firstDataCol - fixedCols_, right - fixedCols_);
    if (left < fixedCols_ && bottom >= fixedRows_)
        emit headerDataChanged(Qt::Vertical, firstDataRow - fixedRows_, bottom - fixedRows_);
}

StringGridModel::Region StringGridModel::TakeRegion(int left, int top, int right,
                                                    int bottom) const {
    return {left, top, right, bottom, store_.Copy(left, top, right, bottom)};
}

void StringGridModel::PutRegion(const Region& region) {
    store_.Paste(region.cells, region.left, region.top, region.right, region.bottom);
    ChangedRect(std::max(region.left, 0), std::max(region.top, 0), region.right, region.bottom);
}

// For a caller done with the region: its cells are handed over to the store, so it must not be put
// back a second time.
void StringGridModel::PutRegion(Region&& region) {
    store_.Paste(std::move(region.cells), region.left, region.top, region.right, region.bottom);
    ChangedRect(std::max(region.left, 0), std::max(region.top, 0), region.right, region.bottom);
}

void StringGridModel::SetShape(int rowCount, int colCount, int fixedRows, int fixedCols) {
    // Other fixed counts shift which cell every index means, so only a full reset is right; views
    // then drop their selection and current cell.
    if (fixedRows != fixedRows_ || fixedCols != fixedCols_) {
        beginResetModel();
        rowCount_ = rowCount, colCount_ = colCount, fixedRows_ = fixedRows, fixedCols_ = fixedCols;
        endResetModel();
        return;
    }
    // Rows and columns come and go at the end only, so persistent indexes to the remaining cells
    // stay valid. Growing from 10 to 12 rows with one fixed inserts model rows 9 to 10.
    const int rowsBefore = rowCount_ - fixedRows_, rowsAfter = rowCount - fixedRows_;
    if (rowsAfter > rowsBefore) {
        beginInsertRows({}, rowsBefore, rowsAfter - 1);
        // Qt needs the count to change between the begin and end calls, as views read it on either
        // side.
        rowCount_ = rowCount;
        endInsertRows();
    } else if (rowsAfter < rowsBefore) {
        beginRemoveRows({}, rowsAfter, rowsBefore - 1);
        rowCount_ = rowCount;
        endRemoveRows();
    }
    const int colsBefore = colCount_ - fixedCols_, colsAfter = colCount - fixedCols_;
    if (colsAfter > colsBefore) {
        beginInsertColumns({}, colsBefore, colsAfter - 1);
        colCount_ = colCount;
        endInsertColumns();
    } else if (colsAfter < colsBefore) {
        beginRemoveColumns({}, colsAfter, colsBefore - 1);
        colCount_ = colCount;
        endRemoveColumns();
    }
}

// Meant for data cells: a fixed cell gives a negative row or column, for which index() returns an
// invalid index.
QModelIndex StringGridModel::IndexOf(int col, int row) const {
    return index(row - fixedRows_, col - fixedCols_);
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowCount_ - fixedRows_;
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : colCount_ - fixedCols_;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return Cells(GridCol(index), GridRow(index));
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::EditRole) return false;
    SetCells(GridCol(index), GridRow(index), value.toString());
    return true;
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

// Section 0 is the first column or row after the fixed ones. The text is read from grid row 0 or
// column 0, even if more are fixed.
QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0) return {};
    if (orientation == Qt::Horizontal) {
        if (fixedRows_ == 0 || section >= colCount_ - fixedCols_) return {};
        return Cells(section + fixedCols_, 0);
    }
    if (fixedCols_ == 0 || section >= rowCount_ - fixedRows_) return {};
    return Cells(0, section + fixedRows_);
}
