/*
 * Lets the user zoom, pan, hover and pick in a drawing by mouse. The event handlers turn viewport
 * positions into scene points, ask the DrawingScene what lies there and answer with a tool tip, a
 * ring or a signal. drawing_ is null while the scene is of another kind, and then only zooming and
 * panning act. fitted_ ties the scale to the view's size until a zoom leaves the whole drawing.
 * Work on the scene from these handlers runs in RunHandler, since exceptions must not pass through
 * Qt's event delivery.
 */
#include "DrawingExplorer.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "Application.h"
#include "DrawingScene.h"

namespace {

// A press that moves further than this is a drag, not a click; a mark this near is hovered.
constexpr int DragDistance = 4;
constexpr double HoverReach = 8;

}  // namespace

DrawingExplorer::DrawingExplorer(QWidget* parent) : QGraphicsView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    // ZoomAt and Find place the view themselves; Qt's own anchoring would shift it a second time.
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
}

// `scene` must not be null. The words go by the old drawing's indices, so they are dropped here
// and SetWords has to follow each Show. The old scene is deleted only once the view has let go of
// it.
void DrawingExplorer::Show(std::unique_ptr<QGraphicsScene> scene) {
    QGraphicsScene* old = this->scene();
    drawing_ = dynamic_cast<DrawingScene*>(scene.get());
    nodeWords_ = {}, lineWords_ = {};
    picked_ = -1, hovered_.clear();
    scene->setParent(this);
    setScene(scene.release());
    delete old;
    Fit();
}

void DrawingExplorer::SetWords(std::function<QString(int)> node, std::function<QString(int)> line) {
    nodeWords_ = std::move(node), lineWords_ = std::move(line);
}

// Two pixels less than the viewport each way: a 1000 x 500 scene in a 502 x 402 viewport gives
// min(0.5, 0.8) = 0.5. Without a scene or a size it is 1, so Zoom has something to divide by.
double DrawingExplorer::FitScale() const {
    if (!scene()) return 1;
    const QRectF rect = scene()->sceneRect();
    const QSize room = viewport()->size();
    if (rect.isEmpty() || room.isEmpty()) return 1;
    return std::min((room.width() - 2) / rect.width(), (room.height() - 2) / rect.height());
}

double DrawingExplorer::Zoom() const {
    return transform().m11() / FitScale();
}

void DrawingExplorer::Fit() {
    fitted_ = true;
    const double scale = FitScale();
    setTransform(QTransform::fromScale(scale, scale));
    if (scene()) centerOn(scene()->sceneRect().center());
    Rescaled();
}

void DrawingExplorer::ZoomAt(QPoint at, double factor) {
    if (!scene()) return;
    const double fit = FitScale(), now = transform().m11();
    const double scale = std::clamp(now * factor, fit, fit * MostZoom);
    if (scale == now) return;
    const QPointF under = mapToScene(at);
    setTransform(QTransform::fromScale(scale, scale));
    // Keep the point under the cursor where it was.
    const QPointF moved = mapFromScene(under);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() +
                                    static_cast<int>(std::lround(moved.x() - at.x())));
    verticalScrollBar()->setValue(verticalScrollBar()->value() +
                                  static_cast<int>(std::lround(moved.y() - at.y())));
    // The margin absorbs rounding, so zooming back out to the whole makes the drawing follow
    // resizes again.
    fitted_ = scale <= fit * 1.0001;
    Rescaled();
}

void DrawingExplorer::Rescaled() {
    // A view not on show has no size yet: its scene keeps the picture's own names until it is.
    if (drawing_ && isVisible()) drawing_->SetZoom(transform().m11());
}

void DrawingExplorer::showEvent(QShowEvent* event) {
    QGraphicsView::showEvent(event);
    RunHandler([&] {
        if (fitted_) Fit();
        Rescaled();
    });
}

int DrawingExplorer::Find(const QString& text) {
    if (!drawing_) return 0;
    const std::vector<int> found = drawing_->NodesNamed(text);
    drawing_->Ring(found);
    if (found.empty()) return 0;
    // Raises the zoom to 4 when it is below: from 1.6 the factor is 2.5. A closer zoom stays.
    if (Zoom() < 4) ZoomAt(viewport()->rect().center(), 4 / Zoom());
    centerOn(drawing_->Place(found.front()));
    return static_cast<int>(found.size());
}

void DrawingExplorer::wheelEvent(QWheelEvent* event) {
    RunHandler([&] {
        // A wheel notch is 120 units; a finer wheel's 60 is half a step, about 1.118 times.
        const double steps = event->angleDelta().y() / 120.0;
        if (steps != 0) ZoomAt(event->position().toPoint(), std::pow(1.25, steps));
        event->accept();
    });
}

void DrawingExplorer::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QGraphicsView::mousePressEvent(event);
    pressed_ = last_ = event->position().toPoint();
    pressing_ = true, dragging_ = false;
    event->accept();
}

void DrawingExplorer::mouseMoveEvent(QMouseEvent* event) {
    RunHandler([&] {
        const QPoint at = event->position().toPoint();
        if (pressing_ && (event->buttons() & Qt::LeftButton)) {
            // Stays set until the next press: returning to the start does not make it a click
            // again.
            if ((at - pressed_).manhattanLength() > DragDistance) dragging_ = true;
            if (dragging_) {
                setCursor(Qt::ClosedHandCursor);
                horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (at - last_).x());
                verticalScrollBar()->setValue(verticalScrollBar()->value() - (at - last_).y());
            }
            // Moves within DragDistance advance last_ too, so a starting drag does not jump by
            // them.
            last_ = at;
        } else {
            Hover(at);
        }
        event->accept();
    });
}

void DrawingExplorer::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressing_)
        return QGraphicsView::mouseReleaseEvent(event);
    RunHandler([&] {
        pressing_ = false;
        unsetCursor();
        if (dragging_ || !drawing_ || !picking_) return;
        const QPointF at = mapToScene(event->position().toPoint());
        const int node = drawing_->NodeAt(at, HoverReach);
        if (node < 0) {  // a click beside every node lets go of the first pick
            picked_ = -1;
            drawing_->Ring({});
        } else if (picked_ < 0 || picked_ == node) {
            picked_ = node;
            drawing_->Ring({node});
        } else {
            const int first = picked_;
            // Cleared before the signal, so a slot called directly sees no pick pending and the
            // next click begins a new pair.
            picked_ = -1;
            drawing_->Ring({first, node});
            emit TerminalsPicked(first, node);
        }
    });
    event->accept();
}

void DrawingExplorer::Hover(QPoint at) {
    QString words;
    if (drawing_) {
        const QPointF point = mapToScene(at);
        if (const int node = drawing_->NodeAt(point, HoverReach); node >= 0 && nodeWords_)
            words = nodeWords_(node);
        else if (const int line = drawing_->LineAt(point, HoverReach / 2); line >= 0 && lineWords_)
            words = lineWords_(line);
    }
    if (words == hovered_) return;
    hovered_ = words;
    if (words.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(mapToGlobal(at), words, this);
}

void DrawingExplorer::leaveEvent(QEvent* event) {
    // Otherwise coming back onto the same node would find equal words and show no tip.
    hovered_.clear();
    QGraphicsView::leaveEvent(event);
}

void DrawingExplorer::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    RunHandler([&] {
        if (fitted_) Fit();
    });
}
