#pragma once

#include <QString>
#include <QUndoCommand>

#include "StringGridModel.h"

class QLineEdit;
class QPushButton;
class TStringGrid;

// What an open or a drop changes in the window, kept so that Ctrl+Z takes it back as one step:
// the order in "N=", the matrix size, the grid's size, whether "Вычислить" is enabled, and the
// texts of the rows and columns 0..n it wrote.
struct WindowState {
    QString order;
    int matrixSize = 0;
    int rowCount = 0, colCount = 0;
    bool computeEnabled = false;
    StringGridModel::Region cells;
};

WindowState CaptureWindow(const QLineEdit& orderField, TStringGrid& grid,
                          const QPushButton& computeButton, int n);

class OpenStep : public QUndoCommand {
  public:
    OpenStep(QLineEdit& orderField, TStringGrid& grid, QPushButton& computeButton,
             WindowState before, WindowState after);
    void undo() override;
    void redo() override;

  private:
    void Restore(const WindowState& state);

    QLineEdit& orderField_;
    TStringGrid& grid_;
    QPushButton& computeButton_;
    WindowState before_, after_;
    bool done_ = true;  // the open was made before the step was pushed
};
