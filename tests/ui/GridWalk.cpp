// A seeded random walk through the real window: keys, clicks, texts of every kind in every field,
// both commands, orders growing and shrinking. After each step the invariants a user relies on
// are checked; the first broken one ends the walk with the seed and step to replay it.
//
//   GridWalk [steps] [seed]      (defaults: 2000 steps, seed 1)
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "MatrixStore.h"
#include "RegionalSettings.h"
#include "Startup.h"
#include "WindowDriver.h"

namespace {

// The one source of chance for the walk: Step draws its actions from it and Broken draws its
// probes, so a draw added or removed in either changes everything that follows for the same seed.
// The engine's sequence is fixed by the standard but the distribution in Pick is not, so a seed
// replays only with the same standard library.
std::mt19937_64 random_;

// Both ends are included, so a caller choosing an index passes size - 1. The distribution requires
// from <= to; an empty range has no defined result.
int Pick(int from, int to) {
    return std::uniform_int_distribution<int>(from, to)(random_);
}

// Joins up to three pieces, so the text may be empty, plain, or a mix no list would name: "1E",
// "-", "5" make "1E-5", and "0,1" with "." makes "0,1.". The lone combining accent can land after
// any piece or stand first.
QString RandomText() {
    static const QStringList pieces{"0",   "1",   "2",     "-1", "7",  "$FF",    "0x10", "abc",
                                    " ",   ",",   ".",     "5",  "1E", "Щ",      "∞",    "\t",
                                    "0,1", "0.5", "99999", "-",  "e3", "\u0301", "😀",    "12"};
    QString text;
    const int parts = Pick(0, 3);
    for (int i = 0; i < parts; ++i) text += pieces[Pick(0, int(pieces.size()) - 1)];
    return text;
}

// Mixes usable orders with zero, a negative, a word and nothing at all. The largest is 30, which
// keeps filling the whole matrix in Step cheap.
QString OrderText() {
    static const QStringList orders{"0", "-3", "1", "2", "3", "4", "5", "8", "12", "30", "x", ""};
    return orders[Pick(0, int(orders.size()) - 1)];
}

const Qt::Key Keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                        Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                        Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete,
                        Qt::Key_1, Qt::Key_A,
                        // with Ctrl: take back and do again; F2: the details window
                        Qt::Key_Z, Qt::Key_Y, Qt::Key_F2};

