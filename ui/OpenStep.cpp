/*
 * Snapshots the window's fields, sizes and cells, and swaps such a snapshot with the live window,
 * so one stored state serves undo and redo in turn.
 */
#include "OpenStep.h"

#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "MatrixStore.h"
#include "StringGrid.h"

WindowState CaptureWindow(const QLineEdit& orderField, const QLineEdit& probabilityField,
                          TStringGrid& grid, const QPushButton& computeButton, int n) {
    return {orderField.text(),
            probabilityField.text(),
            MatrixSize,
            grid.RowCount(),
            grid.ColCount(),
            computeButton.isEnabled(),
            grid.gridModel()->TakeRegion(0, 0, n, n)};
}

OpenStep::OpenStep(QLineEdit& orderField, QLineEdit& probabilityField, TStringGrid& grid,
                   QPushButton& computeButton, WindowState before, int n)
    : TradingStep(QStringLiteral("Открытие")),
      orderField_(orderField),
      probabilityField_(probabilityField),
      grid_(grid),
      computeButton_(computeButton),
      kept_(std::move(before)),
      n_(n) {}

void OpenStep::Trade() {
    // The live state must be read before Restore overwrites it; kept_ then holds what was just
    // replaced, so the next Trade goes the other way.
    WindowState now = CaptureWindow(orderField_, probabilityField_, grid_, computeButton_, n_);
    Restore(kept_);
    kept_ = std::move(now);
}

void OpenStep::Restore(const WindowState& state) {
    orderField_.setText(state.order);
    probabilityField_.setText(state.probability);
    MatrixSize = state.matrixSize;
    grid_.setRowCount(state.rowCount);
    grid_.setColCount(state.colCount);
    grid_.gridModel()->PutRegion(state.cells);
    // Slots connected to the fields' textChanged run inside the setText calls above; setting the
    // button last makes its stored state the one that remains.
    computeButton_.setEnabled(state.computeEnabled);
}
