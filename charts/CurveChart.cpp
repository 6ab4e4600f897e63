#include "CurveChart.h"

#include <QAreaSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QScatterSeries>
#include <algorithm>
#include <cmath>

#include "Limits.h"

namespace {

struct Words {
    QString title, axisX, axisY, exact, sampled, off, p;
};

// The shading's threshold as the legend writes it: "10".
int TolerancePercent() {
    return static_cast<int>(std::lround(static_cast<double>(EstimateTolerance) * 100));
}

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

void HideFromLegend(QChart& chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(false);
}

}  // namespace

QChart* MakeCurveChart(const UCurve& curve, PictureLanguage language, char separator) {
    const Words words = WordsOf(language);
    auto* chart = new QChart;
    chart->setTitle(words.title);
    chart->legend()->setAlignment(Qt::AlignBottom);

    // The vertical range: every value shown, a little room below.
    double low = 1, high = 1e-300;
    auto see = [&](long double value) {
        if (value > 0)
            low = std::min(low, static_cast<double>(value)),
            high = std::max(high, static_cast<double>(value));
    };
    for (const CurvePoint& point : curve.points) {
        if (point.U) see(*point.U);
        if (point.sampled) see(point.sampled->U), see(point.sampled->low);
        if (point.P) see(*point.P);
        if (point.P2) see(*point.P2);
    }
    if (high < low) low = 1e-12, high = 1;
    const double bottom = std::pow(10.0, std::floor(std::log10(low))), top = 1.0;

    auto* axisX = new QLogValueAxis;
    axisX->setBase(10), axisX->setRange(CurveFrom, CurveTo), axisX->setTitleText(words.axisX);
    axisX->setLabelFormat("%g");
    auto* axisY = new QLogValueAxis;
    axisY->setBase(10), axisY->setRange(bottom, top), axisY->setTitleText(words.axisY);
    axisY->setLabelFormat("%.0e");
    axisY->setMinorTickCount(0);
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    auto add = [&](QAbstractSeries* series) {
        chart->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
    };

    // Shaded first, so the lines stay on top.
    bool named = false;
    for (const auto& [from, to] : WhereEstimateIsOff(curve)) {
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        upper->append(static_cast<double>(from), top), upper->append(static_cast<double>(to), top);
        lower->append(static_cast<double>(from), bottom),
            lower->append(static_cast<double>(to), bottom);
        auto* area = new QAreaSeries(upper, lower);
        area->setName(words.off);
        area->setColor(QColor(255, 193, 7, 60));
        area->setBorderColor(Qt::transparent);
        add(area);
        if (named) HideFromLegend(*chart, area);
        named = true;
    }

    auto line = [&](const QString& name, const QColor& colour, Qt::PenStyle style) {
        auto* series = new QLineSeries;
        series->setName(name);
        QPen pen(colour, 2.5, style);
        series->setPen(pen);
        return series;
    };
    QLineSeries* exact =
        curve.exact ? line(words.exact, QColor(21, 101, 192), Qt::SolidLine) : nullptr;
    QLineSeries* first = line(QStringLiteral("P = C·p^D"), QColor(198, 40, 40), Qt::DashLine);
    QLineSeries* second = line(QStringLiteral("P2"), QColor(46, 125, 50), Qt::DotLine);
    QScatterSeries* sampled = nullptr;
    if (!curve.exact) {
        sampled = new QScatterSeries;
        sampled->setName(words.sampled);
        sampled->setColor(QColor(21, 101, 192));
        sampled->setMarkerSize(8);
    }
    for (const CurvePoint& point : curve.points) {
        const double p = static_cast<double>(point.p);
        if (exact && point.U && *point.U > 0) exact->append(p, static_cast<double>(*point.U));
        if (point.P) first->append(p, static_cast<double>(*point.P));
        if (point.P2) second->append(p, static_cast<double>(*point.P2));
        if (sampled && point.sampled && point.sampled->U > 0) {
            sampled->append(p, static_cast<double>(point.sampled->U));
            auto* interval = new QLineSeries;
            interval->setPen(QPen(QColor(21, 101, 192), 1.5));
            interval->append(
                p, static_cast<double>(std::max(point.sampled->low, point.sampled->U / 1e6L)));
            interval->append(p, static_cast<double>(point.sampled->high));
            add(interval);
            HideFromLegend(*chart, interval);
        }
    }
    if (exact) add(exact);
    if (sampled) add(sampled);
    add(first);
    add(second);

    if (curve.userP >= CurveFrom && curve.userP <= CurveTo) {
        auto* mark = line(words.p.arg(PictureNumber(static_cast<double>(curve.userP), separator)),
                          QColor(84, 110, 122), Qt::DashDotLine);
        mark->append(static_cast<double>(curve.userP), bottom);
        mark->append(static_cast<double>(curve.userP), top);
        add(mark);
    }
    return chart;
}

QString CurveTable(const UCurve& curve) {
    QString table = QStringLiteral("p U P P2\n");
    auto figure = [](const std::optional<long double>& value) {
        return value ? QString::number(static_cast<double>(*value), 'g', 10) : QStringLiteral("-");
    };
    for (const CurvePoint& point : curve.points) {
        const std::optional<long double> u = point.U         ? point.U
                                             : point.sampled ? std::optional(point.sampled->U)
                                                             : std::nullopt;
        table += QStringLiteral("%1 %2 %3 %4\n")
                     .arg(QString::number(static_cast<double>(point.p), 'g', 10), figure(u),
                          figure(point.P), figure(point.P2));
    }
    return table;
}
