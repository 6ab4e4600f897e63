// The pictures as files: the house's curve in SVG holds its three curves where their values put
// them, the drawing has a line for each link, a PNG is an image of the size asked, and a name that
// is no picture's is refused with the reason.
#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLineSeries>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

#include "Analysis.h"
#include "CurveChart.h"
#include "DrawingScene.h"
#include "NetworkDual.h"
#include "PictureFile.h"
#include "SecondOrder.h"

namespace {

// Five nodes and six links: a square 1-2-3-4 with a roof 3-5-4 over the link 3-4. Two links must
// fail to split it.
const char* const House = "1 2\n2 3\n3 4\n4 1\n3 5\n4 5\n";

// Runs the analysis at p = 0.1 with the curve asked for, and dereferences the curve without a
// check, so request.curve must be set. The result is returned by value and outlives the local
// analysis.
UCurve HouseCurve() {
    Analysis analysis(Subject::OfNetwork(std::make_shared<const NetworkDual>(NetworkToDual(House))),
                      Policy::Tool());
    Request request;
    request.ps = {0.1L};
    request.curve = true;
    return *analysis.Find(request).curve;
}

// Every line of an SVG by the colour of its stroke, in the file's coordinates.
std::multimap<QString, QList<QPointF>> Polylines(const QString& file) {
    // The result is keyed by stroke colour and is a multimap, since several lines may share one
    // colour.
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    QXmlStreamReader svg(&in);
    std::multimap<QString, QList<QPointF>> lines;
    QList<std::pair<QString, QPointF>> groups;  // stroke and translation of each open <g>
    // atEnd() is also true after a parse error, so a malformed file ends the loop with the lines
    // read so far.
    while (!svg.atEnd()) {
        svg.readNext();
        if (svg.isStartElement() && svg.name() == u"g") {
            QPointF shift;
            const auto matrix = QRegularExpression(R"(matrix\(([^)]*)\))")
                                    .match(svg.attributes().value("transform").toString());
            // An SVG matrix is (a,b,c,d,e,f) with the translation in e and f. Under
            // matrix(1,0,0,1,60,20) the point 10,5 is stored as (70,25). Only the shift is used,
            // so the comparison relies on groups that do not scale.
            if (matrix.hasMatch()) {
                const QStringList m = matrix.captured(1).split(',');
                shift = {m[4].toDouble(), m[5].toDouble()};
            }
            // A group without a matrix is pushed too, with a zero shift, so that each closing tag
            // removes exactly its own entry.
            groups.append({svg.attributes().value("stroke").toString(), shift});
        } else if (svg.isEndElement() && svg.name() == u"g") {
            groups.removeLast();
        } else if (svg.isStartElement() && (svg.name() == u"polyline" || svg.name() == u"path") &&
                   !groups.isEmpty()) {
            // A plain line is a polyline's points, a dashed one a path's "M x,y L x,y ...".
            const QString text =
                svg.attributes().value(svg.name() == u"polyline" ? "points" : "d").toString();
            QList<QPointF> points;
            static const QRegularExpression pair(R"((-?[\d.e+-]+),(-?[\d.e+-]+))");
            for (auto match = pair.globalMatch(text); match.hasNext();) {
                const auto xy = match.next();
                points.append(QPointF(xy.captured(1).toDouble(), xy.captured(2).toDouble()) +
                              groups.last().second);
            }
            // Stroke and shift come from the innermost open group only; those of outer groups are
            // not added.
            lines.insert({groups.last().first, points});
        }
    }
    return lines;
}

// Compares with the vertices of a line, not with the segments between them, so the point asked for
// must be one the curve was drawn through. The tolerance absorbs rounding in the file: an offset
// of (0.4, 0.4) is 0.57 away and passes, (0.5, 0.5) is 0.71 away and does not. A colour with no
// lines gives false.
bool Passes(const std::multimap<QString, QList<QPointF>>& lines, const QString& colour,
            QPointF at) {
    const auto [first, last] = lines.equal_range(colour);
    for (auto line = first; line != last; ++line)
        for (const QPointF& point : line->second)
            if (QLineF(point, at).length() < 0.6) return true;
    return false;
}

}  // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row.
class PicturesTest : public QObject {
    Q_OBJECT
  private slots:
    // U blue, P red, P2 green: each passes through its values at a few p.
    void theCurveHoldsItsThreeCurvesAtTheirValues() {
        QTemporaryDir dir;
        const QString file = dir.filePath("house.svg");
        const UCurve curve = HouseCurve();
        const QSizeF size(800, 560);
        // The save functions return something that converts to false on success, hence the
        // negation here and in the tests below.
        QVERIFY(!SaveChart(MakeCurveChart(curve, PictureLanguage::English, '.'), file, size,
                           CurveTable(curve)));
        // The same chart laid out alike says where each value lands.
        QGraphicsScene scene;
        // The scene takes ownership of this second chart. It sits at (0, 0) with the size of the
        // saved picture, so its coordinates can be compared with the file's directly.
        QChart* chart = MakeCurveChart(curve, PictureLanguage::English, '.');
        scene.addItem(chart);
        chart->setGeometry(QRectF(QPointF(0, 0), size));
        // Layout is done through posted events; without this call mapToPosition could answer from
        // a plot area not yet laid out.
        QApplication::processEvents();
        // mapToPosition uses a series only to find its axes, so one series serves for all three
        // curves as long as they share axes.
        QAbstractSeries* anySeries = chart->series().constLast();
        const auto lines = Polylines(file);
        // Three samples spread along the curve; it must have at least 27 points, with U, P and P2
        // present at these.
        for (const std::size_t k : {std::size_t{4}, std::size_t{16}, std::size_t{26}}) {
            const CurvePoint& point = curve.points[k];
            const double p = static_cast<double>(point.p);
            QVERIFY2(Passes(lines, "#1565c0",
                            chart->mapToPosition({p, static_cast<double>(*point.U)}, anySeries)),
                     qPrintable(QString("U at p = %1").arg(p)));
            QVERIFY2(Passes(lines, "#c62828",
                            chart->mapToPosition({p, static_cast<double>(*point.P)}, anySeries)),
                     qPrintable(QString("P at p = %1").arg(p)));
            QVERIFY2(Passes(lines, "#2e7d32",
                            chart->mapToPosition({p, static_cast<double>(*point.P2)}, anySeries)),
                     qPrintable(QString("P2 at p = %1").arg(p)));
        }
        QFile in(file);
        in.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(in.readAll());
        // The angle brackets make the match cover a whole text element, so "P2" is not found
        // inside a longer label.
        for (const char* legend : {"U(p), exact", "P = C·p^D", "P2", "p = 0.1"})
            QVERIFY2(text.contains(QString(">%1<").arg(legend)), legend);
        // The table passed to SaveChart is kept in the SVG's description, starting with its header
        // row.
        QVERIFY(text.contains("<desc>p U P P2\n"));
    }

