/*
 * Turns one UCurve into a log-log chart, and separately into a plain text table of the same
 * figures. For the chart, the wording is picked by language and the vertical range is found by
 * scanning the points, since both axes must exist before a series can be attached. Series then go
 * in from back to front: shading, the curves of U with its estimates, and last the user's p. Zero
 * has no place on a logarithmic scale, so the scan and the drawing of U pass over values that are
 * not positive, while the table still prints them.
 */
#include "CurveChart.h"

#include <QAreaSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPen>
#include <QScatterSeries>
#include <algorithm>
#include <cmath>

#include "Limits.h"

namespace {

// Filled by position in WordsOf, and every field is a QString, so a changed order here would
// compile and put texts in the wrong places.
struct Words {
    QString title, axisX, axisY, exact, sampled, off, p;
};

// The shading's threshold as the legend writes it: "10".
int TolerancePercent() {
    // Rounded, not truncated: a product such as 0.29 * 100 comes out in binary just under 29 and a
    // plain cast would print 28.
    return static_cast<int>(std::lround(static_cast<double>(EstimateTolerance) * 100));
}

// The shading's percentage is filled in here, but `p` keeps its %1 until MakeCurveChart knows the
// user's value.
Words WordsOf(PictureLanguage language) {
    if (language == PictureLanguage::Russian)
        return {QStringLiteral("Вероятность распада сети U(p) и её оценки"),
                QStringLiteral("p — вероятность отказа связи"),
                QStringLiteral("вероятность распада сети"),
                QStringLiteral("U(p), точно"),
                QStringLiteral("U(p), выборка (95 %-й интервал)"),
                QStringLiteral("P дальше %1 % от U").arg(TolerancePercent()),
                QStringLiteral("p = %1")};
    return {QStringLiteral("Probability U(p) that the network falls apart, and its estimates"),
            QStringLiteral("p, the probability that a link fails"),
            QStringLiteral("probability that the network falls apart"),
            QStringLiteral("U(p), exact"),
            QStringLiteral("U(p), sampled (95 % interval)"),
            QStringLiteral("P more than %1 % off U").arg(TolerancePercent()),
            QStringLiteral("p = %1")};
}

// The legend has markers only for a series already in the chart, so this must follow
// LogChart::Add; called earlier it would find nothing to hide.
void HideFromLegend(QChart& chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(false);
}

// The vertical range: every value shown, a little room below; up to 1.
std::pair<double, double> VerticalRange(const UCurve& curve) {
    // Starting values from outside in: if no positive value turns up, `high` stays below `low`,
    // which is how an empty curve is recognised further down.
    double low = 1, high = 1e-300;
    auto see = [&](long double value) {
        if (value > 0)
            low = std::min(low, static_cast<double>(value)),
            high = std::max(high, static_cast<double>(value));
    };
    for (const CurvePoint& point : curve.points) {
        if (point.U) see(*point.U);
        // The interval's lower end counts too, so its bar fits in the range; an end at 0 is
        // ignored by `see`.
        if (point.sampled) see(point.sampled->U), see(point.sampled->low);
        if (point.P) see(*point.P);
        if (point.P2) see(*point.P2);
    }
    if (high < low) low = 1e-12, high = 1;
    // Down to a whole power of ten: a smallest value of 3.2e-7 has the logarithm -6.49, floored to
    // -7, so the axis starts at 1e-7.
    return {std::pow(10.0, std::floor(std::log10(low))), 1.0};
}

// A chart on two logarithmic axes, each series added to both.
struct LogChart {
    // Plain pointers with no destructor: the chart takes over the axes and series added to it, and
    // itself outlives this struct when MakeCurveChart returns it.
    QChart* chart;
    QLogValueAxis *axisX, *axisY;
    double bottom, top;

    LogChart(const Words& words, std::pair<double, double> range, char separator)
        : chart(new QChart),
          axisX(new QLogValueAxis),
          axisY(new QLogValueAxis),
          bottom(range.first),
          top(range.second) {
        chart->setTitle(words.title);
        chart->legend()->setAlignment(Qt::AlignBottom);
        // The ticks' numbers with the legend's separator: "0,001" beside "p = 0,001".
        chart->setLocalizeNumbers(true);
        // Follows the separator alone, not the picture's language: a comma selects the Russian
        // locale, anything else the C locale with its point.
        QLocale locale = separator == ',' ? QLocale(QLocale::Russian) : QLocale::c();
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        chart->setLocale(locale);
        axisX->setBase(10), axisX->setRange(CurveFrom, CurveTo), axisX->setTitleText(words.axisX);
        axisX->setLabelFormat("%.4g");  // a precision: the localised numbers need one
        axisY->setBase(10), axisY->setRange(bottom, top), axisY->setTitleText(words.axisY);
        axisY->setLabelFormat("%.0e");
        axisY->setMinorTickCount(0);
        chart->addAxis(axisX, Qt::AlignBottom);
        chart->addAxis(axisY, Qt::AlignLeft);
    }
    // The order matters: an axis can be attached only to a series that is already in the same
    // chart as the axis.
    void Add(QAbstractSeries* series) const {
        chart->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
    }
};

QLineSeries* Line(const QString& name, const QColor& colour, Qt::PenStyle style) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(colour, 2.5, style));
    return series;
}

