/*
 * Serves one stored set of texts to views as a flat table, swapped whole by a model reset, with
 * row and column counts read from it on demand.
 */
#include "ResultTableModel.h"

void ResultTableModel::SetTexts(TableTexts texts) {
    // The swap must sit between begin and end, so that views drop their old indexes and selection
    // before reading the new counts.
    beginResetModel();
    texts_ = std::move(texts);
    endResetModel();
}

int ResultTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(texts_.rows.size());
}

int ResultTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(texts_.heads.size());
}

QVariant ResultTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto& row = texts_.rows[static_cast<std::size_t>(index.row())];
    // The column was checked against the heads only; with three heads and a two-cell row, column 2
    // gives an empty value.
    if (static_cast<std::size_t>(index.column()) >= row.size()) return {};
    const TableTexts::Cell& cell = row[static_cast<std::size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole: return cell.text;
        // Text keys compare as text, so "10" would sort before "9" without a numeric key.
        case SortRole: return cell.key.isValid() ? cell.key : QVariant(cell.text);
        case Qt::TextAlignmentRole:
            return cell.key.isValid() ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        default: return {};
    }
}

QVariant ResultTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return section >= 0 && section < texts_.heads.size() ? texts_.heads[section] : QVariant();
}
