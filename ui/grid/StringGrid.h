#pragma once

#include <QHeaderView>
#include <QPoint>
#include <QRect>
#include <QTableView>
#include <QUndoStack>
#include <functional>

#include "StringGridModel.h"

class QLineEdit;

// A grid of texts with one fixed header row and column (until a size of one takes them away),
// 25 x 25 cells with 1-pixel lines, an editor always open on the current data cell while the
// grid has the focus, and the keys of a spreadsheet-like string grid. Cells are addressed as
// (column, row) from 0, the fixed ones included.
class TStringGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(int RowCount READ RowCount WRITE setRowCount)
    Q_PROPERTY(int ColCount READ ColCount WRITE setColCount)
    Q_PROPERTY(int DefaultColWidth READ DefaultColWidth WRITE setDefaultColWidth)
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE setDefaultRowHeight)
  public:
    static constexpr int GridLineWidth = 1;
    static constexpr int TextIndent = 2;

    explicit TStringGrid(QWidget* parent = nullptr);

    QString Cells(int col, int row) const { return model_->Cells(col, row); }
    void SetCells(int col, int row, const QString& text) { model_->SetCells(col, row, text); }

    int RowCount() const { return model_->RowCount(); }
    int ColCount() const { return model_->ColCount(); }
    int FixedRows() const { return model_->FixedRows(); }
    int FixedCols() const { return model_->FixedCols(); }
    // A count of 0 or less is taken as 1; a count not above the fixed ones takes them away.
    void setRowCount(int count);
    void setColCount(int count);

    int DefaultColWidth() const { return defaultColWidth_; }
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);

    // The current cell and the selected rectangle, in grid coordinates.
    int Col() const;
    int Row() const;
    QRect Selection() const;
    // Makes a data cell current and the only one selected.
    void SetCurrentCell(int col, int row);

    StringGridModel* gridModel() const { return model_; }

    // Work too long for the window's thread (a paste of a large block split into cells): `work`
    // runs on a worker and gives what then runs on the window's thread. The grid's owner says
    // how (its one background job); until it has, the work runs at once.
    using Landing = std::function<void()>;
    using HandOff = std::function<void(std::function<Landing()> work)>;
    void SetHandOff(HandOff handOff) { handOff_ = std::move(handOff); }
    void Hand(std::function<Landing()> work) {
        if (handOff_) return handOff_(std::move(work));
        work()();
    }

    // What can be taken back: typing, pastes, and whatever else its owner records there.
    QUndoStack& History() { return history_; }
    // The text typed into a data cell, as one undo step with the rest of that cell's typing.
    void EditCell(const QModelIndex& index, const QString& text);

    // A key pressed in the cell editor; true when the grid took it.
    bool EditorKey(QLineEdit* editor, QKeyEvent* event);

  protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    enum class Move {
        None,
        Up,
        Down,
        PageUp,
        PageDown,
        Left,
        Right,
        PageLeft,
        PageRight,
        FirstCol,
        LastCol,
        FirstCell,
        LastCell
    };

    static Move MoveForKey(int key, bool ctrl);
    void SetCount(int count, bool rows);
    void LayOutHeaders();
    void ForgetAccessibleCells();
    bool Navigate(Move move, bool extend);
    void MoveTo(const QModelIndex& target, bool extend);
    void Tab(bool forward);
    int VisibleRows() const;
    int VisibleCols() const;
    bool HasFocusWithin() const;
    void OpenEditor();

    StringGridModel* model_;
    QPersistentModelIndex anchor_;
    int defaultColWidth_ = 25;
    int defaultRowHeight_ = 25;
    QUndoStack history_;
    HandOff handOff_;
    bool switchingCells_ = false;  // the focus passes through the grid from editor to editor
};

// The fixed row or column: raised button-face cells whose text starts 2 pixels in, clipped.
class FixedCellsHeader : public QHeaderView {
    Q_OBJECT
  public:
    FixedCellsHeader(Qt::Orientation orientation, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