    void theDrawingHasALineForEachLink() {
        const auto drawing = DrawNetwork(NetworkToDual(House), 2);
        QVERIFY(drawing);
        const auto scene = MakeDrawingScene(*drawing, PictureLanguage::English, '.');
        QTemporaryDir dir;
        const QString file = dir.filePath("house.svg");
        QVERIFY(!SaveScene(*scene, file));
        // The links are one path for each colour: red holds five lines, orange one.
        QFile in(file);
        in.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(in.readAll());
        // Counts the links of one colour: each starts with its own M (move to) inside the shared
        // path, so the M's between "<path" and "/>" are the links. The width is matched by its
        // first digit only. A colour that is absent gives -1, distinct from a path with no links.
        auto moves = [&](const QString& colour) {
            const int at = text.indexOf(
                QString("stroke=\"%1\" stroke-opacity=\"1\" stroke-width=\"3").arg(colour));
            if (at < 0) return -1;
            const int path = text.indexOf("<path", at);
            const int end = text.indexOf("/>", path);
            return static_cast<int>(text.mid(path, end - path).count('M'));
        };
        // The smallest cuts have two links: any two of 1-2, 2-3 and 4-1, or the pair 3-5 and 4-5.
        // That puts five links in some minimum cut and leaves 3-4 in none.
        QCOMPARE(moves("#c62828"), 5);
        QCOMPARE(moves("#f5a25d"), 1);
        for (const char* name : {">1<", ">2<", ">3<", ">4<", ">5<", ">in a minimum cut<"})
            QVERIFY2(text.contains(name), name);
    }

