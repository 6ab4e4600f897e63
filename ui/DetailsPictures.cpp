#include "DetailsPictures.h"

#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QTabWidget>
#include <QtConcurrent/QtConcurrentRun>

#include "CurveChart.h"
#include "DrawingScene.h"
#include "SecondOrder.h"
#include "SweepGraph.h"

namespace {

constexpr int SweepMilliseconds = 1000;

// The worker's part: never throws.
DetailsPictures::Made MakePictures(const DualTable& dual, const ComputeOutcome& outcome,
                                   const NetworkDual* network, const std::atomic<bool>& sweepStop,
                                   const std::atomic<bool>& stop) {
    DetailsPictures::Made made;
    try {
        made.drawing = network ? DrawNetwork(*network, outcome.D) : DrawDual(dual, outcome.D);
        if (!made.drawing)
            made.drawingNote = QStringLiteral("Граф не планарный: его не нарисовать.");
    } catch (...) {
        made.drawingNote = QStringLiteral("Нарисовать сеть не удалось.");
    }
    try {
        std::optional<double> c2;
        try {
            c2 = SecondCoefficient(dual, outcome.D, outcome.C, MaxCycleSteps);
        } catch (const WorkLimitExceeded&) {
        }
        CurveOptions options;
        options.stopSweep = &sweepStop;
        options.stop = &stop;
        options.secondsAPoint = 1;
        made.curve = CurveOfU(DualGraph(dual), outcome.D, outcome.C, c2, outcome.p, options);
    } catch (...) {
        made.curveNote = QStringLiteral("График построить не удалось.");
    }
    return made;
}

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
    connect(&watcher_, &QFutureWatcher<Made>::finished, this, [this] {
        if (watcher_.isCanceled() || !watcher_.future().isValid()) return;
        Present(watcher_.result());
    });
}

DetailsPictures::~DetailsPictures() {
    stops_.Stop();
    watcher_.waitForFinished();
}

void DetailsPictures::Wait() {
    WaitDelivered(watcher_);
}

void DetailsPictures::Show(int compute, const ComputeOutcome& outcome,
                           std::shared_ptr<const NetworkDual> network) {
    if (compute == shown_) return;
    shown_ = compute;
    stops_.Stop();
    if (!outcome.dual || !outcome.constantsFound || outcome.p <= 0 || outcome.p > 1) {
        Present({{},
                 {},
                 QStringLiteral("Для этой таблицы графика нет."),
                 QStringLiteral("Для этой таблицы схемы нет.")});
        return;
    }
    Present({{}, {}, QStringLiteral("Строится…"), QStringLiteral("Строится…")});
    stops_.Renew(this, SweepMilliseconds);
    auto dual = std::make_shared<const DualTable>(*outcome.dual);
    const ComputeOutcome figures = FiguresOf(outcome);
    watcher_.setFuture(
        QtConcurrent::run([dual, figures, network, sweepStop = stops_.sweep, stop = stops_.all] {
            return MakePictures(*dual, figures, network.get(), *sweepStop, *stop);
        }));
}

void DetailsPictures::Present(const Made& made) {
    if (made.curve) {
        QChart* old = curve_->chart();
        curve_->setChart(MakeCurveChart(*made.curve, PictureLanguage::Russian));
        delete old;
    } else {
        QChart* old = curve_->chart();
        auto* chart = new QChart;
        chart->setTitle(made.curveNote);
        curve_->setChart(chart);
        delete old;
    }
    QGraphicsScene* old = drawing_->scene();
    std::unique_ptr<QGraphicsScene> scene =
        made.drawing ? MakeDrawingScene(*made.drawing, PictureLanguage::Russian)
                     : Note(made.drawingNote);
    drawing_->setScene(scene.release());
    drawing_->scene()->setParent(drawing_);
    delete old;
}
