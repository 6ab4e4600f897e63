#include "StringGridModel.h"

#include <algorithm>

StringGridModel::StringGridModel(QObject* parent) : QAbstractTableModel(parent) {}

QString StringGridModel::Cells(int col, int row) const {
    const auto line = cells_.find(row);
    if (line == cells_.end()) return {};
    const auto cell = line->second.find(col);
    return cell == line->second.end() ? QString() : cell->second;
}

void StringGridModel::Store(int col, int row, QString text) {
    if (text.isEmpty()) {
        // An emptied cell reads the same as one never written, and takes no memory.
        const auto line = cells_.find(row);
        if (line == cells_.end()) return;
        line->second.erase(col);
        if (line->second.empty()) cells_.erase(line);
    } else {
        cells_[row][col] = std::move(text);
    }
}

void StringGridModel::SetCells(int col, int row, const QString& text) {
    if (Cells(col, row) == text) return;
    Store(col, row, text);
    Changed(col, row);
}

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

StringGridModel::LeftOut StringGridModel::SetBlock(
    int col, int row, const std::vector<std::vector<std::string>>& block) {
    LeftOut out;
    if (col < 0 || row < 0) return out;
    const int rowsFit = std::max(0, rowCount_ - row), colsFit = std::max(0, colCount_ - col);
    int widest = 0, lastCol = col - 1;
    for (std::size_t r = 0; r < block.size(); ++r) {
        const int width = static_cast<int>(block[r].size());
        widest = std::max(widest, width);
        if (static_cast<int>(r) >= rowsFit) continue;
        const int written = std::min(width, colsFit);
        for (int c = 0; c < written; ++c)
            Store(col + c, row + static_cast<int>(r), QString::fromStdString(block[r][c]));
        lastCol = std::max(lastCol, col + written - 1);
    }
    out.rows = std::max(0, static_cast<int>(block.size()) - rowsFit);
    out.cols = std::max(0, widest - colsFit);
    ChangedRect(col, row, lastCol, row + std::min(static_cast<int>(block.size()), rowsFit) - 1);
    return out;
}

void StringGridModel::ChangedRect(int left, int top, int right, int bottom) {
    // Only what the grid shows: the data cells of the rectangle, and the header cells in it when
    // it reaches among them (a grid without a fixed row or column has none).
    right = std::min(right, colCount_ - 1), bottom = std::min(bottom, rowCount_ - 1);
    if (bottom < top || right < left) return;
    const int firstDataRow = std::max(top, fixedRows_), firstDataCol = std::max(left, fixedCols_);
    if (firstDataRow <= bottom && firstDataCol <= right) {
        emit dataChanged(IndexOf(firstDataCol, firstDataRow), IndexOf(right, bottom),
                         {Qt::DisplayRole, Qt::EditRole});
    }
    if (top < fixedRows_ && right >= fixedCols_)
        emit headerDataChanged(Qt::Horizontal, firstDataCol - fixedCols_, right - fixedCols_);
    if (left < fixedCols_ && bottom >= fixedRows_)
        emit headerDataChanged(Qt::Vertical, firstDataRow - fixedRows_, bottom - fixedRows_);
}

StringGridModel::Region StringGridModel::TakeRegion(int left, int top, int right,
                                                    int bottom) const {
    Region region{left, top, right, bottom, {}};
    for (auto line = cells_.lower_bound(top); line != cells_.end() && line->first <= bottom;
         ++line) {
        for (auto cell = line->second.lower_bound(left);
             cell != line->second.end() && cell->first <= right; ++cell)
            region.texts.emplace_back(cell->first, line->first, cell->second);
    }
    return region;
}

void StringGridModel::PutRegion(const Region& region) {
    for (auto line = cells_.lower_bound(region.top);
         line != cells_.end() && line->first <= region.bottom;) {
        auto& row = line->second;
        row.erase(row.lower_bound(region.left), row.upper_bound(region.right));
        line = row.empty() ? cells_.erase(line) : std::next(line);
    }
    for (const auto& [col, row, text] : region.texts) Store(col, row, text);
    ChangedRect(std::max(region.left, 0), std::max(region.top, 0), region.right, region.bottom);
}

void StringGridModel::SetShape(int rowCount, int colCount, int fixedRows, int fixedCols) {
    if (fixedRows != fixedRows_ || fixedCols != fixedCols_) {
        beginResetModel();
        rowCount_ = rowCount, colCount_ = colCount, fixedRows_ = fixedRows, fixedCols_ = fixedCols;
        endResetModel();
        return;
    }
    const int rowsBefore = rowCount_ - fixedRows_, rowsAfter = rowCount - fixedRows_;
    if (rowsAfter > rowsBefore) {
        beginInsertRows({}, rowsBefore, rowsAfter - 1);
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

QModelIndex StringGridModel::IndexOf(int col, int row) const {
    return index(row - fixedRows_, col - fixedCols_);
}

std::size_t StringGridModel::StoredCells() const {
    std::size_t count = 0;
    for (const auto& [row, line] : cells_) count += line.size();
    return count;
}

const StringGridModel::Row* StringGridModel::StoredRow(int row) const {
    const auto line = cells_.find(row);
    return line == cells_.end() ? nullptr : &line->second;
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

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0) return {};
    if (orientation == Qt::Horizontal) {
        if (fixedRows_ == 0 || section >= colCount_ - fixedCols_) return {};
        return Cells(section + fixedCols_, 0);
    }
    if (fixedCols_ == 0 || section >= rowCount_ - fixedRows_) return {};
    return Cells(0, section + fixedRows_);
}
