#pragma once

#include <QWidget>

#include "ui_Unit1.h"

class DetailsWindow;
class ResultCues;

// The one window. Every control, with its settings, comes from the form Unit1.ui; the class adds
// only handlers. The fields keep the form's names:
//   Edit1 "N=" the order     Edit4 "p=" the link failure probability
//   Edit5 "С=" the constant  Edit2 "D=" the shortest cycle     Edit3 "Р=" the estimate
//   SG1 the matrix grid      BitBtn1 "ОК"                      BitBtn2 "Вычислить"
class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);

  public slots:
    void BitBtn1Click();     // "ОК": the matrix size command
    void BitBtn2Click();     // "Вычислить": the compute command
    void OpenMatrixClick();  // Ctrl+O: a matrix file through a file dialog
    void SaveMatrixClick();  // Ctrl+S: the matrix into a CSV file through a file dialog
    // A matrix file dropped on the grid or named on the command line: read on a worker, then
    // shown (MatrixFile.h), or its fault in the error box.
    void OpenMatrixFile(const QString& path);
    // Waits until the files and pastes asked for are read and shown (tests).
    void WaitOpened() const;
    void UndoClick();  // Ctrl+Z outside the grid's editor: the grid's last change taken back
    void RedoClick();  // Ctrl+Y, Ctrl+Shift+Z: done again

    DetailsWindow* Details() const { return details_; }

  private:
    // "house.edges — " and the caption, once a file is opened or saved.
    void ShowFileInTitle(const QString& path);

    ResultCues* cues_;        // owned by the grid
    DetailsWindow* details_;  // owned by the form
    QString caption_;         // the form's own title
};

extern TForm1* Form1;
