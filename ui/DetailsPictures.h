#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "AnalysisJob.h"

class QChartView;
class QGraphicsView;
class QTabWidget;

// The two pictures of "Подробно" (CurveChart.h, DrawingScene.h), each on a tab of its own: the
// curve of U(p) against P and P2 with the user's p, and the network drawn with its weak links (a
// network opened from a file by its nodes' names; a typed matrix as its own graph of faces). What
// they show is found by the window's job (AnalysisJob.h); here it is only painted.
class DetailsPictures : public QObject {
    Q_OBJECT
  public:
    explicit DetailsPictures(QTabWidget& tabs);

    // The pictures of these findings; none yet: "being made", or none for this table. `between`
    // ("между A и B"): the findings are of those nodes, and each picture says so.
    void Present(const std::optional<AnalysisJob::Result>& details, bool coming, char separator,
                 const QString& between = {});

    QChartView& CurveView() { return *curve_; }
    QGraphicsView& DrawingView() { return *drawing_; }

  private:
    void ShowCurve(const UCurve* curve, const QString& note, char separator,
                   const QString& between);
    void ShowDrawing(const Drawing* drawing, const QString& note, const QString& between);

    QChartView* curve_;
    QGraphicsView* drawing_;
    int shown_ = -1;  // the compute whose pictures are painted, so they are painted once
};
