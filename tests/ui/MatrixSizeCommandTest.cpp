// "ОК" driven through the real window: the order typed into "N=", a click, and what the grid,
// the order and "Вычислить" show afterwards.
#include <QtTest>

#include "MatrixSizeCommand.h"
#include "MatrixStore.h"
#include "WindowDriver.h"

namespace {

// The grid's whole shape as one value, so a single comparison covers all four numbers and a
// failure prints both shapes in full.
struct GridState {
    int rows, cols, fixedRows, fixedCols;
    bool operator==(const GridState&) const = default;
};

GridState StateOf(const TStringGrid& grid) {
    return {grid.RowCount(), grid.ColCount(), grid.FixedRows(), grid.FixedCols()};
}

// QCOMPARE finds this by the argument's namespace, so it has to stay beside GridState. The result
// is a new array that the test library frees. Order 3 prints as "4x4 fixed 1,1".
char* toString(const GridState& s) {
    return QTest::toString(
        QString("%1x%2 fixed %3,%4").arg(s.rows).arg(s.cols).arg(s.fixedRows).arg(s.fixedCols));
}

}  // namespace

// Lets the shape travel through a test table as a QVariant. The macro specialises a template of
// Qt's, so it must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(GridState)

class MatrixSizeCommandTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        // Set before the window opens: the order is global and would keep the last test's value.
        MatrixSize = 0;
        form_ = OpenWindow();
    }
    void cleanup() { form_.reset(); }

    void orders_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("order");
        QTest::addColumn<GridState>("grid");
        // An order of n makes n + 1 rows and columns, the extra ones being the fixed headers.
        QTest::newRow("3") << "3" << 3 << GridState{4, 4, 1, 1};
        QTest::newRow("1") << "1" << 1 << GridState{2, 2, 1, 1};
        // Zero and every negative order here end in one plain cell with nothing fixed, though the
        // order itself is kept as typed, sign and all.
        QTest::newRow("0") << "0" << 0 << GridState{1, 1, 0, 0};
        QTest::newRow("-4") << "-4" << -4 << GridState{1, 1, 0, 0};
        // Written as a difference because 2147483648 does not fit an int, so negating it would not
        // give an int constant.
        QTest::newRow("-2147483648") << "-2147483648" << (-2147483647 - 1) << GridState{1, 1, 0, 0};
        // A dollar sign starts a hexadecimal number, so $A is order 10.
        QTest::newRow("$A") << "$A" << 10 << GridState{11, 11, 1, 1};
        QTest::newRow("150") << "150" << 150 << GridState{151, 151, 1, 1};
        QTest::newRow("the largest order") << QString::number(MaxGridOrder) << MaxGridOrder
                                           << GridState{MaxGridOrder + 1, MaxGridOrder + 1, 1, 1};
    }

    void orders() {
        QFETCH(QString, text);
        QFETCH(int, order);
        QFETCH(GridState, grid);
        TypeInto(form_->Edit1, text);
        Click(form_->BitBtn1);
        QCOMPARE(MatrixSize, order);
        QCOMPARE(StateOf(*form_->SG1), grid);
        const TStringGrid& g = *form_->SG1;
        QVERIFY(g.Cells(0, 0).isEmpty());
        // Capped at 200 so that the row with the largest order stays quick. For zero and negative
        // orders the loop does not run.
        for (int i = 1; i <= std::min(order, 200); ++i) {
            QCOMPARE(g.Cells(i, i), QString("0"));
            QCOMPARE(g.Cells(0, i), QString::number(i));
            QCOMPARE(g.Cells(i, 0), QString::number(i));
        }
        // The command writes no cell off the diagonal. Order 1 has no column 2, so it is left out.
        if (order > 1) QVERIFY(g.Cells(2, 1).isEmpty());
        // Three texts are stored for each line of the matrix: its diagonal zero, its row number
        // and its column number. Order 3 stores 9, and a negative order stores none. The count
        // shows that empty cells take up no storage, even at the largest order.
        QCOMPARE(g.gridModel()->StoredCells(), std::size_t(3 * std::max(order, 0)));
    }

    void badOrdersChangeNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString invalid = "'%1' is not a valid integer value.";
        // Near misses: a trailing blank, an exponent, a fraction of zero and a double sign are all
        // refused, and the message quotes the text just as typed.
        for (const char* text : {"", "abc", "1,0", "12 ", "1e3", "3.0", "+-3"})
            QTest::newRow(text) << text << invalid.arg(text);
        const QString tooLarge =
            "Размер матрицы не может быть больше " + QString::number(MaxGridOrder) + ".";
        QTest::newRow("one above the largest") << QString::number(MaxGridOrder + 1) << tooLarge;
        // One more than this order would overflow an int, so it has to be refused before the
        // header row is added.
        QTest::newRow("2147483647") << "2147483647" << tooLarge;
    }

    void badOrdersChangeNothing() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        TypeInto(form_->Edit1, "3");
        // With p present the click below enables the compute button, which gives the check at the
        // end something to lose.
        TypeInto(form_->Edit4, "0,5");
        Click(form_->BitBtn1);
        form_->SG1->SetCells(2, 1, "1");
        TypeInto(form_->Edit4,
                 "");  // "Вычислить" is enabled already; keep p empty to see nothing else moves

        ErrorBoxWatcher watcher;
        TypeInto(form_->Edit1, text);
        Click(form_->BitBtn1);
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        QCOMPARE(watcher.seen[0].text, message);
        QCOMPARE(MatrixSize, 3);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(StateOf(*form_->SG1), (GridState{4, 4, 1, 1}));
        QCOMPARE(form_->SG1->Cells(2, 1), QString("1"));
        // The nine texts of order 3 and the "1" set above: nothing was added or dropped.
        QCOMPARE(form_->SG1->gridModel()->StoredCells(), std::size_t{10});
        QVERIFY(form_->BitBtn2->isEnabled());
    }

    void aBadOrderAtStartLeavesComputeDisabled() {
        ErrorBoxWatcher watcher;
        TypeInto(form_->Edit4, "0,1");
        TypeInto(form_->Edit1, "abc");
        Click(form_->BitBtn1);
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        QVERIFY(!form_->BitBtn2->isEnabled());
        // The shape the window starts with; a failed order has not resized it.
        QCOMPARE(StateOf(*form_->SG1), (GridState{2, 2, 1, 1}));
    }

    void hiddenTextComesBackAfterAShrinkAndGrow() {
        TypeInto(form_->Edit1, "5");
        Click(form_->BitBtn1);
        // A real click at the middle of the cell makes it current, so the typed key goes through
        // the editor as a user's would. Column 5, row 4 lies outside order 3 but inside order 5.
        QTest::mouseClick(form_->SG1->viewport(), Qt::LeftButton, {},
                          form_->SG1->visualRect(form_->SG1->gridModel()->IndexOf(5, 4)).center());
        Keys("1");
        TypeInto(form_->Edit1, "3");
        Click(form_->BitBtn1);
        QCOMPARE(form_->SG1->RowCount(), 4);
        TypeInto(form_->Edit1, "5");
        Click(form_->BitBtn1);
        QCOMPARE(form_->SG1->gridModel()->data(form_->SG1->gridModel()->IndexOf(5, 4)).toString(),
                 QString("1"));
    }

    // A second click with the same order writes the diagonal again, so the 2 in (2, 2) is lost,
    // while the 7 in (3, 2) stays.
    void theDiagonalIsResetAndOtherCellsKept() {
        TypeInto(form_->Edit1, "3");
        Click(form_->BitBtn1);
        form_->SG1->SetCells(2, 2, "2");
        form_->SG1->SetCells(3, 2, "7");
        Click(form_->BitBtn1);
        QCOMPARE(form_->SG1->Cells(2, 2), QString("0"));
        QCOMPARE(form_->SG1->Cells(3, 2), QString("7"));
    }

    // Order 0 takes the fixed row and column away, and a later order brings back the size but not
    // them: 4 x 4 with 0 fixed, where a fresh window has 1.
    void fixedCellsAreLostForGoodAfterAnOrderOfZero() {
        TypeInto(form_->Edit1, "0");
        Click(form_->BitBtn1);
        TypeInto(form_->Edit1, "3");
        Click(form_->BitBtn1);
        QCOMPARE(StateOf(*form_->SG1), (GridState{4, 4, 0, 0}));
        // The corner and the numbers stand in ordinary cells now: the user can edit them.
        TStringGrid* grid = form_->SG1;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->gridModel()->IndexOf(0, 0)).center());
        QCOMPARE(QPoint(grid->Col(), grid->Row()), QPoint(0, 0));
        Keys("c");
        QCOMPARE(grid->Cells(0, 0), QString("c"));
        // Tab moves from the corner to (1, 0), once a header and now an ordinary cell, and its
        // editor opens on the column number 1.
        Key(Qt::Key_Tab);
        QCOMPARE(QPoint(grid->Col(), grid->Row()), QPoint(1, 0));
        QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QString("1"));
    }

    // The button turns on at a click made while p holds text, and stays on from then on.
    void computeIsEnabledOnlyByAClickWithPresent() {
        Click(form_->BitBtn1);
        QVERIFY(!form_->BitBtn2->isEnabled());
        TypeInto(form_->Edit4, "0,1");
        QVERIFY(!form_->BitBtn2->isEnabled());  // typing p alone does not enable it
        Click(form_->BitBtn1);
        QVERIFY(form_->BitBtn2->isEnabled());
        TypeInto(form_->Edit4, "");
        Click(form_->BitBtn1);
        QVERIFY(form_->BitBtn2->isEnabled());  // and nothing disables it again
    }

    void aBlankCountsAsText() {
        // One blank is enough: the click asks whether the field is empty, not whether it holds a
        // number.
        TypeInto(form_->Edit4, " ");
        Click(form_->BitBtn1);
        QVERIFY(form_->BitBtn2->isEnabled());
    }

  private:
    // Replaced before each test and destroyed after it, so focus, texts and the button's state
    // start afresh.
    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(MatrixSizeCommandTest)
#include "MatrixSizeCommandTest.moc"
