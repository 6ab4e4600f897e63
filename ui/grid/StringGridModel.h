#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "CellStore.h"

// The texts of a string grid, in grid coordinates (column, row) counted from 0 with the fixed
// header row and column included. Texts live in a compact store of their own (CellStore.h), apart
// from the grid's size: a cell outside the current size keeps its text, unseen, and only written
// cells take memory, a plain integer or a run of equal cells hardly any. Nothing here reads a
// text as a number.
//
// To the view the model shows the data cells only; the fixed row and column (0 or 1 of each)
// are its header data, and the corner cell is never shown while both are fixed.
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit StringGridModel(QObject* parent = nullptr);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);
    // The same for the text that is the decimal form of `number`, with no text made: the
    // thousands of titles and zeros of a large order.
    void SetNumber(int col, int row, std::int32_t number);
    // Cells set while `body` runs notify once, for the rectangle they span: thousands of single
    // cells (a diagonal, the titles) cost one update of the view, not one each.
    void Together(const std::function<void()>& body);

    // Writes rows of texts (UTF-8) from cell (col, row) rightwards and down, as far as the grid
    // reaches, with one notification for the whole block. Gives how many of the block's rows
    // and columns lay beyond the grid and were left out.
    struct LeftOut {
        int rows = 0;
        int cols = 0;
    };
    LeftOut SetBlock(int col, int row, const std::vector<std::vector<std::string>>& block);
    // The same for a block split into cells elsewhere (on a worker): row row + k takes columns
    // [col, col + widths[k]) from `cells`, which lie there and reach no further than the grid.
    void PutRows(int col, int row, CellStore&& cells, const std::vector<int>& widths);

    // The written texts of a rectangle (grid coordinates, both corners included), to be put back
    // later: what an undo step keeps. Cells outside the grid's size are kept too.
    struct Region {
        int left = 0, top = 0, right = -1, bottom = -1;
        CellStore cells;
    };
    Region TakeRegion(int left, int top, int right, int bottom) const;
    // Every text of the region's rectangle becomes the region's, in one notification.
    void PutRegion(const Region& region);
    void PutRegion(Region&& region);  // the same, taking the region's cells

    int RowCount() const { return rowCount_; }
    int ColCount() const { return colCount_; }
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    // New counts; the caller keeps 0 <= fixed < count. No text is touched.
    void SetShape(int rowCount, int colCount, int fixedRows, int fixedCols);

    // Model index of the data cell at grid coordinates, invalid for fixed or absent cells.
    QModelIndex IndexOf(int col, int row) const;
    int GridCol(const QModelIndex& index) const { return index.column() + fixedCols_; }
    int GridRow(const QModelIndex& index) const { return index.row() + fixedRows_; }

    std::size_t StoredCells() const { return store_.Cells(); }
    // The store itself, for bulk readers.
    const CellStore& Texts() const { return store_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    void Store(int col, int row, QString text);  // no notification
    void Changed(int col, int row);              // the notification of one cell
    void Noted(int col, int row);                // its notification now, or within Together
    // One notification for a rectangle: its data cells, and its header cells.
    void ChangedRect(int left, int top, int right, int bottom);

    CellStore store_;
    // Within Together: the rectangle of the cells set so far (empty: right < left).
    bool together_ = false;
    int heldLeft_ = 0, heldTop_ = 0, heldRight_ = -1, heldBottom_ = -1;
    int rowCount_ = 2;
    int colCount_ = 2;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
};