// Where P is too far off U, shaded, in the legend once.
void AddShading(const LogChart& chart, const UCurve& curve, const Words& words) {
    bool named = false;
    // Each stretch becomes a rectangle over the chart's full height, between a line along the top
    // and one along the bottom.
    for (const auto& [from, to] : WhereEstimateIsOff(curve)) {
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        upper->append(static_cast<double>(from), chart.top);
        upper->append(static_cast<double>(to), chart.top);
        lower->append(static_cast<double>(from), chart.bottom);
        lower->append(static_cast<double>(to), chart.bottom);
        auto* area = new QAreaSeries(upper, lower);
        area->setName(words.off);
        area->setColor(QColor(255, 193, 7, 60));
        area->setBorderColor(Qt::transparent);
        chart.Add(area);
        // Each stretch carries the same name, so only the first keeps its legend entry.
        if (named) HideFromLegend(*chart.chart, area);
        named = true;
    }
}

// U exact as a line, or sampled as points with their intervals; P and P2 as lines.
void AddCurves(const LogChart& chart, const UCurve& curve, const Words& words) {
    const QColor blue(21, 101, 192);
    QLineSeries* exact = curve.exact ? Line(words.exact, blue, Qt::SolidLine) : nullptr;
    QLineSeries* first = Line(QStringLiteral("P = C·p^D"), QColor(198, 40, 40), Qt::DashLine);
    QLineSeries* second = Line(QStringLiteral("P2"), QColor(46, 125, 50), Qt::DotLine);
    QScatterSeries* sampled = nullptr;
    // Exactly one of `exact` and `sampled` is non-null from here on, and the loop below relies on
    // that to choose how U is drawn.
    if (!curve.exact) {
        sampled = new QScatterSeries;
        sampled->setName(words.sampled);
        sampled->setColor(blue);
        sampled->setMarkerSize(8);
    }
    for (const CurvePoint& point : curve.points) {
        const double p = static_cast<double>(point.p);
        if (exact && point.U && *point.U > 0) exact->append(p, static_cast<double>(*point.U));
        if (point.P) first->append(p, static_cast<double>(*point.P));
        if (point.P2) second->append(p, static_cast<double>(*point.P2));
        if (sampled && point.sampled && point.sampled->U > 0) {
            sampled->append(p, static_cast<double>(point.sampled->U));
            // A separate two-point series for each interval, as a single line series would join
            // neighbouring intervals to each other.
            auto* interval = new QLineSeries;
            interval->setPen(QPen(blue, 1.5));
            // An interval may reach down to 0, which has no logarithm; its end is then put at a
            // millionth of U, so for U = 2e-4 at 2e-10, and the bar simply runs off the bottom of
            // the chart.
            interval->append(
                p, static_cast<double>(std::max(point.sampled->low, point.sampled->U / 1e6L)));
            interval->append(p, static_cast<double>(point.sampled->high));
            chart.Add(interval);
            HideFromLegend(*chart.chart, interval);
        }
    }
    // Added after the intervals, so the sampled points lie over their bars; this order is also
    // that of the legend.
    if (exact) chart.Add(exact);
    if (sampled) chart.Add(sampled);
    chart.Add(first);
    chart.Add(second);
}

}  // namespace

QChart* MakeCurveChart(const UCurve& curve, PictureLanguage language, char separator) {
    const Words words = WordsOf(language);
    const LogChart chart(words, VerticalRange(curve), separator);
    AddShading(chart, curve, words);  // first, so the lines stay on top
    AddCurves(chart, curve, words);
    // Outside the horizontal axis's range there is nowhere to draw the mark, so it is left out
    // together with its legend entry.
    if (curve.userP >= CurveFrom && curve.userP <= CurveTo) {
        auto* mark = Line(words.p.arg(PictureNumber(static_cast<double>(curve.userP), separator)),
                          QColor(84, 110, 122), Qt::DashDotLine);
        mark->append(static_cast<double>(curve.userP), chart.bottom);
        mark->append(static_cast<double>(curve.userP), chart.top);
        chart.Add(mark);
    }
    return chart.chart;
}

// Uses a decimal point whatever separator the chart has, and "-" for a missing figure, so a line
// keeps its four space-separated columns.
QString CurveTable(const UCurve& curve) {
    QString table = QStringLiteral("p U P P2\n");
    auto figure = [](const std::optional<long double>& value) {
        return value ? PictureNumber(static_cast<double>(*value), '.', 10) : QStringLiteral("-");
    };
    for (const CurvePoint& point : curve.points) {
        // The exact U goes before the sampled one, of which only the estimate is written, not the
        // interval. The test is for presence, so a U of 0 is printed although the chart leaves it
        // out.
        const std::optional<long double> u = point.U         ? point.U
                                             : point.sampled ? std::optional(point.sampled->U)
                                                             : std::nullopt;
        table += QStringLiteral("%1 %2 %3 %4\n")
                     .arg(PictureNumber(static_cast<double>(point.p), '.', 10), figure(u),
                          figure(point.P), figure(point.P2));
    }
    return table;
}
