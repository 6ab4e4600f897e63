#pragma once

#include <QGraphicsView>
#include <functional>
#include <memory>

class DrawingScene;

// The drawing of "Подробно" to explore: the wheel zooms around the cursor, a drag pans, Fit shows
// it whole; names keep their size on screen and more appear as the zoom leaves room for them
// (DrawingScene::SetZoom). Hovering a node or a link says what it is (the words given); a click
// on a node picks it, and a click on a second picks the pair as the terminals. Find centres and
// rings the nodes named so.
//
//   Kdl shown, the wheel turned up twice over Chicago -> zoom 1.56 times the fit, Chicago where
//   it was under the cursor
//   a click on Chicago, then on Atlanta -> TerminalsPicked(Chicago, Atlanta)
class DrawingExplorer : public QGraphicsView {
    Q_OBJECT
  public:
    explicit DrawingExplorer(QWidget* parent = nullptr);

    // Shows `scene` whole, owned by the view from now on; a DrawingScene is explored, any other
    // (a note) only shown.
    void Show(std::unique_ptr<QGraphicsScene> scene);
    DrawingScene* Drawing() const { return drawing_; }
    // What hovering a node or a line says (by node, by Drawing::lines), until the next Show.
    void SetWords(std::function<QString(int)> node, std::function<QString(int)> line);
    // Whether a click may pick terminals (a network's own nodes, not a dual's faces).
    void SetPicking(bool picking) { picking_ = picking; }

    void Fit();
    // Zooms by `factor`, the scene's point under `at` (in the viewport) staying there; held
    // between the whole drawing and MostZoom times it.
    void ZoomAt(QPoint at, double factor);
    // The zoom as a multiple of the whole drawing's.
    double Zoom() const;
    // Centres on the first of the nodes whose names hold `text` and rings them all; how many.
    int Find(const QString& text);
    // What the tool tip says now: the node's or line's words under the cursor, else empty.
    QString Hovered() const { return hovered_; }
    int Picked() const { return picked_; }

    static constexpr double MostZoom = 64;

  signals:
    void TerminalsPicked(int first, int second);

  protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    double FitScale() const;
    void Rescaled();
    void Hover(QPoint at);

    DrawingScene* drawing_ = nullptr;
    std::function<QString(int)> nodeWords_, lineWords_;
    bool picking_ = false;
    bool fitted_ = true;  // follows the view's size until zoomed
    int picked_ = -1;     // the first of two picks
    QPoint pressed_, last_;
    bool dragging_ = false, pressing_ = false;
    QString hovered_;
};
