// The names on a drawing: no two overlap, each beside its own mark, the minor left out first;
// sites at one place one marker with their count; a site without a place marked and named
// beside it; more names as a view zooms in.
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QtTest>
#include <fstream>
#include <set>
#include <sstream>

#include "Drawing.h"
#include "DrawingScene.h"
#include "LabelPlacement.h"
#include "NetworkDual.h"
#include "NetworkText.h"

namespace {

std::string Zoo(const QString& file) {
    std::ifstream in(std::string(EXAMPLES_DIR "/zoo/") + file.toStdString());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const char* const ZooFiles[] = {"Abilene.graphml", "BtEurope.graphml", "Geant2012.graphml",
                                "Geant2012.gml",   "Kdl.graphml",      "Nsfnet.graphml"};

QString Box(const QRectF& box) {
    return QString("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
}

// The first pair of boxes that overlap, as words; empty where none do.
QString Overlap(const std::vector<QRectF>& boxes) {
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b)
            if (boxes[a].intersects(boxes[b])) return Box(boxes[a]) + " and " + Box(boxes[b]);
    return {};
}

// The distance from a node's centre to a name's box: beside it is within the farther ring of
// places a name tries (LabelPlacement.h), under 50.
double Reach(QPointF node, const QRectF& box) {
    const double dx = std::max({box.left() - node.x(), 0.0, node.x() - box.right()});
    const double dy = std::max({box.top() - node.y(), 0.0, node.y() - box.bottom()});
    return std::hypot(dx, dy);
}

// Each name item on show with its text.
std::map<QString, QRectF> NamesShown(const DrawingScene& scene) {
    std::map<QString, QRectF> names;
    const std::vector<QRectF> boxes = scene.NameBoxes();
    for (const QRectF& box : boxes)
        for (QGraphicsItem* item : scene.items(box.center()))
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
                text && text->flags() & QGraphicsItem::ItemIgnoresTransformations &&
                !text->text().isEmpty() && !text->text().front().isDigit())
                names[text->text()] = box;
    return names;
}

}  // namespace

class LabelsTest : public QObject {
    Q_OBJECT

  private slots:
    void examplesOfItsHeader() {
        const std::vector<LabelAsk> asks(3, LabelAsk{QPointF(0, 0), QSizeF(40, 10), 0});
        const auto roomy = PlaceLabels({asks[0], asks[1]}, 5, QRectF(-500, -500, 1000, 1000));
        QCOMPARE(roomy.at(0), std::optional(QPointF(5, -5)));
        QCOMPARE(roomy.at(1), std::optional(QPointF(-45, -5)));
        const auto tight = PlaceLabels(asks, 5, QRectF(-50, -10, 100, 20));
        QVERIFY(tight.at(0) && tight.at(1));
        QVERIFY(!tight.at(2));
    }

    // Where room runs short the minor name is left out, whatever their order; a name goes
    // around another node's mark, and is left out rather than cover it unless it may.
    void theMinorNameGivesWay() {
        const QRectF room(-50, -10, 100, 20);
        const LabelAsk minor{QPointF(0, 0), QSizeF(40, 10), 1},
            major{QPointF(0, 0), QSizeF(40, 10), 5};
        const auto places = PlaceLabels({minor, major, major}, 5, room);
        QVERIFY(!places.at(0));
        QVERIFY(places.at(1) && places.at(2));
        const std::vector<QRectF> mark = {QRectF(10, -3, 6, 6)};  // right of the node
        const auto around = PlaceLabels({major}, 5, QRectF(-500, -500, 1000, 1000), {}, mark);
        QCOMPARE(around.at(0), std::optional(QPointF(-45, -5)));
        const std::vector<QRectF> marks = {QRectF(-60, -30, 120, 60)};  // marks all around it
        QVERIFY(!PlaceLabels({major}, 5, room, {}, marks).at(0));
        LabelAsk chosen = major;
        chosen.mayCover = true;
        QVERIFY(PlaceLabels({chosen}, 5, room, {}, marks).at(0));
    }

