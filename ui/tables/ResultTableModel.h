#pragma once

#include <QAbstractTableModel>

#include "TableTexts.h"

// A table of results (TableTexts.h) for a view: it owns its texts; the display role is a cell's
// text, SortRole its key (the text where it has none). Read-only.
//
//   heads {"Связь", "Доля, %"}, rows {{"a–b", 50}, {"b–c", 9}} -> 2 x 2; sorted by SortRole on
//   column 1: b–c before a–b
class ResultTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    static constexpr int SortRole = Qt::UserRole;

    explicit ResultTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void SetTexts(TableTexts texts);
    const TableTexts& Texts() const { return texts_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    TableTexts texts_;
};
