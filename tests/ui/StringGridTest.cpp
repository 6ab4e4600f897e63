// The grid as the user meets it: keys, the always-open editor, selection, sizes, headers.
#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QScrollBar>
#include <QtTest>

#include "WindowDriver.h"

namespace {

// A key sequence such as "type:12 Left S-Down C-Home Tab".
void Press(const QString& sequence) {
    // Skipping empty parts lets a caller end one string with a space and append another to it, as
    // editorEdgeKeys_data does with its arrive prefix. Since the split is on spaces, the text
    // after "type:" cannot hold one.
    for (const QString& token : sequence.split(' ', Qt::SkipEmptyParts)) {
        if (token.startsWith("type:")) {
            Keys(token.mid(5));
            continue;
        }
        Qt::KeyboardModifiers modifiers;
        QString name = token;
        // The prefixes are peeled off in this order, so "S-C-End" gets both modifiers, while
        // "C-S-End" would leave "S-End" as the name and fail the lookup below.
        if (name.startsWith("S-")) modifiers |= Qt::ShiftModifier, name = name.mid(2);
        if (name.startsWith("C-")) modifiers |= Qt::ControlModifier, name = name.mid(2);
        static const QHash<QString, Qt::Key> keys{
            {"Up", Qt::Key_Up},        {"Down", Qt::Key_Down},     {"Left", Qt::Key_Left},
            {"Right", Qt::Key_Right},  {"Home", Qt::Key_Home},     {"End", Qt::Key_End},
            {"PgUp", Qt::Key_PageUp},  {"PgDn", Qt::Key_PageDown}, {"Tab", Qt::Key_Tab},
            {"Enter", Qt::Key_Return}, {"Esc", Qt::Key_Escape},    {"Backtab", Qt::Key_Backtab}};
        // A failed check here marks the test as failed but returns from Press alone: the remaining
        // tokens are dropped and the calling test goes on with its own checks.
        QVERIFY2(keys.contains(name), qPrintable("unknown key " + token));
        // The focus widget is looked up anew for each token, so a key that follows a move goes to
        // the editor opened on the new cell and not to the one just left.
        Key(keys[name], modifiers);
    }
}

// Gives null when the focus is on anything but a line edit. One of the window's own fields would
// pass too, so FocusInGrid has to be checked as well where that matters.
QLineEdit* Editor() {
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

}  // namespace

// Tests of the grid inside a real window, sent real key and mouse events. Cells are named column
// first, then row, counted from 0 with the fixed ones included; in the 5 by 5 grid that init
// makes, the data cells run from (1, 1) to (4, 4). A selection is a QRect whose width and height
// count columns and rows, so one cell is 1 by 1. Many tests type straight away, relying on the
// focus that OpenWindow leaves in the grid.
class StringGridTest : public QObject {
    Q_OBJECT
  private slots:
    // QtTest calls this before each test function and again before each data row, so no text, size
    // or focus carries over from one case to the next.
    void init() {
        form_ = OpenWindow();
        grid_ = form_->SG1;
        grid_->setRowCount(5);
        grid_->setColCount(5);
        grid_->SetCurrentCell(1, 1);
    }
    // The window is destroyed after each case, a failed one too. This leaves grid_ pointing at
    // nothing until the next init sets it again.
    void cleanup() { form_.reset(); }

