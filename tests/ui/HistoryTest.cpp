// Nothing typed is lost: Ctrl+Z takes back the last typing, paste, drop or open, Ctrl+Y and
// Ctrl+Shift+Z do it again.
#include <QClipboard>
#include <QtTest>

#include "MatrixStore.h"
#include "NumberText.h"
#include "WindowDriver.h"

class HistoryTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        form_ = OpenFreshWindow();
        TypeInto(form_->Edit1, "3");
        TypeInto(form_->Edit4, "0,1");
        Click(form_->BitBtn1);
        At(1, 2);
    }
    void cleanup() { form_.reset(); }

    void typingInOneCellIsOneStep() {
        Keys("12");
        Key(Qt::Key_Tab);
        Keys("7");
        QCOMPARE(Cell(1, 2), QString("12"));
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Cell(2, 2), QString("0"));  // the diagonal "ОК" wrote
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Cell(1, 2), QString());
        Key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Cell(1, 2), QString("12"));
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Cell(2, 2), QString("7"));
        // The editor on the current cell shows what the cell holds.
        QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QString("7"));
    }

    void aPasteOverTypedCellsIsTakenBack() {
        Keys("5");
        Key(Qt::Key_Tab);
        Keys("6");
        QCOMPARE(Cell(2, 2), QString("6"));  // over the diagonal's 0
        At(1, 2);
        QApplication::clipboard()->setText("1\t1\t1\n1\t1\t1\n");
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Cell(1, 2), QString("1"));
        QCOMPARE(Cell(3, 3), QString("1"));
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Cell(1, 2), QString("5"));
        QCOMPARE(Cell(2, 2), QString("6"));
        QCOMPARE(Cell(3, 3), QString("0"));  // the diagonal "ОК" wrote
        QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QString("5"));
    }

    // An open is one step: the order, the grid's size and its cells come back, from a button too.
    void anOpenIsTakenBackWhole() {
        Keys("9");
        QTemporaryDir dir;
        DropFile(*form_, WriteFile(dir, "m.csv", "0;2;0;1\n2;0;1;0\n0;1;0;1\n1;0;1;0\n"));
        QCOMPARE(MatrixSize, 4);
        QCOMPARE(Cell(1, 2), QString("2"));
        form_->BitBtn1->setFocus();
        QTest::keyClick(form_->BitBtn1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form_->Edit1->text(), QString("3"));
        QCOMPARE(MatrixSize, 3);
        QCOMPARE(form_->SG1->RowCount(), 4);
        QCOMPARE(Cell(1, 2), QString("9"));
        QCOMPARE(Cell(4, 4), QString());
        QTest::keyClick(form_->BitBtn1, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(MatrixSize, 4);
        QCOMPARE(form_->SG1->ColCount(), 5);
        QCOMPARE(Cell(4, 4), QString("0"));
    }

  private:
    QString Cell(int col, int row) const { return form_->SG1->Cells(col, row); }

    void At(int col, int row) {
        TStringGrid* grid = form_->SG1;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->gridModel()->IndexOf(col, row)).center());
    }

    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(HistoryTest)
#include "HistoryTest.moc"
