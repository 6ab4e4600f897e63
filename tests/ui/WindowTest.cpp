// The window as it starts: every control where the form puts it, and the state before any command.
#include <QLabel>
#include <QTableView>
#include <QtTest>

#include "MatrixStore.h"
#include "WindowDriver.h"

// Checks the window as it stands before any command, each test on a fresh one. Positions, sizes,
// fonts and captions are compared exactly, so moving or renaming a control in the form means
// changing its row in controls_data as well.
class WindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { form_ = OpenWindow(); }
    void cleanup() { form_.reset(); }

    // The counts include the fixed row and column, so a 2 by 2 grid has a single data cell, (1,
    // 1), and the editor is open on it.
    void startState() {
        TStringGrid* grid = form_->SG1;
        QCOMPARE(grid->RowCount(), 2);
        QCOMPARE(grid->ColCount(), 2);
        QCOMPARE(grid->FixedRows(), 1);
        QCOMPARE(grid->FixedCols(), 1);
        QVERIFY(FocusInGrid(*form_));
        QCOMPARE(QPoint(grid->Col(), grid->Row()), QPoint(1, 1));
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));  // the cell editor is open
        QCOMPARE(form_->Edit1->text(), QString("0"));
        for (QLineEdit* field : {form_->Edit2, form_->Edit3, form_->Edit4, form_->Edit5})
            QVERIFY(field->text().isEmpty());
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 2; ++col) QVERIFY(grid->Cells(col, row).isEmpty());
        // MatrixSize is shared by the whole program and OpenWindow does not reset it, so this
        // holds only as long as no earlier test in the run has set a size.
        QCOMPARE(MatrixSize, 0);
    }

    void computeButtonIsDisabledAndDeafAtStart() {
        QVERIFY(!form_->BitBtn2->isEnabled());
        // Puts a text where a computation could be seen to change it; after the click both this
        // field and the empty Edit3 must be as they were.
        TypeInto(form_->Edit5, "7");
        Click(form_->BitBtn2);
        QCOMPARE(form_->Edit5->text(), QString("7"));
        QVERIFY(form_->Edit3->text().isEmpty());
    }

    void window() {
        QCOMPARE(form_->objectName(), QString("Form1"));
        QCOMPARE(form_->windowTitle(),
                 QString("Приближенное вычисление вероятности несвязности планарного графа"));
        QCOMPARE(form_->size(), QSize(766, 637));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        QCOMPARE(form_->minimumSize(), form_->maximumSize());  // not resizable
        QCOMPARE(form_->pos(), QPoint(261, 136));
        const Qt::WindowFlags flags = form_->windowFlags();
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // pixelSize() is -1 for a font set in points, so this also checks that the size was given
        // in pixels. family() returns the name asked for, so the next check passes even where that
        // font is not installed and another is drawn.
        QCOMPARE(form_->font().pixelSize(), 11);
        QCOMPARE(form_->font().family(), QString("MS Sans Serif"));
    }

    // One row for each named control. The name serves both as the row's tag and as the object name
    // by which controls() finds the widget.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelHeight");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("textColour");
        QTest::addColumn<bool>("focusable");

        const QColor windowText = QApplication::palette().color(QPalette::WindowText);
        const QColor navy(0, 0, 128), black(0, 0, 0);
        const QString times = "Times New Roman", sans = "MS Sans Serif";
        // The captions come as UTF-8 literals, which the QString constructor decodes, so the
        // source file must stay in UTF-8.
        auto row = [](const char* name, const char* className, QRect geometry, const char* text,
                      const QString& family, int height, bool bold, QColor colour, bool focusable) {
            QTest::newRow(name) << QString(name) << QString(className) << geometry << QString(text)
                                << family << height << bold << colour << focusable;
        };
        // The empty family makes controls() skip the font, weight and colour checks, so the 0,
        // false and windowText in this row are not compared.
        row("Image1", "TImage", {0, 0, 766, 637}, "", "", 0, false, windowText,
            false);  // no font of its own
        row("SG1", "TStringGrid", {168, 72, 593, 561}, "", times, 19, true, windowText, true);
        row("BitBtn1", "QPushButton", {48, 288, 80, 20}, "ОК", times, 13, true, windowText, true);
        row("Edit1", "QLineEdit", {80, 160, 41, 27}, "0", times, 16, true, windowText, true);
        row("BitBtn2", "QPushButton", {56, 592, 73, 25}, "Вычислить", sans, 11, true, windowText,
            true);
        row("Edit5", "QLineEdit", {120, 440, 33, 21}, "", sans, 11, true, windowText, true);
        row("Panel1", "QLabel", {264, 16, 465, 41}, "Матрица смежности двойственного графа NxN",
            "Trebuchet MS", 19, false, navy, false);
        row("StaticText1", "QLabel", {40, 160, 29, 26}, "N=", times, 19, true, windowText, false);
        row("StaticText2", "QLabel", {88, 440, 29, 26}, "С=", times, 19, true, windowText, false);
        row("StaticText3", "QLabel", {8, 440, 29, 26}, "D=", times, 19, true, windowText, false);
        row("Edit2", "QLineEdit", {40, 440, 33, 21}, "", sans, 11, true, windowText, true);
        row("StaticText4", "QLabel", {16, 112, 137, 41}, "Размер матрицы NxN", times, 16, false,
            windowText, false);
        row("StaticText5", "QLabel", {16, 392, 137, 41}, "Асимптотические константы", times, 16,
            false, windowText, false);
        row("StaticText6", "QLabel", {16, 200, 137, 41}, "Вероятность отказа ребра", times, 16,
            false, windowText, false);
        row("Edit4", "QLineEdit", {56, 248, 73, 21}, "", sans, 11, true, windowText, true);
        row("StaticText8", "QLabel", {32, 248, 25, 26}, "p=", times, 19, true, windowText, false);
        row("Edit3", "QLineEdit", {56, 544, 73, 21}, "", sans, 11, true, windowText, true);
        row("StaticText7", "QLabel", {32, 544, 27, 26}, "Р=", times, 19, true, windowText, false);
        row("StaticText9", "QLabel", {16, 496, 137, 41}, "Вероятность несвязности графа", times, 16,
            false, windowText, false);
        row("StaticText10", "QLabel", {8, 344, 153, 25}, "Полученные данные", times, 16, true,
            black, false);
        row("StaticText11", "QLabel", {8, 72, 153, 25}, "Вводимые данные", times, 16, true, black,
            false);
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, pixelHeight);
        QFETCH(bool, bold);
        QFETCH(QColor, textColour);
        QFETCH(bool, focusable);

        // Looks the control up by object name and not through the form's member, so a control
        // without its name fails here.
        auto* widget = form_->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(QString(widget->metaObject()->className()), className);
        QCOMPARE(widget->geometry(), geometry);
        // The text is compared only for the kinds of widget that have one; for the grid the column
        // stays empty and is not looked at.
        if (auto* label = qobject_cast<QLabel*>(widget)) QCOMPARE(label->text(), text);
        if (auto* button = qobject_cast<QPushButton*>(widget)) QCOMPARE(button->text(), text);
        if (auto* field = qobject_cast<QLineEdit*>(widget)) QCOMPARE(field->text(), text);
        if (!family.isEmpty()) {
            QCOMPARE(widget->font().family(), family);
            QCOMPARE(widget->font().pixelSize(), pixelHeight);
            QCOMPARE(widget->font().bold(), bold);
            // The Active group is named because BitBtn2 is disabled: without it the palette would
            // answer with the greyed colour. foregroundRole() picks the role that this widget uses
            // for its text.
            QCOMPARE(widget->palette().color(QPalette::Active, widget->foregroundRole()),
                     textColour);
        }
        QCOMPARE(widget->focusPolicy() != Qt::NoFocus, focusable);
        QVERIFY(widget->isVisible());
        // Only the compute button starts disabled.
        QCOMPARE(widget->isEnabled(), name != "BitBtn2");
    }

    // These letters look the same as Latin ones on screen and in the source, so they are checked
    // by code: U+041E and U+041A for the button, U+0421 and U+0420 for the first letters of the
    // two labels.
    void cyrillicCaptions() {
        QCOMPARE(form_->BitBtn1->text(), QString::fromUtf16(u"\u041E\u041A"));
        QCOMPARE(form_->StaticText2->text().at(0).unicode(), u'\u0421');
        QCOMPARE(form_->StaticText7->text().at(0).unicode(), u'\u0420');
    }

    void labelColours() {
        const QColor skyBlue(166, 202, 240);
        for (QLabel* label : {form_->StaticText1, form_->StaticText2, form_->StaticText3,
                              form_->StaticText7, form_->StaticText8}) {
            // grab() draws the label without its siblings, so the colour cannot come from Image1
            // beneath it. The point two pixels in from the lower right corner keeps clear of the
            // text.
            const QImage image = label->grab().toImage();
            QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), skyBlue);
        }
    }

    void tabOrderSkipsTheDisabledButtonAndWraps() {
        const QList<QWidget*> expected{form_->BitBtn1, form_->Edit1, form_->Edit5,
                                       form_->Edit2,   form_->Edit4, form_->Edit3};
        // The window opens with the focus in the grid, which keeps Tab for itself, so the walk has
        // to start from another control.
        form_->BitBtn1->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), form_->BitBtn1);
        // Five Tabs go from BitBtn1 to Edit3, passing over BitBtn2 between Edit1 and Edit5 because
        // it is disabled. The sixth, after the loop, reaches the grid.
        for (int i = 1; i < expected.size(); ++i) {
            Key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected[i]);
        }
        Key(Qt::Key_Tab);
        QVERIFY(FocusInGrid(*form_));
        Key(Qt::Key_Tab);  // the grid keeps Tab
        QVERIFY(FocusInGrid(*form_));
    }

    // The same order with the button enabled: it now takes its place between Edit1 and Edit5.
    void tabOrderIncludesTheComputeButtonOnceEnabled() {
        form_->BitBtn2->setEnabled(true);
        form_->Edit1->setFocus(Qt::MouseFocusReason);
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->BitBtn2);
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->Edit5);
    }

    void imageLiesBeneathEveryControl() {
        // The first widget child is the bottom of the stack (the window's actions are no widgets).
        const QList<QWidget*> widgets =
            form_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // Qt keeps child widgets in stacking order, lowest first, so index 0 means that every
        // other control is drawn over the image.
        QCOMPARE(widgets.indexOf(form_->Image1), 0);
        // childAt gives the topmost child at a point. No other control in controls_data covers (5,
        // 5), so the image itself must answer there.
        QCOMPARE(form_->childAt(5, 5), form_->Image1);
    }

    void screenshot() {
        // Ends up in docs/ through the README's instructions; kept in the build directory here.
        QVERIFY(form_->grab().save("window.png"));
    }

  private:
    // Owns the window; init makes it and cleanup destroys it, so no test sees what another one
    // typed.
    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