    // The rows give the starting cell, the keys, and the cell and selection expected afterwards.
    void keys_data() {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QPoint>("current");
        QTest::addColumn<QRect>("selection");

        auto cell = [](int col, int row) { return QRect(col, row, 1, 1); };
        QTest::newRow("Down Down Right")
            << QPoint(1, 1) << "Down Down Right" << QPoint(2, 3) << cell(2, 3);
        QTest::newRow("Up at the top row stays")
            << QPoint(1, 1) << "Up Left" << QPoint(1, 1) << cell(1, 1);
        QTest::newRow("Down at the last row stays")
            << QPoint(2, 4) << "Down" << QPoint(2, 4) << cell(2, 4);
        // The first Tab goes from (3, 1) to (4, 1), the last column; the second goes on to the
        // first data column of the next row, (1, 2), and not to the fixed column 0.
        QTest::newRow("Tab to the end of the row and on")
            << QPoint(3, 1) << "Tab Tab" << QPoint(1, 2) << cell(1, 2);
        QTest::newRow("Tab from the last cell wraps")
            << QPoint(4, 4) << "Tab" << QPoint(1, 1) << cell(1, 1);
        QTest::newRow("Shift+Tab from the first cell wraps")
            << QPoint(1, 1) << "S-Backtab" << QPoint(4, 4) << cell(4, 4);
        // Typing leaves the caret at 3 and two Lefts bring it to 1, still inside the text, so the
        // cell stays the same.
        QTest::newRow("Left inside a text moves the caret")
            << QPoint(2, 2) << "type:123 Left Left" << QPoint(2, 2) << cell(2, 2);
        // Three Lefts take the caret from 3 to 0; the fourth has nowhere to go in the text and
        // moves the grid to column 1.
        QTest::newRow("Left at the start of the text moves")
            << QPoint(2, 2) << "type:123 Left Left Left Left" << QPoint(1, 2) << cell(1, 2);
        QTest::newRow("Right at the end of the text moves")
            << QPoint(2, 2) << "type:12 Right" << QPoint(3, 2) << cell(3, 2);
        QTest::newRow("Home goes to the caret's start, then the first column")
            << QPoint(3, 2) << "type:12 Home Home" << QPoint(1, 2) << cell(1, 2);
        QTest::newRow("End on an empty cell goes to the last column")
            << QPoint(1, 3) << "End" << QPoint(4, 3) << cell(4, 3);
        QTest::newRow("Ctrl+End and Ctrl+Home")
            << QPoint(2, 2) << "C-End" << QPoint(4, 4) << cell(4, 4);
        QTest::newRow("Ctrl+Home") << QPoint(3, 3) << "C-Home" << QPoint(1, 1) << cell(1, 1);
        // The starting cell is the fixed corner: S-Down gives (1, 2) and two S-Rights give (3, 2),
        // so columns 1 to 3 and rows 1 to 2 are selected.
        QTest::newRow("Shift+arrows select a rectangle")
            << QPoint(1, 1) << "S-Down S-Right S-Right" << QPoint(3, 2) << QRect(1, 1, 3, 2);
        // Going up and left, the current cell becomes the top left corner of the rectangle, and
        // its size is still positive: (2, 2) with 2 columns and 2 rows.
        QTest::newRow("Shift+Up selects upwards")
            << QPoint(3, 3) << "S-Up S-Left" << QPoint(2, 2) << QRect(2, 2, 2, 2);
        QTest::newRow("a plain move drops the selection")
            << QPoint(1, 1) << "S-Down S-Right Down" << QPoint(2, 3) << cell(2, 3);
        // S-Down selects rows 2 and 3 and stops at (2, 3). S-Backtab then moves to (1, 3) as a
        // plain move, although Shift is held, and the selection falls back to one cell.
        QTest::newRow("Shift+Tab does not select")
            << QPoint(2, 2) << "S-Down S-Backtab" << QPoint(1, 3) << cell(1, 3);
        QTest::newRow("Esc does nothing")
            << QPoint(2, 2) << "type:ab Esc" << QPoint(2, 2) << cell(2, 2);
        // Five rows are fewer than a page, so the move is held at row 4. Full pages are measured
        // in pagesMoveByTheVisibleRowsAndColumns.
        QTest::newRow("Page Down stops at the last row")
            << QPoint(2, 1) << "PgDn" << QPoint(2, 4) << cell(2, 4);
        QTest::newRow("Ctrl+Right by a page stops at the last column")
            << QPoint(1, 2) << "C-Right" << QPoint(4, 2) << cell(4, 2);
    }

    void keys() {
        QFETCH(QPoint, start);
        QFETCH(QString, keys);
        QFETCH(QPoint, current);
        QFETCH(QRect, selection);
        grid_->setFocus();
        grid_->SetCurrentCell(start.x(), start.y());
        // Without an open editor, the "type:" keys would go to some other widget and the row would
        // fail for a misleading reason.
        QVERIFY(Editor());
        Press(keys);
        QCOMPARE(QPoint(grid_->Col(), grid_->Row()), current);
        QCOMPARE(grid_->Selection(), selection);
        QVERIFY(FocusInGrid(*form_));
        QVERIFY(Editor());  // the editor is open on the new cell
    }

    // Arriving in a cell selects its whole text with the caret at the end: only the keys that
    // point past that end leave it. Ctrl with an arrow pages wherever the caret is.
    void editorEdgeKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QPoint>("current");
        QTest::addColumn<QString>("text");  // of cell (2, 2), where the keys start

