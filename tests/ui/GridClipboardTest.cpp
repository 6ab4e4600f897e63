// Blocks of cells through the clipboard, as between spreadsheets: Ctrl+V and Shift+Insert in the
// cell editor, Ctrl+C with a range selected.
#include <QClipboard>
#include <QSignalSpy>
#include <QtTest>

#include "WindowDriver.h"

namespace {

// The texts of the data cells (1..4, 1..4) of a 5 x 5 grid, row by row, "." for empty.
QString Texts(const TStringGrid& grid) {
    QStringList rows;
    for (int row = 1; row <= 4; ++row) {
        QStringList cells;
        for (int col = 1; col <= 4; ++col) {
            const QString text = grid.Cells(col, row);
            cells << (text.isEmpty() ? "." : text);
        }
        rows << cells.join(' ');
    }
    return rows.join(" / ");
}

}  // namespace

class GridClipboardTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        form_ = OpenWindow();
        grid_ = form_->SG1;
        grid_->setRowCount(5);
        grid_->setColCount(5);
        grid_->setFocus();
    }
    void cleanup() { form_.reset(); }

    void paste_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("box");  // the information box's text, if any

        QTest::newRow("tabs from a spreadsheet")
            << "1\t2\n3\t4\n"
            << QPoint(2, 2) << ". . . . / . 1 2 . / . 3 4 . / . . . ."
            << "";
        QTest::newRow("CSV with quotes") << "\"a,b\",\"x\"\"y\"\r\n5,6" << QPoint(1, 1)
                                         << "a,b x\"y . . / 5 6 . . / . . . . / . . . ."
                                         << "";
        QTest::newRow("CRLF and semicolons")
            << "1;2\r\n3;4" << QPoint(3, 3) << ". . . . / . . . . / . . 1 2 / . . 3 4"
            << "";
        QTest::newRow("blanks from a text editor")
            << "  0 1 1\n1 0 1\n1 1 0  " << QPoint(1, 1) << "0 1 1 . / 1 0 1 . / 1 1 0 . / . . . ."
            << "";
        QTest::newRow("ragged rows leave the rest alone")
            << "1\t2\t3\n4\n5\t6" << QPoint(1, 1) << "1 2 3 . / 4 . . . / 5 6 . . / . . . ."
            << "";
        QTest::newRow("empty cells are written empty")
            << "\t7\n8\t" << QPoint(1, 1) << ". 7 . . / 8 . . . / . . . . / . . . ."
            << "";
        QTest::newRow("a block larger than the grid")
            << "1\t2\t3\n4\t5\t6\n7\t8\t9" << QPoint(3, 3)
            << ". . . . / . . . . / . . 1 2 / . . 4 5"
            << "Вставленный блок не поместился в таблицу: за её пределами осталось строк — 1, "
               "столбцов — 1. Размер таблицы меняет только «ОК».";
    }

    void paste() {
        QFETCH(QString, clipboard);
        QFETCH(QPoint, at);
        QFETCH(QString, cells);
        QFETCH(QString, box);
        grid_->SetCurrentCell(at.x(), at.y());
        QApplication::clipboard()->setText(clipboard);
        QSignalSpy changes(grid_->gridModel(), &QAbstractItemModel::dataChanged);
        ErrorBoxWatcher watcher;
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Texts(*grid_), cells);
        QCOMPARE(changes.size(), 1);  // one update for the whole block
        if (box.isEmpty()) {
            QVERIFY(watcher.seen.empty());
        } else {
            QCOMPARE(watcher.seen.size(), std::size_t{1});
            QCOMPARE(watcher.seen[0].icon, QMessageBox::Information);
            QCOMPARE(watcher.seen[0].text, box);
        }
        // Header cells are no cells of the matrix: untouched.
        QCOMPARE(grid_->Cells(0, 1), QString());
        QCOMPARE(grid_->Cells(1, 0), QString());
    }

    // A block of more than 64 KiB is split on a worker, then written as a smaller one is: ragged
    // rows leave the rest of their row alone, what lies beyond the grid is left out and said, all
    // in one update and one step of the history. Two such pastes land in the order they were
    // made, and a grid made smaller meanwhile takes what now fits.
    void aLargeBlockIsSplitOnAWorker() {
        grid_->setRowCount(301);
        grid_->setColCount(301);
        grid_->SetCells(290, 120, "kept");  // beyond its row's end in the block
        // 250 rows from (100, 100): row r holds 230 - 20 (r % 7) cells "r:c", a quoted one among
        // them.
        QString block;
        auto text = [](int r, int c) {
            return c == 3 ? QString("a\tb %1").arg(r) : QString("%1:%2").arg(r).arg(c);
        };
        for (int r = 0; r < 250; ++r) {
            QStringList cells;
            for (int c = 0; c < 230 - 20 * (r % 7); ++c)
                cells << (c == 3 ? "\"" + text(r, c) + "\"" : text(r, c));
            block += cells.join('\t') + '\n';
        }
        QVERIFY(block.toUtf8().size() > 64 * 1024);
        grid_->SetCurrentCell(100, 100);
        QApplication::clipboard()->setText(block);
        QSignalSpy changes(grid_->gridModel(), &QAbstractItemModel::dataChanged);
        ErrorBoxWatcher watcher;
        Key(Qt::Key_V, Qt::ControlModifier);
        form_->WaitOpened();
        QCOMPARE(changes.size(), 1);
        QCOMPARE(watcher.seen.size(), std::size_t{1});
        QCOMPARE(watcher.seen[0].text,
                 QString("Вставленный блок не поместился в таблицу: за её пределами осталось "
                         "строк — 49, столбцов — 29. Размер таблицы меняет только «ОК»."));
        for (int r = 0; r < 201; r += 20)
            for (int c : {0, 3, 109, 110, 149, 150, 200, 229})
                QCOMPARE(grid_->Cells(100 + c, 100 + r),
                         100 + c > 300 || c >= 230 - 20 * (r % 7) ? QString() : text(r, c));
        QCOMPARE(grid_->Cells(290, 120), QString("kept"));  // row 20 holds 110 cells
        QCOMPARE(grid_->Cells(300, 101), QString("1:200"));
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));  // back from the box
        QVERIFY(QApplication::focusWidget());
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(grid_->Cells(100, 100), QString());
        QCOMPARE(grid_->Cells(290, 120), QString("kept"));

        // Two pastes, the second over the first's corner; then "ОК" of a smaller grid before
        // they land.
        grid_->SetCurrentCell(1, 1);
        Key(Qt::Key_V, Qt::ControlModifier);
        grid_->SetCurrentCell(2, 2);
        Key(Qt::Key_V, Qt::ControlModifier);
        grid_->setRowCount(151);
        grid_->setColCount(151);
        form_->WaitOpened();
        QCOMPARE(grid_->Cells(1, 1), text(0, 0));
        QCOMPARE(grid_->Cells(2, 2), text(0, 0));
        QCOMPARE(grid_->Cells(3, 2), text(0, 1));
        QCOMPARE(grid_->Cells(150, 150), text(148, 148));
        QCOMPARE(grid_->gridModel()->Texts().At(151, 150).empty, true);

        // Split for a grid of 151, grown to 301 before it lands: what was left out stays out,
        // and is said.
        form_->activateWindow();  // back from two boxes, as a user's click brings it
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        grid_->setFocus();
        grid_->SetCurrentCell(1, 1);
        const std::size_t boxes = watcher.seen.size();
        Key(Qt::Key_V, Qt::ControlModifier);
        grid_->setRowCount(301);
        grid_->setColCount(301);
        form_->WaitOpened();
        QCOMPARE(grid_->Cells(150, 150), text(149, 149));
        QCOMPARE(grid_->Cells(151, 151), QString());
        QCOMPARE(watcher.seen.size(), boxes + 1);
        QCOMPARE(watcher.seen.back().text,
                 QString("Вставленный блок не поместился в таблицу: за её пределами осталось "
                         "строк — 100, столбцов — 80. Размер таблицы меняет только «ОК»."));
    }

    void shiftInsertPastesABlockToo() {
        QApplication::clipboard()->setText("1\t2");
        Key(Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(grid_->Cells(1, 1), QString("1"));
        QCOMPARE(grid_->Cells(2, 1), QString("2"));
    }

    void aSingleTextIsPastedAtTheCaret() {
        Keys("12");
        Key(Qt::Key_Left);
        QApplication::clipboard()->setText("x");
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(grid_->Cells(1, 1), QString("1x2"));
        QCOMPARE(grid_->Cells(2, 1), QString());
    }

    void copyARangeAndPasteItBack() {
        const QStringList texts{"1", "a b", "", "\"q\"", "5", "6"};
        for (int i = 0; i < 6; ++i) grid_->SetCells(1 + i % 3, 1 + i / 3, texts[i]);
        grid_->SetCurrentCell(1, 1);
        Key(Qt::Key_Down, Qt::ShiftModifier);
        Key(Qt::Key_Right, Qt::ShiftModifier);
        Key(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(grid_->Selection(), QRect(1, 1, 3, 2));
        Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("1\ta b\t\n\"\"\"q\"\"\"\t5\t6\n"));

        grid_->SetCurrentCell(2, 3);
        Key(Qt::Key_V, Qt::ControlModifier);
        for (int i = 0; i < 6; ++i) QCOMPARE(grid_->Cells(2 + i % 3, 3 + i / 3), texts[i]);
    }

    void copyOfOneCellIsTheEditors() {
        Keys("abc");
        Key(Qt::Key_Return);  // select the whole text
        QApplication::clipboard()->setText("before");
        Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("abc"));
    }

  private:
    std::unique_ptr<TForm1> form_;
    TStringGrid* grid_ = nullptr;
};

QTEST_MAIN(GridClipboardTest)
#include "GridClipboardTest.moc"
