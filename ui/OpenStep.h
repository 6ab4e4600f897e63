#pragma once

#include <QString>
#include "GridHistory.h"
#include "StringGridModel.h"

class QLineEdit;
class QPushButton;
class TStringGrid;

// What an open or a drop changes in the window, kept so that Ctrl+Z takes it back as one step:
// the order in "N=", "p=" (a network whose links have their own p says so there), the matrix size,
// the grid's size, whether "Вычислить" is enabled, and the texts of the rows and columns 0..n it
// wrote.
struct WindowState {
    QString order, probability;
    int matrixSize = 0;
    int rowCount = 0, colCount = 0;
    bool computeEnabled = false;
    StringGridModel::Region cells;
};

WindowState CaptureWindow(const QLineEdit& orderField, const QLineEdit& probabilityField,
                          TStringGrid& grid, const QPushButton& computeButton, int n);

class OpenStep : public TradingStep {
  public:
    // `before`: the window as it was; the open has been made. Undo and redo trade the window's
    // state for the kept one, so the step keeps one copy of the cells, not two.
    OpenStep(QLineEdit& orderField, QLineEdit& probabilityField, TStringGrid& grid,
             QPushButton& computeButton, WindowState before, int n);

  private:
    void Restore(const WindowState& state);
    void Trade() override;

    QLineEdit &orderField_, &probabilityField_;
    TStringGrid& grid_;
    QPushButton& computeButton_;
    WindowState kept_;
    int n_;  // the rows and columns 0..n the open wrote
};
