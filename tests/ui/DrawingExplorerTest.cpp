// The drawing of "Подробно" explored as a user would, offscreen: the wheel zooms around the
// cursor and more names appear, a drag pans, "Вся схема" shows it whole, hovering a site or a
// link says what it is, the search field finds a site, two clicks pick a pair of sites whose
// details follow, and a changed input marks the drawing stale.
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "AnalysisJob.h"
#include "DetailsPictures.h"
#include "DetailsWindow.h"
#include "DrawingExplorer.h"
#include "DrawingScene.h"
#include "NodesModel.h"
#include "NodesTable.h"
#include "WindowDriver.h"

namespace {

// One step is 120 units of angle delta, one notch of an ordinary wheel; positive steps zoom in,
// negative ones out. sendEvent delivers at once, so the view's new state can be read on the next
// line.
void Wheel(QWidget* viewport, QPoint at, int steps) {
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

// Qt's own convention is kept: a move names no button as its cause, and `buttons` tells what is
// held after the event. So a drag's moves pass LeftButton, while a hover and a release pass
// NoButton.
void Mouse(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// Press and release fall on one point with no move between them, which sets a click apart from the
// drag in zoomPanAndFit.
void ClickAt(QWidget* viewport, QPoint at) {
    Mouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// A name that is absent gives names.size(), not -1, so the result must be checked before it serves
// as an index where the name is in doubt.
int NodeNamed(const DrawingScene& scene, const std::string& name) {
    const std::vector<std::string>& names = scene.Drawn().names;
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

}  // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after it, and once per
// row where a _data slot of the same name exists. Each test starts with Open, which leaves a
// computed network drawn whole at zoom 1.
class DrawingExplorerTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { form_ = OpenFreshWindow(); }
    void cleanup() { form_.reset(); }

    void zoomPanAndFit() {
        Open("Kdl.graphml");
        DrawingExplorer& view = Explorer();
        DrawingScene* scene = view.Drawing();
        QVERIFY(scene);
        QCOMPARE(view.Zoom(), 1.0);
        const int chicago = NodeNamed(*scene, "Chicago");
        QVERIFY(chicago < static_cast<int>(scene->Drawn().names.size()));
        // The cursor's point in viewport pixels is taken while the whole drawing shows; later
        // wheel turns reuse it.
        const QPoint at = view.mapFromScene(scene->Place(chicago));
        const std::size_t namesWhole = scene->NameBoxes().size();
        Wheel(view.viewport(), at, 2);
        // Two notches at 1.25 each: 1.25 * 1.25 = 1.5625.
        QCOMPARE(view.Zoom(), 1.5625);
        // Chicago stays under the cursor, and more names find room.
        QVERIFY((view.mapFromScene(scene->Place(chicago)) - at).manhattanLength() <= 2);
        Wheel(view.viewport(), at, 6);
        QVERIFY(scene->NameBoxes().size() > namesWhole);
        // Out no further than the whole drawing.
        Wheel(view.viewport(), at, -40);
        QCOMPARE(view.Zoom(), 1.0);

        // Zoomed in again, since at zoom 1 the whole drawing shows and the drag needs room to
        // scroll.
        Wheel(view.viewport(), at, 8);
        const int x = view.horizontalScrollBar()->value(), y = view.verticalScrollBar()->value();
        const QPoint from = view.viewport()->rect().center();
        Mouse(view.viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton);
        Mouse(view.viewport(), QEvent::MouseMove, from + QPoint(30, 20), Qt::LeftButton);
        Mouse(view.viewport(), QEvent::MouseMove, from + QPoint(60, 40), Qt::LeftButton);
        Mouse(view.viewport(), QEvent::MouseButtonRelease, from + QPoint(60, 40), Qt::NoButton);
        // The drawing follows the cursor: 60 pixels to the right and 40 down lower the scroll bars
        // by just as much.
        QCOMPARE(view.horizontalScrollBar()->value(), x - 60);
        QCOMPARE(view.verticalScrollBar()->value(), y - 40);
        QCOMPARE(view.Picked(), -1);  // a drag picks nothing

        Pictures().FitButton().click();
        QCOMPARE(view.Zoom(), 1.0);
    }

    void hoverSaysWhatIsThere() {
        Open("Abilene.graphml");
        DrawingExplorer& view = Explorer();
        DrawingScene* scene = view.Drawing();
        const int chicago = NodeNamed(*scene, "Chicago"), york = NodeNamed(*scene, "New York");
        Mouse(view.viewport(), QEvent::MouseMove, view.mapFromScene(scene->Place(chicago)),
              Qt::NoButton);
        QVERIFY2(view.Hovered().startsWith("Chicago\n"), qPrintable(view.Hovered()));
        QVERIFY2(view.Hovered().contains("связей: "), qPrintable(view.Hovered()));
        // Halfway along Chicago–New York.
        const QPointF middle = (scene->Place(chicago) + scene->Place(york)) / 2;
        Mouse(view.viewport(), QEvent::MouseMove, view.mapFromScene(middle), Qt::NoButton);
        // Either end may be named first; the order is no part of what is tested.
        QVERIFY2(view.Hovered().startsWith("New York–Chicago (связь ") ||
                     view.Hovered().startsWith("Chicago–New York (связь "),
                 qPrintable(view.Hovered()));
        // The p that Open typed, "0,01", shown with its decimal comma.
        QVERIFY2(view.Hovered().contains("\np = 0,01"), qPrintable(view.Hovered()));
        QVERIFY2(view.Hovered().contains("минимальных разрезов: "), qPrintable(view.Hovered()));
        // Near the corner, away from sites and links, the text has to be cleared rather than keep
        // the last link.
        Mouse(view.viewport(), QEvent::MouseMove, QPoint(2, 2), Qt::NoButton);
        QCOMPARE(view.Hovered(), QString());
    }

    // The view closes in on a site the search names, centred.
    void theSearchFindsASite_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");
        // Lower case finds "Chicago", so case does not count; a single hit is reported without a
        // number.
        QTest::newRow("chicago") << "chicago"
                                 << "найден";
        // Matches inside a name count too: "an" is in Atlanta, Indianapolis and Kansas City, and
        // in Los Angeles with a capital.
        QTest::newRow("an: Atlanta, Indianapolis, Kansas City, Los Angeles") << "an"
                                                                             << "найдено: 4";
        QTest::newRow("Paris") << "Paris"
                               << "не найден";
    }
    void theSearchFindsASite() {
        QFETCH(QString, typed);
        QFETCH(QString, note);
        Open("Abilene.graphml");
        DrawingExplorer& view = Explorer();
        // The note is compared straight after setText, with no Enter and no wait, so the search
        // has to run as the text changes.
        Pictures().SearchField().setText(typed);
        QCOMPARE(Pictures().SearchNote().text(), note);
        if (note == "не найден") return;
        // Open left the zoom at 1, so 4 or more can only come from the search.
        QVERIFY(view.Zoom() >= 4);
        const QPoint centre = view.viewport()->rect().center();
        const int there = view.Drawing()->NodeAt(view.mapToScene(centre), 4);
        // Guards the index into names below.
        QVERIFY(there >= 0);
        // With several hits any of them may be the centred one, so the name is only asked to
        // contain the typed text.
        QVERIFY2(QString::fromStdString(view.Drawing()->Drawn().names[there])
                     .contains(typed, Qt::CaseInsensitive),
                 qPrintable(QString::fromStdString(view.Drawing()->Drawn().names[there])));
    }

    void twoClicksPickTheTerminals() {
        Open("Abilene.graphml");
        DrawingExplorer& view = Explorer();
        DrawingScene* scene = view.Drawing();
        const int seattle = NodeNamed(*scene, "Seattle"), houston = NodeNamed(*scene, "Houston");
        ClickAt(view.viewport(), view.mapFromScene(scene->Place(seattle)));
        QCOMPARE(view.Picked(), seattle);
        ClickAt(view.viewport(), view.mapFromScene(scene->Place(houston)));
        // The second click completes the pair and its analysis runs in the background; the table,
        // text and drawing are read only once it is done.
        Job().Wait();
        NodesModel& nodes = form_->Details()->Nodes().Model();
        QStringList ticked;
        // Column 0 carries both the tick and the name. Names are gathered in row order, so the
        // comparison below holds for that order, not the order of the clicks.
        for (int row = 0; row < nodes.rowCount(); ++row)
            if (nodes.index(row, 0).data(Qt::CheckStateRole) == Qt::Checked)
                ticked << nodes.index(row, 0).data().toString();
        QCOMPARE(ticked, (QStringList{"Seattle", "Houston"}));
        QVERIFY2(form_->Details()->Text().contains("между Seattle и Houston"),
                 qPrintable(form_->Details()->Text()));
        // The new drawing is of the pair, and rings them.
        QCOMPARE(Explorer().Drawing()->Chosen(), (std::vector<int>{seattle, houston}));
    }

    void aChangedInputMarksTheDrawingStale() {
        Open("Abilene.graphml");
        QTabWidget* tabs = form_->Details()->findChild<QTabWidget*>();
        // isHidden asks about the note's own flag, whatever its parents show.
        QVERIFY(Pictures().StaleNote().isHidden());
        // Differs from the "0,01" that Open computed with, so the drawing no longer matches the
        // input.
        TypeInto(form_->Edit4, "0,02");
        QVERIFY(!Pictures().StaleNote().isHidden());
        QCOMPARE(tabs->tabText(2), QString("Схема сети (устарела)"));
        Click(form_->BitBtn2);
        Job().Wait();
        QVERIFY(Pictures().StaleNote().isHidden());
        QCOMPARE(tabs->tabText(2), QString("Схема сети"));
    }

  private:
    // The order matters: p is typed before the compute that reads it, the file has landed before
    // the click, and the job is done before the drawing is looked at. Events are processed after
    // the resize and the change of tab so that Fit measures the viewport at its final size.
    void Open(const char* file) {
        TypeInto(form_->Edit4, "0,01");
        form_->OpenMatrixFile(QString(EXAMPLES_DIR "/zoo/") + file);
        form_->WaitOpened();
        Click(form_->BitBtn2);
        Key(Qt::Key_F2);
        Job().Wait();
        form_->Details()->resize(900, 700);
        form_->Details()->findChild<QTabWidget*>()->setCurrentIndex(2);
        QApplication::processEvents();
        Explorer().Fit();
    }
    DetailsPictures& Pictures() { return form_->Details()->Pictures(); }
    DrawingExplorer& Explorer() { return Pictures().Explorer(); }
    // Found by type among the form's children, so it must exist by the time of the call.
    AnalysisJob& Job() { return *form_->findChild<AnalysisJob*>(); }

    // Owns the window; references got through the accessors above are good only until cleanup
    // resets it.
    std::unique_ptr<TForm1> form_;
};

// Supplies main with a QApplication. The class is declared in a .cpp, so its moc output has to be
// included below it.
QTEST_MAIN(DrawingExplorerTest)
#include "DrawingExplorerTest.moc"