        // Types 12 into (2, 2), goes on to (3, 2) and comes back, so the text was there before the
        // editor opened. The trailing space separates these keys from those each row adds.
        const QString arrive = "type:12 Tab Backtab ";
        QTest::newRow("arrived, Left stays") << arrive + "Left" << QPoint(2, 2) << "12";
        QTest::newRow("arrived, Home stays") << arrive + "Home" << QPoint(2, 2) << "12";
        QTest::newRow("arrived, Right leaves") << arrive + "Right" << QPoint(3, 2) << "12";
        QTest::newRow("arrived, End leaves") << arrive + "End" << QPoint(4, 2) << "12";
        // Left has to drop the selection for this to hold: were "12" still selected, End would
        // leave the cell and a typed 9 would replace the text instead of giving "129".
        QTest::newRow("arrived, Left End types at the end")
            << arrive + "Left End type:9" << QPoint(2, 2) << "129";
        QTest::newRow("arrived, Home then Left leaves")
            << arrive + "Home Left" << QPoint(1, 2) << "12";
        // S-Left selects the 3 and puts the caret at 2, before the end of the text, so Right acts
        // inside the editor.
        QTest::newRow("part selected, Right stays")
            << "type:123 S-Left Right" << QPoint(2, 2) << "123";
        // Home and S-Right leave the 1 selected with the caret at 1, so Left still has text to its
        // left and does not leave the cell.
        QTest::newRow("part selected at the start, Left stays")
            << "type:123 Home S-Right Left" << QPoint(2, 2) << "123";
        QTest::newRow("whole selected by Enter, caret at the end, Right leaves")
            << "type:123 Enter Right" << QPoint(3, 2) << "123";
        // The caret is at 2, where a plain Left would stay. With Ctrl the grid takes the key, and
        // the page to the left stops at column 1.
        QTest::newRow("Ctrl+Left inside the text pages")
            << "type:123 Left C-Left" << QPoint(1, 2) << "123";
        QTest::newRow("Ctrl+Right inside the text pages")
            << "type:123 Left Left C-Right" << QPoint(4, 2) << "123";
        QTest::newRow("Ctrl+Right on arrival pages") << arrive + "C-Right" << QPoint(4, 2) << "12";
    }

    void editorEdgeKeys() {
        QFETCH(QString, keys);
        QFETCH(QPoint, current);
        QFETCH(QString, text);
        grid_->setFocus();
        grid_->SetCurrentCell(2, 2);
        Press(keys);
        QCOMPARE(QPoint(grid_->Col(), grid_->Row()), current);
        // The text is read from (2, 2) even when the keys have left it, and the neighbour must be
        // empty: a move neither loses what was typed nor carries it along.
        QCOMPARE(grid_->Cells(2, 2), text);
        QCOMPARE(grid_->Cells(1, 2), QString());
        QVERIFY(Editor());
    }

    void aWindowSwitchKeepsTheEditorsTextCaretAndSelection() {
        grid_->setFocus();
        Keys("123");
        // Puts the caret at 1, between the 1 and the 2. A 9 typed on return then tells the
        // outcomes apart: "1923" if the caret was kept, "1239" if it went to the end, "9" if the
        // whole text got selected.
        Press("Left Left");
        QWidget other;
        other.setWindowTitle("another program");
        other.show();
        other.activateWindow();
        // Activation arrives from the window system some time after the call. Until it has, the
        // focus widget is not settled, and the key could reach the wrong window.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QVERIFY(Editor());
        Keys("9");
        QCOMPARE(grid_->Cells(1, 1), QString("1923"));
    }

