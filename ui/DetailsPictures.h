#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>

#include "ComputeCommand.h"
#include "Curve.h"
#include "Drawing.h"
#include "NetworkDual.h"
#include "WorkerStops.h"

class QChartView;
class QGraphicsView;
class QLabel;
class QTabWidget;

// The two pictures of "Подробно" (CurveChart.h, DrawingScene.h), each on a tab of its own: the
// curve of U(p) against P and P2 with the user's p, and the network drawn with its weak links (a
// network opened from a file by its nodes' names; a typed matrix as its own graph of faces). They
// are made off the user-interface thread after each compute: the sweep for a second at most, then
// U sampled at 9 points; a new compute stops the one before.
class DetailsPictures : public QObject {
    Q_OBJECT
  public:
    explicit DetailsPictures(QTabWidget& tabs);
    ~DetailsPictures() override;

    // Makes the pictures of this compute, unless they are made already.
    void Show(int compute, const ComputeOutcome& outcome,
              std::shared_ptr<const NetworkDual> network);
    void Wait();  // for the running work to end and be shown (tests)

    QChartView& CurveView() { return *curve_; }
    QGraphicsView& DrawingView() { return *drawing_; }

    struct Made {
        std::optional<UCurve> curve;
        std::optional<Drawing> drawing;
        QString curveNote, drawingNote;  // why there is none
    };

  private:
    void Present(const Made& made);

    QChartView* curve_;
    QGraphicsView* drawing_;
    int shown_ = -1;
    WorkerStops stops_;
    QFutureWatcher<Made> watcher_;
};
