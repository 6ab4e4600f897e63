#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "AnalysisJob.h"

class DrawingExplorer;
class QChartView;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
struct NetworkDual;

// The two pictures of "Подробно" (CurveChart.h, DrawingScene.h), each on a tab of its own: the
// curve of U(p) against P and P2 with the user's p, and the network drawn with its weak links (a
// network opened from a file by its nodes' names; a typed matrix as its own graph of faces), to
// explore (DrawingExplorer.h) with a field that finds a node by name and a button that shows it
// whole. What they show is found by the window's job (AnalysisJob.h); here it is only painted.
// Pictures that no longer fit the inputs say so above them and on their tabs.
class DetailsPictures : public QObject {
    Q_OBJECT
  public:
    explicit DetailsPictures(QTabWidget& tabs);

    // The pictures of these findings; none yet: "being made", or none for this table. `between`
    // ("между A и B"): the findings are of those nodes, and each picture says so. `network`: the
    // network drawn, where one is, whose names and p the drawing's hover gives.
    void Present(const std::optional<AnalysisJob::Result>& details, bool coming, char separator,
                 const QString& between = {}, std::shared_ptr<const NetworkDual> network = nullptr);
    // The inputs changed since the pictures were made.
    void SetStale(bool stale);

    QChartView& CurveView() { return *curve_; }
    QGraphicsView& DrawingView();
    DrawingExplorer& Explorer() { return *drawing_; }
    QLineEdit& SearchField() { return *search_; }
    QLabel& StaleNote() { return *stale_; }
    QLabel& SearchNote() { return *found_; }
    QToolButton& FitButton() { return *fit_; }

  signals:
    // Two nodes picked on the drawing, by node of the network drawn.
    void TerminalsPicked(int first, int second);

  private:
    void ShowCurve(const UCurve* curve, const QString& note, char separator,
                   const QString& between);
    void ShowDrawing(const Drawing* drawing, const QString& note, const QString& between,
                     const Findings* found, char separator,
                     std::shared_ptr<const NetworkDual> network);
    void Search();

    QTabWidget& tabs_;
    QChartView* curve_;
    QWidget* drawingPage_;
    DrawingExplorer* drawing_;
    QLineEdit* search_;
    QLabel* found_;
    QLabel* stale_;
    QToolButton* fit_;
    int shown_ = -1;  // the compute whose pictures are painted, so they are painted once
};
