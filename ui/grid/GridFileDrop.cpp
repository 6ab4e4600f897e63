/*
 * An event filter on the view's viewport puts drags and the final drop to the same test, an empty
 * path meaning refusal, so a drop is announced only for data that a drag would be accepted with.
 */
#include "GridFileDrop.h"

#include <QAbstractItemView>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

// The one local file a drag carries, or nothing.
QString DroppedFile(const QMimeData* data) {
    // Two files at once give two URLs and so an empty path, as does a single web link below.
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

// The grid as QObject parent deletes this filter along with itself.
GridFileDrop::GridFileDrop(QAbstractItemView* grid) : QObject(grid) {
    // Drops reach an item view through its viewport.
    grid->setAcceptDrops(true);
    grid->viewport()->setAcceptDrops(true);
    grid->viewport()->installEventFilter(this);
}

bool GridFileDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (DroppedFile(drag->mimeData()).isEmpty()) {
                drag->ignore();
            } else {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
            }
            // True ends the event here; otherwise the view's own drag handling would run and could
            // change the answer.
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = DroppedFile(drop->mimeData());
            if (path.isEmpty()) return true;
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            emit FileDropped(path);
            return true;
        }
        default: return QObject::eventFilter(watched, event);
    }
}