    // The user's p is marked with the separator the program passes, whatever its language.
    void theMarkedPWritesTheSeparatorGiven_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("mark");
        // The first two rows share a language and differ only in separator, so a mark that took
        // its separator from the language would fail one of them.
        QTest::newRow("the window in Russian settings")
            << int(PictureLanguage::Russian) << ',' << "p = 0,1";
        QTest::newRow("the window in a C locale")
            << int(PictureLanguage::Russian) << '.' << "p = 0.1";
        QTest::newRow("the tool") << int(PictureLanguage::English) << '.' << "p = 0.1";
    }
    void theMarkedPWritesTheSeparatorGiven() {
        QFETCH(int, language);
        QFETCH(char, separator);
        QFETCH(QString, mark);
        // This chart is put in no scene, so the test must own it.
        std::unique_ptr<QChart> chart(
            MakeCurveChart(HouseCurve(), static_cast<PictureLanguage>(language), separator));
        QStringList names;
        // The mark is looked for among the series names, which are also what the legend shows.
        for (QAbstractSeries* series : chart->series()) names << series->name();
        QVERIFY2(names.contains(mark), qPrintable(names.join(", ")));
    }

    // The axis's ticks write the legend's separator: "0,001" beside "p = 0,1".
    void theTicksWriteTheSeparatorGiven_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("tick");
        QTest::addColumn<QString>("other");
        QTest::newRow("comma") << ',' << ">0,001<"
                               << ">0.001<";
        QTest::newRow("point") << '.' << ">0.001<"
                               << ">0,001<";
    }
    void theTicksWriteTheSeparatorGiven() {
        QFETCH(char, separator);
        QFETCH(QString, tick);
        QFETCH(QString, other);
        QTemporaryDir dir;
        const QString file = dir.filePath("curve.svg");
        QVERIFY(!SaveChart(MakeCurveChart(HouseCurve(), PictureLanguage::Russian, separator), file,
                           QSizeF(640, 480)));
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(svg.readAll());
        QVERIFY2(text.contains(tick), qPrintable(tick));
        // Checking that the other form is absent catches an axis that mixes the two separators.
        QVERIFY(!text.contains(other));
    }

    // Long names at the drawing's edges are moved in: every one is inside the picture, above its
    // key.
    void everyNameStaysInsideThePicture() {
        Drawing drawing;
        // The nodes are the corners of a square, so a name this long beside any of them tends to
        // run over an edge.
        drawing.points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const std::string longName = "SURANET, Georgia Tech, Atlanta, and a good deal more";
        drawing.names = {longName, longName, longName, longName};
        drawing.lines = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
        const QSizeF size(720, 540);
        const auto scene = MakeDrawingScene(drawing, PictureLanguage::English, '.', size);
        int names = 0;
        for (QGraphicsItem* item : scene->items())
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
                text && text->text().toStdString() == longName) {
                // The count matters as much as the box: a name left out of the scene would skip
                // the checks below unnoticed.
                ++names;
                const QRectF box = text->sceneBoundingRect();
                QVERIFY2(QRectF(QPointF(0, 0), size).contains(box),
                         qPrintable(QString("%1,%2 %3x%4")
                                        .arg(box.x())
                                        .arg(box.y())
                                        .arg(box.width())
                                        .arg(box.height())));
                // With a height of 540 the name must end above 500.
                QVERIFY(box.bottom() < size.height() - 40);  // above the key
            }
        QCOMPARE(names, 4);
    }

    void aPngIsAnImageOfTheSize() {
        QTemporaryDir dir;
        const QString file = dir.filePath("curve.png");
        QVERIFY(!SaveChart(MakeCurveChart(HouseCurve(), PictureLanguage::Russian, ','), file,
                           QSizeF(640, 480)));
        const QImage image(file);
        // A file that could not be read gives a null image of size 0 x 0, so this also checks that
        // the PNG was written and decodes.
        QCOMPARE(image.size(), QSize(640, 480));
    }

    void namesThatAreNoPicturesAreRefused_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        // The first row fails on its ending; the other two have accepted endings and fail because
        // the directory does not exist, once for each format.
        QTest::newRow("curve.gif") << "curve.gif"
                                   << "curve.gif: a picture's name ends in .svg or .png";
        QTest::newRow("/no/such/dir/curve.png") << "/no/such/dir/curve.png"
                                                << "/no/such/dir/curve.png: cannot be written";
        QTest::newRow("/no/such/dir/curve.svg") << "/no/such/dir/curve.svg"
                                                << "/no/such/dir/curve.svg: cannot be written";
    }
    void namesThatAreNoPicturesAreRefused() {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QGraphicsScene scene;
        // The scene has no items, so it is given a rectangle of its own to have an area to draw.
        scene.setSceneRect(0, 0, 10, 10);
        // Comparing with a filled optional fails both on a save that succeeds and on a different
        // message.
        QCOMPARE(SaveScene(scene, file), std::optional<QString>(message));
    }
};

// Charts and text items need an application object, which this macro creates before running the
// tests.
QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
