#pragma once

#include <QWidget>
#include <memory>

class DetailsPictures;
class NodesTable;
struct NetworkDual;
class ResultTable;
class QPlainTextEdit;
class QLabel;
class QLineEdit;
class ResultCues;

// "Подробно": a second, non-modal window, owned by the main one (a tool window, so that it stays
// above the always-on-top form), with what the result fields cannot hold: P, P2 and U and what
// each means, the minimum cuts and the links that matter most (ResultCues::Details); on two more
// tabs the curve of U(p) and the network drawn (DetailsPictures.h); the cuts and the ranked links
// again as tables to sort, copy and save (DetailsTables.h); and the opened network's nodes, of
// which those ticked (two or more, or two picked on the drawing) are the ones the details are of:
// "между A и B" (a data centre and its backup). Above them, the radius of the regional
// disasters they weigh, for a network whose sites have places (DisastersQuestion.h). It follows
// every compute and says when the results are stale. While it is shown, the window's job finds
// what it shows (AnalysisJob.h); it only words and paints it. Opened by F2, by a double-click on
// "Р=" and from the context menu of the result fields.
class DetailsWindow : public QWidget {
    Q_OBJECT
  public:
    DetailsWindow(QWidget& form, ResultCues& cues, QLineEdit& constant, QLineEdit& length,
                  QLineEdit& estimate);
    ~DetailsWindow() override;

    void Open();
    QString Text() const;
    DetailsPictures& Pictures() { return *pictures_; }
    NodesTable& Nodes() { return *nodes_; }
    ResultTable& Cuts() { return *cuts_; }
    ResultTable& Links() { return *links_; }
    // The radius of the regional disasters the details weigh ("Радиус бедствия, км").
    QLineEdit& DisasterRadius() { return *radius_; }
    QString DisasterRadiusFault() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void Refresh();
    // The opened network's nodes in the list, anew when another network was opened.
    void ListNodes();

    ResultCues& cues_;
    QLineEdit& estimate_;
    QPlainTextEdit* text_;
    DetailsPictures* pictures_;
    ResultTable* cuts_;
    ResultTable* links_;
    NodesTable* nodes_;
    QLineEdit* radius_;
    QLabel* radiusFault_;
    std::shared_ptr<const NetworkDual> listed_;  // whose nodes the list holds
    int tabled_ = -1;                            // the compute whose tables are shown
};