    void fieldsAndCellsTakeTextsOfAnyLength() {
        // QLineEdit cuts its text at 32767 characters by default; 40000 is above that, so a field
        // or a cell editor left at the default would fail.
        const QString longText(40000, u'7');
        QApplication::clipboard()->setText(longText);
        for (QLineEdit* field :
             {form_->Edit1, form_->Edit2, form_->Edit3, form_->Edit4, form_->Edit5}) {
            // Clears the field and leaves the focus in it for the paste. Edit1 starts with "0",
            // which would otherwise make the length 40001.
            TypeInto(field, "");
            Key(Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(field->text().size(), longText.size());
        }
        grid_->setFocus();
        grid_->SetCurrentCell(2, 2);
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(grid_->Cells(2, 2).size(), longText.size());
    }

    void theStripsPastTheLastCellAreBackground() {
        // Lets pending layout and painting finish, so that the header geometry read below matches
        // the picture.
        QApplication::processEvents();
        const QImage image = grid_->grab().toImage();
        const QColor base = grid_->palette().color(QPalette::Base);
        const QHeaderView* top = grid_->horizontalHeader();
        const QHeaderView* left = grid_->verticalHeader();
        // Points in the header strips beyond the last column and below the last row.
        const QPoint pastLastCol(top->geometry().left() + top->length() + 10,
                                 top->geometry().center().y());
        const QPoint belowLastRow(left->geometry().center().x(),
                                  left->geometry().top() + left->length() + 10);
        QCOMPARE(image.pixelColor(pastLastCol), base);
        QCOMPARE(image.pixelColor(belowLastRow), base);
        // The header cells themselves stay button face.
        QCOMPARE(image.pixelColor(top->geometry().left() + 10, top->geometry().center().y()),
                 grid_->palette().color(QPalette::Button));
    }

    void accessibleCellsReadWhatTheGridShowsAfterEverySizeChange() {
        // Qt's item views report model changes to accessibility only while it is active; without
        // this the size changes below would not reach the table interface.
        QAccessible::setActive(true);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid_);
        QVERIFY(table && table->tableInterface());
        // Compares every accessible cell with the grid's own text. The accessible table counts
        // data cells only, so its (r, c) is the grid's column c + FixedCols() and row r +
        // FixedRows(). The checks return from the lambda alone, not from the test.
        auto checkAll = [&](const char* when) {
            QAccessibleTableInterface* cells = table->tableInterface();
            QCOMPARE(cells->rowCount(), grid_->RowCount() - grid_->FixedRows());
            QCOMPARE(cells->columnCount(), grid_->ColCount() - grid_->FixedCols());
            for (int r = 0; r < cells->rowCount(); ++r) {
                for (int c = 0; c < cells->columnCount(); ++c) {
                    QAccessibleInterface* cell = cells->cellAt(r, c);
                    QVERIFY2(cell, when);
                    QCOMPARE(cell->text(QAccessible::Name),
                             grid_->Cells(c + grid_->FixedCols(), r + grid_->FixedRows()));
                }
            }
        };
        grid_->setRowCount(6);
        grid_->setColCount(6);
        // Cell (5, 4) lies outside the 4 by 4 grid made later, so its text is hidden by the shrink
        // and has to come back with the regrowth.
        grid_->SetCurrentCell(5, 4);
        grid_->setFocus();
        Keys("7");
        checkAll("typed");
        grid_->setRowCount(4);
        grid_->setColCount(4);
        checkAll("shrunk");
        grid_->setRowCount(6);
        grid_->setColCount(6);
        checkAll("regrown");
        // Accessible row 3 and column 4 are grid row 4 and column 5, the cell typed into above.
        QCOMPARE(table->tableInterface()->cellAt(3, 4)->text(QAccessible::Name), QString("7"));
        // One row leaves no fixed row, and growing again does not bring it back, so the accessible
        // table must now report all 6 rows and shift its row numbers by 0 instead of 1.
        grid_->setRowCount(1);
        grid_->setRowCount(6);
        checkAll("fixed row taken away");
        // The setting belongs to the whole process and would otherwise stay on for the tests that
        // follow.
        QAccessible::setActive(false);
    }

    // The text is read from the grid while the editor is still open, so a value stored only on
    // leaving the cell would fail. After the Tab, the "c" must go to the next cell alone.
    void everyKeystrokeIsStoredAtOnce() {
        Keys("12");
        QCOMPARE(grid_->Cells(1, 1), QString("12"));
        Key(Qt::Key_Backspace);
        QCOMPARE(grid_->Cells(1, 1), QString("1"));
        Keys("ab");
        Key(Qt::Key_Tab);
        Keys("c");
        QCOMPARE(grid_->Cells(1, 1), QString("1ab"));
        QCOMPARE(grid_->Cells(2, 1), QString("c"));
    }

    void leftAndRightMoveTheCaretInsideTheText() {
        Keys("123");
        Key(Qt::Key_Left);
        // The caret was at 3 after typing; at 2 the next letter goes before the 3.
        QCOMPARE(Editor()->cursorPosition(), 2);
        Keys("x");
        QCOMPARE(grid_->Cells(1, 1), QString("12x3"));
    }

    // Enter neither moves to another cell nor changes the text; it only switches the selection on
    // and off.
    void enterTogglesSelectingTheWholeText() {
        Keys("abc");
        QVERIFY(!Editor()->hasSelectedText());
        Key(Qt::Key_Return);
        QCOMPARE(Editor()->selectedText(), QString("abc"));
        Key(Qt::Key_Return);
        QVERIFY(!Editor()->hasSelectedText());
        QCOMPARE(grid_->Cells(1, 1), QString("abc"));
        QVERIFY(FocusInGrid(*form_));
    }

