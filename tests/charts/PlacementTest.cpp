// Where a drawing's nodes go: a map keeps the proportions of its places, whatever the picture's
// shape, and takes a picture of its own proportions; other drawings fill the area.
#include <QtTest>
#include <cmath>
#include <fstream>
#include <sstream>

#include "Drawing.h"
#include "DrawingPlacement.h"
#include "NetworkDual.h"
#include "NetworkText.h"

namespace {

Drawing TwoByOne(bool map) {
    Drawing drawing;
    drawing.points = {{0, 0}, {2, 1}};
    drawing.map = map;
    return drawing;
}

std::string Zoo(const QString& file) {
    std::ifstream in(std::string(EXAMPLES_DIR "/zoo/") + file.toStdString());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The distance between two sites on the map of the region, as the README gives it: a degree of
// longitude is worth the cosine of the region's middle latitude (the mean of its sites').
double MapDistance(const Places& places, int a, int b) {
    double latitudes = 0;
    int placed = 0;
    for (std::size_t v = 0; v < places.y.size(); ++v)
        if (std::isfinite(places.x[v]) && std::isfinite(places.y[v]))
            latitudes += places.y[v], ++placed;
    const double scale = std::cos(latitudes / placed * M_PI / 180);
    return std::hypot((places.x[a] - places.x[b]) * scale, places.y[a] - places.y[b]);
}

}  // namespace

class PlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void examplesOfItsHeader_data() {
        QTest::addColumn<bool>("map");
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("second");
        QTest::newRow("a map 2 x 1 in a square") << true << QPointF(0, 100) << QPointF(400, 300);
        QTest::newRow("a planar drawing 2 x 1 in a square")
            << false << QPointF(0, 0) << QPointF(400, 400);
    }
    void examplesOfItsHeader() {
        QFETCH(bool, map);
        QFETCH(QPointF, first);
        QFETCH(QPointF, second);
        const std::vector<QPointF> places = PlaceNodes(TwoByOne(map), QRectF(0, 0, 400, 400));
        QCOMPARE(places.at(0), first);
        QCOMPARE(places.at(1), second);
    }

    void aMapTakesAPictureOfItsProportions_data() {
        QTest::addColumn<QPointF>("corner");  // the map's extent: from (0, 0) to here
        QTest::addColumn<QSizeF>("most");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("2 x 1 in 720 x 540")
            << QPointF(2, 1) << QSizeF(720, 540) << QSizeF(720, 428);
        QTest::newRow("1 x 2 in 720 x 540: as wide as the key needs")
            << QPointF(1, 2) << QSizeF(720, 540) << QSizeF(560, 540);
        QTest::newRow("10 x 1 in 1600 x 1200: no longer than 3 to 1")
            << QPointF(10, 1) << QSizeF(1600, 1200) << QSizeF(1600, 608);
        QTest::newRow("a point") << QPointF(0, 0) << QSizeF(720, 540) << QSizeF(720, 540);
    }
    void aMapTakesAPictureOfItsProportions() {
        QFETCH(QPointF, corner);
        QFETCH(QSizeF, most);
        QFETCH(QSizeF, size);
        Drawing drawing;
        drawing.points = {{0, 0}, {corner.x(), corner.y()}};
        drawing.map = true;
        QCOMPARE(DrawingPictureSize(drawing, most, QSizeF(40, 88)), size);
        drawing.map = false;
        QCOMPARE(DrawingPictureSize(drawing, most, QSizeF(40, 88)), most);
    }

    // Each Zoo network with places, drawn into its own picture and into a wide and a tall one:
    // the drawn distances of three pairs of sites (farthest apart east to west, north to south,
    // and the first link between two places) keep the ratios of the map's. Stretched to the
    // picture, Abilene's were 1.6 times off.
    void zooNetworksKeepTheirProportions_data() {
        QTest::addColumn<QString>("file");
        for (const char* file : {"Abilene.graphml", "BtEurope.graphml", "Geant2012.graphml",
                                 "Geant2012.gml", "Kdl.graphml", "Nsfnet.graphml"})
            QTest::newRow(file) << QString(file);
    }
    void zooNetworksKeepTheirProportions() {
        QFETCH(QString, file);
        const NetworkDual outcome = NetworkToDual(ReadAnyNetwork(Zoo(file)));
        const Places& places = outcome.network.places;
        const auto drawing = DrawNetwork(outcome, 1);
        QVERIFY(drawing && drawing->map);
        const int n = static_cast<int>(places.x.size());
        int first = 0;
        while (!std::isfinite(places.x[first]) || !std::isfinite(places.y[first])) ++first;
        int west = first, east = first, north = first, south = first;
        for (int v = 0; v < n; ++v) {
            if (!std::isfinite(places.x[v]) || !std::isfinite(places.y[v])) continue;
            if (places.x[v] < places.x[west]) west = v;
            if (places.x[v] > places.x[east]) east = v;
            if (places.y[v] > places.y[north]) north = v;
            if (places.y[v] < places.y[south]) south = v;
        }
        std::vector<std::pair<int, int>> pairs = {{west, east}, {north, south}};
        for (const Link& link : outcome.network.links)
            if (MapDistance(places, link.u, link.v) > 0) {  // sites at one place are no pair
                pairs.push_back({link.u, link.v});
                break;
            }
        for (const QSizeF most : {DrawingPictureSize(*drawing, QSizeF(720, 540), QSizeF(40, 88)),
                                  QSizeF(1600, 400), QSizeF(400, 1600)}) {
            const std::vector<QPointF> at = PlaceNodes(*drawing, QRectF(QPointF(0, 0), most));
            auto drawn = [&](std::pair<int, int> pair) {
                return std::hypot(at[pair.first].x() - at[pair.second].x(),
                                  at[pair.first].y() - at[pair.second].y());
            };
            for (std::size_t k = 1; k < pairs.size(); ++k) {
                const double map = MapDistance(places, pairs[k].first, pairs[k].second) /
                                   MapDistance(places, pairs[0].first, pairs[0].second);
                const double ratio = drawn(pairs[k]) / drawn(pairs[0]);
                QVERIFY2(std::abs(ratio / map - 1) < 1e-9,
                         qPrintable(QString("%1 in %2 x %3: pair %4 drawn %5 of the first, on "
                                            "the map %6")
                                        .arg(file)
                                        .arg(most.width())
                                        .arg(most.height())
                                        .arg(k)
                                        .arg(ratio)
                                        .arg(map)));
            }
        }
    }
};

QTEST_APPLESS_MAIN(PlacementTest)
#include "PlacementTest.moc"