// Any text, one key per character: QTest's own typing knows only ASCII.
void TypeText(QWidget* target, const QString& text) {
    // The loop goes by UTF-16 units, so "😀" arrives as two key events, one for each half of its
    // surrogate pair.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The click gives the field focus, Ctrl+A and Delete empty it, and only then is the new text
// typed. An empty text therefore leaves the field empty.
void ReplaceText(QLineEdit* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    TypeText(field, text);
}

// Shift and Ctrl are drawn apart, each with a chance of 1 in 4, so both are held in about 1 key of
// 16.
Qt::KeyboardModifiers RandomModifiers() {
    Qt::KeyboardModifiers modifiers;
    if (Pick(0, 3) == 0) modifiers |= Qt::ShiftModifier;
    if (Pick(0, 3) == 0) modifiers |= Qt::ControlModifier;
    return modifiers;
}

QLineEdit* RandomField(TForm1& form) {
    QLineEdit* fields[] = {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5};
    return fields[Pick(0, 4)];
}

// Does one action. Ten numbers are equally likely and keys own three of them, so about 3 steps in
// 10 press a key. Focus, texts and the grid's size carry over from step to step, and that is what
// makes long mixed sequences.
void Step(TForm1& form) {
    TStringGrid* grid = form.SG1;
    switch (Pick(0, 9)) {
        case 0:
        case 1:
        case 2: {  // keys wherever the focus is, mostly in the grid
            // One time in four the focus stays where the last step left it, so the fields and
            // buttons get these keys too.
            if (Pick(0, 3) != 0) grid->setFocus();
            QWidget* target = QApplication::focusWidget();
            if (target)
                QTest::keyClick(target, Keys[Pick(0, static_cast<int>(std::size(Keys)) - 1)],
                                RandomModifiers());
            break;
        }
        case 3: {  // typing
            if (QWidget* target = QApplication::focusWidget()) TypeText(target, RandomText());
            break;
        }
        case 4: {  // a click on a data cell, a header or the empty area
            // One click in five goes to the column headers, the others to the cells' viewport,
            // which also covers the area past the last cell when the grid is small.
            QWidget* where = Pick(0, 4) == 0 ? static_cast<QWidget*>(grid->horizontalHeader())
                                             : grid->viewport();
            QTest::mouseClick(where, Qt::LeftButton, {},
                              QPoint(Pick(0, where->width() - 1), Pick(0, where->height() - 1)));
            break;
        }
        case 5:
            // A chance of 1 in 51 inside a case taken 1 time in 10: about once in 510 steps, or
            // four times in a default walk.
            if (Pick(0, 50) == 0) {  // a very long text, pasted where the focus is
                QApplication::clipboard()->setText(
                    QString(Pick(1000, 40000), QChar(u'0' + Pick(0, 9))));
                if (QWidget* target = QApplication::focusWidget())
                    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            } else {
                ReplaceText(RandomField(form), RandomText());
            }
            break;
        case 6:
            // Typing the order and clicking belong to one step, so the grid is resized often
            // instead of waiting for two lucky steps in a row.
            ReplaceText(form.Edit1, OrderText());
            Click(form.BitBtn1);
            break;
        case 7:
            // Half the time p is set to a number, with either decimal sign; otherwise the command
            // runs on whatever earlier steps left in the field, junk or nothing included.
            if (Pick(0, 1)) TypeInto(form.Edit4, Pick(0, 1) ? "0,1" : "0.1");
            Click(form.BitBtn2);
            break;
        case 8:  // a whole matrix of random small integers, then compute
            // Row 0 and column 0 are left alone, as they hold the headers. A cell gets "0" in 7
            // draws of 10, and the other 3 spread evenly over -1, 0, 1 and 2, so about 77.5% of
            // the cells are zero.
            for (int row = 1; row < grid->RowCount(); ++row)
                for (int col = 1; col < grid->ColCount(); ++col)
                    grid->SetCells(col, row, QString::number(Pick(0, 9) < 7 ? 0 : Pick(-1, 2)));
            Click(form.BitBtn2);
            break;
        case 9: {  // another window comes to the front, then this one
            // The local window lives to the end of this block, after the form is active again.
            // Events are processed after each activation so that the focus changes are delivered
            // within this step.
            QWidget other;
            other.show();
            other.activateWindow();
            QApplication::processEvents();
            form.activateWindow();
            QApplication::processEvents();
            break;
        }
    }
}

// The first broken invariant, or nothing.
QString Broken(const TForm1& form) {
    const TStringGrid* grid = form.SG1;
    const int col = grid->Col(), row = grid->Row();
    // With no cell outside the fixed rows and columns there is nothing the current cell could
    // rightly point to, so the check is skipped.
    const bool hasDataCell =
        grid->RowCount() > grid->FixedRows() && grid->ColCount() > grid->FixedCols();
    if (hasDataCell && (col < grid->FixedCols() || row < grid->FixedRows() ||
                        col >= grid->ColCount() || row >= grid->RowCount()))
        return QString("current cell (%1, %2) is not a data cell").arg(col).arg(row);

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form.SG1);
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    if (!cells) return "the grid has no accessible table";
    // The accessible table counts data cells only. In a 4 x 4 grid with one fixed row and column
    // it must report 3 x 3, and its cell (0, 0) is the grid's (1, 1), hence the offsets added
    // below.
    const int rows = grid->RowCount() - grid->FixedRows(),
              cols = grid->ColCount() - grid->FixedCols();
    if (cells->rowCount() != rows || cells->columnCount() != cols)
        return "accessible table size differs from the grid's";
    // Eight random cells are compared after a step, as reading a large grid whole each time would
    // be slow. Without data cells the loop must not run: Pick would get the empty range 0 to -1.
    for (int probe = 0; probe < 8 && rows > 0 && cols > 0; ++probe) {
        // Probes stay in the top left 25 x 25 cells, or in fewer when the grid is smaller.
        const int r = Pick(0, std::min(rows, 25) - 1), c = Pick(0, std::min(cols, 25) - 1);
        QAccessibleInterface* cell = cells->cellAt(r, c);
        const QString shown = grid->Cells(c + grid->FixedCols(), r + grid->FixedRows());
        if (!cell || cell->text(QAccessible::Name) != shown)
            return QString("accessible cell (%1, %2) reads differently from the grid")
                .arg(c)
                .arg(r);
    }
    return {};
}

// Raised by the message handler and read by main after each step; a critical message ends the walk
// even when the invariants hold.
int failures_ = 0;

// Replaces Qt's own output, so warnings and debug messages are dropped without a trace. After a
// fatal message Qt aborts the program once this returns, and the line printed here is then the
// last word.
void CountQtFaults(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        ++failures_;
        std::fprintf(stderr, "Qt: %s\n", qPrintable(message));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // Must come before QApplication, whose constructor loads the platform plugin. It also
    // overrides a value set by the caller.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const long steps = argc > 1 ? std::atol(argv[1]) : 2000;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    random_.seed(seed);
    // Installed before the window opens, so a critical message from the opening counts too and is
    // reported at step 1.
    qInstallMessageHandler(CountQtFaults);
    new RegionalSettings(&application);
    InstallFontSubstitutes();

    auto form = OpenWindow();
    // Every box the commands show is answered at once.
    QTimer answer;
    // A zero interval fires whenever the event loop is idle, including the nested loop of a modal
    // box. Without it the first box would hold its click, and the walk, for good.
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->done(QMessageBox::Ok);
    });
    answer.start();

    for (long step = 1; step <= steps; ++step) {
        Step(*form);
        const QString broken = Broken(*form);
        if (!broken.isEmpty() || failures_ > 0) {
            std::fprintf(stderr, "GridWalk seed %llu step %ld: %s\n", seed, step,
                         qPrintable(broken.isEmpty() ? "a critical Qt message" : broken));
            return 1;
        }
    }
    std::printf("GridWalk seed %llu: %ld steps, no invariant broken\n", seed, steps);
    return 0;
}