    void pagesMoveByTheVisibleRowsAndColumns() {
        // Sixty rows and columns keep a page clear of the last cell; in a smaller grid the move
        // would be cut short and the page size would not show.
        grid_->setRowCount(60);
        grid_->setColCount(60);
        grid_->SetCurrentCell(1, 1);
        // A cell takes its own size plus one grid line, and the integer division below leaves out
        // a row or column that is only partly visible.
        const int rowPitch = grid_->DefaultRowHeight() + TStringGrid::GridLineWidth;
        const int colPitch = grid_->DefaultColWidth() + TStringGrid::GridLineWidth;
        const int rows = grid_->viewport()->height() / rowPitch;
        const int cols = grid_->viewport()->width() / colPitch;
        // Guards the computed counts themselves: with a wrongly sized grid, the comparisons below
        // could agree with each other and still be wrong. With 19 rows, Page Down from row 1 must
        // reach row 20.
        QVERIFY(rows >= 18 && rows <= 20);
        QVERIFY(cols >= 19 && cols <= 21);
        Press("PgDn");
        QCOMPARE(grid_->Row(), 1 + rows);
        Press("C-Right");
        QCOMPARE(grid_->Col(), 1 + cols);
        Press("PgUp C-Left");
        QCOMPARE(QPoint(grid_->Col(), grid_->Row()), QPoint(1, 1));
        // The header row and column stay while the data scrolls.
        Press("C-End");
        QVERIFY(grid_->verticalScrollBar()->value() > 0);
        QVERIFY(grid_->horizontalHeader()->isVisible());
        // The header's lower edge still touches the top of the viewport, so scrolling has not
        // carried it away.
        QCOMPARE(grid_->horizontalHeader()->y(),
                 grid_->viewport()->y() - grid_->horizontalHeader()->height());
    }

    // Both counts include the fixed row and column. The 23rd column must bring up the scroll bar,
    // which shows that 22 is the limit and not just a number that fits.
    void twentyTwoColumnsAndTwentyOneRowsFitWithoutScrollBars() {
        grid_->setRowCount(21);
        grid_->setColCount(22);
        QApplication::processEvents();
        QVERIFY(!grid_->horizontalScrollBar()->isVisible());
        QVERIFY(!grid_->verticalScrollBar()->isVisible());
        grid_->setColCount(23);
        QApplication::processEvents();
        QVERIFY(grid_->horizontalScrollBar()->isVisible());
    }

    void aLongTextIsCutAtItsCellsEdge() {
        grid_->SetCells(1, 2, "888888888888");
        grid_->SetCurrentCell(3, 3);  // the editor elsewhere: the cell is drawn by the grid
        QApplication::processEvents();
        // visualRect answers in viewport coordinates, so the viewport is grabbed and not the whole
        // grid with its headers.
        const QImage image = grid_->viewport()->grab().toImage();
        const QRect cell = grid_->visualRect(grid_->gridModel()->IndexOf(1, 2));
        const QRect next = grid_->visualRect(grid_->gridModel()->IndexOf(2, 2));
        const QColor base = grid_->palette().color(QPalette::Base);
        // Counts the pixels that differ from the background. This works because neither cell is
        // current or selected, so only drawn text can add to the count.
        auto inked = [&](const QRect& rect) {
            int count = 0;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    count += image.pixelColor(x, y) != base;
            return count;
        };
        // Makes sure the text was drawn at all; otherwise an empty picture would satisfy the check
        // on the neighbour.
        QVERIFY(inked(cell) > 20);
        QCOMPARE(inked(next), 0);
    }

    void headerClicksChangeNothing() {
        grid_->SetCurrentCell(3, 2);
        // Leaves (3, 3) current with rows 2 and 3 of column 3 selected, so a header click that
        // selected a row or column, as a table view does by default, would show.
        Press("S-Down");
        const QRect selection = grid_->Selection();
        QTest::mouseClick(grid_->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(30, 10));
        QTest::mouseClick(grid_->verticalHeader()->viewport(), Qt::LeftButton, {}, QPoint(10, 40));
        QCOMPARE(QPoint(grid_->Col(), grid_->Row()), QPoint(3, 3));
        QCOMPARE(grid_->Selection(), selection);
    }

