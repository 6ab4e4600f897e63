#include "DetailsPictures.h"

#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QTabWidget>

#include "CurveChart.h"
#include "DrawingScene.h"

namespace {

std::unique_ptr<QGraphicsScene> Note(const QString& text) {
    auto scene = std::make_unique<QGraphicsScene>();
    scene->addSimpleText(text);
    return scene;
}

}  // namespace

DetailsPictures::DetailsPictures(QTabWidget& tabs)
    : QObject(&tabs), curve_(new QChartView), drawing_(new QGraphicsView) {
    curve_->setRenderHint(QPainter::Antialiasing);
    curve_->setAccessibleName(QStringLiteral("График U(p)"));
    drawing_->setRenderHint(QPainter::Antialiasing);
    drawing_->setAccessibleName(QStringLiteral("Схема сети"));
    drawing_->setDragMode(QGraphicsView::ScrollHandDrag);
    tabs.addTab(curve_, QStringLiteral("График U(p)"));
    tabs.addTab(drawing_, QStringLiteral("Схема сети"));
}

void DetailsPictures::Present(const std::optional<AnalysisJob::Result>& details, bool coming,
                              char separator, const QString& between) {
    if (!details) {
        shown_ = -1;
        const QString curve =
            coming ? QStringLiteral("Строится…") : QStringLiteral("Для этой таблицы графика нет.");
        const QString drawing =
            coming ? QStringLiteral("Строится…") : QStringLiteral("Для этой таблицы схемы нет.");
        ShowCurve(nullptr, curve, separator, {});
        ShowDrawing(nullptr, drawing, {});
        return;
    }
    if (shown_ == details->compute) return;  // painted already: a refresh of the text only
    shown_ = details->compute;
    const Findings* found = details->found ? &*details->found : nullptr;
    ShowCurve(found && found->curve ? &*found->curve : nullptr,
              QStringLiteral("График построить не удалось."), separator, between);
    ShowDrawing(found && found->drawing ? &*found->drawing : nullptr,
                found && !found->noDrawing.empty()
                    ? QStringLiteral("Граф не планарный: его не нарисовать.")
                    : QStringLiteral("Нарисовать сеть не удалось."),
                between);
}

void DetailsPictures::ShowCurve(const UCurve* curve, const QString& note, char separator,
                                const QString& between) {
    QChart* old = curve_->chart();
    if (curve) {
        QChart* chart = MakeCurveChart(*curve, PictureLanguage::Russian, separator);
        if (!between.isEmpty()) chart->setTitle(chart->title() + QStringLiteral(", ") + between);
        curve_->setChart(chart);
    } else {
        auto* chart = new QChart;
        chart->setTitle(note);
        curve_->setChart(chart);
    }
    delete old;
}

void DetailsPictures::ShowDrawing(const Drawing* drawing, const QString& note,
                                  const QString& between) {
    QGraphicsScene* old = drawing_->scene();
    std::unique_ptr<QGraphicsScene> scene =
        drawing
            ? std::unique_ptr<QGraphicsScene>(MakeDrawingScene(*drawing, PictureLanguage::Russian))
            : Note(note);
    if (drawing && !between.isEmpty()) {  // above the picture: whose weak links these are
        const QRectF bounds = scene->itemsBoundingRect();
        QGraphicsSimpleTextItem* title =
            scene->addSimpleText(QStringLiteral("Слабые места связности ") + between);
        title->setPos(bounds.left(), bounds.top() - title->boundingRect().height() - 4);
    }
    drawing_->setScene(scene.release());
    drawing_->scene()->setParent(drawing_);
    delete old;
}
