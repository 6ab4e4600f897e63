#include "OpenStep.h"

#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "MatrixStore.h"
#include "StringGrid.h"

WindowState CaptureWindow(const QLineEdit& orderField, TStringGrid& grid,
                          const QPushButton& computeButton, int n) {
    return {orderField.text(),         MatrixSize,
            grid.RowCount(),           grid.ColCount(),
            computeButton.isEnabled(), grid.gridModel()->TakeRegion(0, 0, n, n)};
}

OpenStep::OpenStep(QLineEdit& orderField, TStringGrid& grid, QPushButton& computeButton,
                   WindowState before, WindowState after)
    : QUndoCommand(QStringLiteral("Открытие")),
      orderField_(orderField),
      grid_(grid),
      computeButton_(computeButton),
      before_(std::move(before)),
      after_(std::move(after)) {}

void OpenStep::undo() {
    Restore(before_);
}

void OpenStep::redo() {
    if (std::exchange(done_, false)) return;
    Restore(after_);
}

void OpenStep::Restore(const WindowState& state) {
    orderField_.setText(state.order);
    MatrixSize = state.matrixSize;
    grid_.setRowCount(state.rowCount);
    grid_.setColCount(state.colCount);
    grid_.gridModel()->PutRegion(state.cells);
    computeButton_.setEnabled(state.computeEnabled);
}