    void aMouseClickMakesTheCellCurrentAndADragSelectsNothing() {
        QWidget* viewport = grid_->viewport();
        const QPoint from = grid_->visualRect(grid_->gridModel()->IndexOf(1, 1)).center();
        const QPoint to = grid_->visualRect(grid_->gridModel()->IndexOf(3, 3)).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        // Built by hand so that the left button counts as held during the move: NoButton is the
        // button that changed, LeftButton the one that is down.
        QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        // The press alone chose the cell; neither the move nor the release over (3, 3) takes
        // effect.
        QCOMPARE(QPoint(grid_->Col(), grid_->Row()), QPoint(1, 1));
        QCOMPARE(grid_->Selection(), QRect(1, 1, 1, 1));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, to);
        QCOMPARE(QPoint(grid_->Col(), grid_->Row()), QPoint(3, 3));
        QVERIFY(Editor());
    }

    void sizeRules() {
        grid_->SetCurrentCell(4, 4);
        // Goes to (4, 3) with rows 3 and 4 selected, both of which the next line removes.
        Press("S-Up");
        grid_->setRowCount(3);  // the current row is gone: to the last row, selection shrinks
        QCOMPARE(QPoint(grid_->Col(), grid_->Row()), QPoint(4, 2));
        QCOMPARE(grid_->Selection(), QRect(4, 2, 1, 1));
        QCOMPARE(grid_->FixedRows(), 1);

        grid_->setRowCount(0);  // taken as 1: no fixed row is left, for good
        QCOMPARE(grid_->RowCount(), 1);
        QCOMPARE(grid_->FixedRows(), 0);
        // The column changes too, from 4 to 1, although only the row count was set: losing the
        // fixed row sends the current cell to the first data cell.
        QCOMPARE(QPoint(grid_->Col(), grid_->Row()), QPoint(1, 0));
        grid_->setColCount(-7);
        // A negative count is taken as 1, like 0, and the fixed column goes the same way as the
        // fixed row.
        QCOMPARE(grid_->ColCount(), 1);
        QCOMPARE(grid_->FixedCols(), 0);
        QCOMPARE(QPoint(grid_->Col(), grid_->Row()), QPoint(0, 0));
        grid_->setRowCount(4);
        grid_->setColCount(4);
        QCOMPARE(grid_->FixedRows(), 0);
        QCOMPARE(grid_->FixedCols(), 0);
        QVERIFY(!grid_->horizontalHeader()->isVisible());
    }

    void hiddenTextsComeBackAfterAShrinkAndGrow() {
        grid_->SetCurrentCell(4, 3);
        Keys("1");
        grid_->setRowCount(3);
        grid_->setColCount(3);
        // Cells still answers for a position outside the 3 by 3 grid: shrinking changes the counts
        // and leaves the stored texts alone.
        QCOMPARE(grid_->Cells(4, 3), QString("1"));
        grid_->setRowCount(5);
        grid_->setColCount(5);
        // Read through the model this time, which is where the view gets its text, so the value is
        // shown again and not merely stored.
        QCOMPARE(grid_->gridModel()->data(grid_->gridModel()->IndexOf(4, 3)).toString(),
                 QString("1"));
    }

    void anOpenEditorShowsATextWrittenIntoItsCell() {
        Keys("5");
        // Writes from the program while the user's editor is open on the same cell; the editor
        // must not go on showing the old "5".
        grid_->SetCells(1, 1, "0");
        QCOMPARE(Editor()->text(), QString("0"));
    }

    void cellsAreReadableThroughAccessibility() {
        grid_->SetCells(2, 0, "2");
        grid_->SetCells(0, 3, "3");
        grid_->SetCells(2, 3, "x");
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid_);
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->tableInterface()->rowCount(), 4);
        // Accessible row 2 and column 1 leave out the fixed ones, so this is grid cell (2, 3),
        // which holds "x".
        QAccessibleInterface* cell = table->tableInterface()->cellAt(2, 1);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QString("x"));
        QStringList texts;
        // The header texts lie in fixed cells, which cellAt does not count, so they are looked for
        // among all the children of the table. A child may be null and is passed over.
        for (int i = 0; i < table->childCount(); ++i) {
            if (QAccessibleInterface* child = table->child(i))
                texts << child->text(QAccessible::Name);
        }
        QVERIFY2(texts.contains("2") && texts.contains("3"), qPrintable(texts.join('|')));
    }

  private:
    std::unique_ptr<TForm1> form_;
    // Borrowed from form_, which owns the grid; valid from init to cleanup only.
    TStringGrid* grid_ = nullptr;
};

QTEST_MAIN(StringGridTest)
#include "StringGridTest.moc"