    // Every Zoo network, drawn at the tool's size, a large one, and zoomed as the window does:
    // no two names overlap, each is inside the picture above its key and beside its own mark,
    // and a closer view names no fewer.
    void noTwoNamesOverlap_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSizeF>("size");
        for (const char* file : ZooFiles) {
            QTest::newRow(QString("%1 at 720 x 540").arg(file).toUtf8())
                << QString(file) << QSizeF(720, 540);
            QTest::newRow(QString("%1 at 1600 x 1200").arg(file).toUtf8())
                << QString(file) << QSizeF(1600, 1200);
        }
    }
    void noTwoNamesOverlap() {
        QFETCH(QString, file);
        QFETCH(QSizeF, size);
        const NetworkDual outcome = NetworkToDual(ReadAnyNetwork(Zoo(file)));
        const auto drawing = DrawNetwork(outcome, 2);
        QVERIFY(drawing && !drawing->names.empty());
        DrawingScene scene(*drawing, PictureLanguage::English, '.', size);
        std::size_t shown = 0;
        for (const double zoom : {1.0, 3.0, 8.0}) {
            scene.SetZoom(zoom);
            const std::vector<QRectF> boxes = scene.NameBoxes();
            QVERIFY2(!boxes.empty(), qPrintable(QString("zoom %1").arg(zoom)));
            const QString overlap = Overlap(boxes);
            QVERIFY2(overlap.isEmpty(), qPrintable(QString("zoom %1: %2").arg(zoom).arg(overlap)));
            for (const QRectF& box : boxes)
                QVERIFY2(scene.DrawingArea().contains(box), qPrintable(Box(box)));
            QVERIFY2(boxes.size() >= shown, qPrintable(QString("zoom %1").arg(zoom)));
            shown = boxes.size();
        }
        scene.SetZoom(1);
        for (const auto& [text, box] : NamesShown(scene)) {
            const QString name = text.section(" +", 0, 0);
            std::size_t v = 0;
            while (v < drawing->names.size() && QString::fromStdString(drawing->names[v]) != name)
                ++v;
            QVERIFY2(v < drawing->names.size(), qPrintable(text));
            QVERIFY2(Reach(scene.Place(static_cast<int>(v)), box) < 50, qPrintable(text));
        }
    }

    // BtEurope: London's two sites at one place are one marker named "London (17) +1"; New York
    // and Washington, which its file does not place, are marked as guessed, named beside their
    // marks, and not drawn onto London.
    void sitesTogetherAndSitesGuessed() {
        const NetworkDual outcome = NetworkToDual(ReadAnyNetwork(Zoo("BtEurope.graphml")));
        const auto drawing = DrawNetwork(outcome, 2);
        QVERIFY(drawing);
        auto index = [&](const char* name) {
            for (std::size_t v = 0; v < drawing->names.size(); ++v)
                if (drawing->names[v] == name) return static_cast<int>(v);
            return -1;
        };
        const int london16 = index("London (16)"), london17 = index("London (17)"),
                  newYork = index("New York"), washington = index("Washington");
        QVERIFY(london16 >= 0 && london17 >= 0 && newYork >= 0 && washington >= 0);
        QCOMPARE(drawing->guessed.size(), drawing->names.size());
        QVERIFY(drawing->guessed[newYork] && drawing->guessed[washington]);
        QVERIFY(!drawing->guessed[london17]);
        DrawingScene scene(*drawing, PictureLanguage::English, '.', QSizeF(720, 540));
        QCOMPARE(scene.Together(london16).size(), std::size_t{2});
        QVERIFY(scene.Together(newYork) == std::vector<int>{newYork});
        const std::map<QString, QRectF> names = NamesShown(scene);
        QVERIFY2(names.count("London (17) +1") || names.count("London (16) +1"),
                 qPrintable(QStringList(names.size(), "").join("")));
        for (const int site : {newYork, washington}) {
            const QPointF at = scene.Place(site), london = scene.Place(london17);
            QVERIFY(std::hypot(at.x() - london.x(), at.y() - london.y()) > 10);
            const QString name = QString::fromStdString(drawing->names[site]);
            QVERIFY2(names.count(name), qPrintable(name));
            QVERIFY(Reach(at, names.at(name)) < 50);
        }
        QStringList texts;
        for (QGraphicsItem* item : scene.items())
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) texts << text->text();
        for (const char* key : {"a site", "sites at one place (how many)",
                                "no place in the file: put between its neighbours"})
            QVERIFY2(texts.contains(key), key);
        QVERIFY(!texts.contains("a chosen site"));
    }

    // Sites shaded by their chance of being cut off from a source (--source): the least green,
    // the most red, the source a square of its own, named, and the key's scale says from whom
    // and between which chances.
    void sitesShadedBySource() {
        Drawing drawing;
        drawing.points = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
        drawing.names = {"hub", "near", "middle", "far"};
        drawing.lines = {{0, 1}, {1, 2}, {2, 3}};
        drawing.shade = {0, 1e-6, 1e-4, 0.01};
        drawing.shadeFrom = 0;
        DrawingScene scene(drawing, PictureLanguage::English, '.', QSizeF(720, 540));
        std::set<QRgb> fills;
        bool square = false;
        for (QGraphicsItem* item : scene.items())
            if (auto* path = dynamic_cast<QGraphicsPathItem*>(item)) {
                fills.insert(path->brush().color().rgb());
                const QRectF box = path->path().boundingRect();
                square |= path->brush().color() == QColor(38, 50, 56) &&
                          box.contains(scene.Place(0)) && path->path().elementCount() == 5;
            }
        QVERIFY(fills.count(QColor(46, 125, 50).rgb()));  // the least: green
        QVERIFY(fills.count(QColor(198, 40, 40).rgb()));  // the most: red
        QVERIFY(square);
        QStringList texts;
        for (QGraphicsItem* item : scene.items())
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) texts << text->text();
        QVERIFY2(texts.contains("chance of being cut off from hub: 1e-06"),
                 qPrintable(texts.join(", ")));
        QVERIFY(texts.contains("0.01"));
        QVERIFY(texts.contains("hub"));
    }

    // The chosen sites are ringed, named whatever crowds them, and said in the key.
    void chosenSitesAreNamed() {
        const NetworkDual outcome = NetworkToDual(ReadAnyNetwork(Zoo("Kdl.graphml")));
        std::vector<char> terminals(outcome.network.names.size(), 0);
        terminals[100] = terminals[400] = 1;
        const auto drawing = DrawNetwork(outcome, 2, terminals);
        QVERIFY(drawing);
        QCOMPARE(drawing->terminals, terminals);
        DrawingScene scene(*drawing, PictureLanguage::Russian, ',', QSizeF(720, 540));
        const std::map<QString, QRectF> names = NamesShown(scene);
        for (const int v : {100, 400}) {
            const std::vector<int> together = scene.Together(v);
            QString name = QString::fromStdString(drawing->names[together.front()]);
            if (together.size() > 1) name += QString(" +%1").arg(together.size() - 1);
            QVERIFY2(names.count(name), qPrintable(name));
        }
        bool said = false;
        for (QGraphicsItem* item : scene.items())
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item))
                said |= text->text() == QString::fromUtf8("выбранный узел");
        QVERIFY(said);
    }
};

QTEST_MAIN(LabelsTest)
#include "LabelsTest.moc"
