/*
 * Lays a label over the grid's viewport, shown while it has text and refitted through an event
 * filter on that viewport.
 */
#include "GridNote.h"

#include <QEvent>

#include "StringGrid.h"

GridNote::GridNote(TStringGrid& grid) : QLabel(grid.viewport()), grid_(grid) {
    setObjectName(QStringLiteral("GridNote"));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setMargin(8);
    QFont small = font();
    small.setPointSize(11);
    small.setBold(false);
    setFont(small);
    hide();
    // A child widget does not resize with its parent, so the viewport's resizes are watched.
    grid.viewport()->installEventFilter(this);
}

void GridNote::Say(const QString& text) {
    setText(text);
    setAccessibleName(text);
    setVisible(!text.isEmpty());
    Place();
}

void GridNote::Place() {
    // Beside the header cell, across what is left of the view.
    const int left = grid_.DefaultColWidth() + 1, top = grid_.DefaultRowHeight() + 1;
    const QRect room = grid_.viewport()->rect();
    // With 25-pixel cells the note starts at 26; a viewport 20 wide gives -6, held at 0.
    setGeometry(left, top, std::max(0, room.width() - left), std::max(0, room.height() - top));
}

bool GridNote::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) Place();
    // The base gives false, so the viewport still handles its own event.
    return QLabel::eventFilter(watched, event);
}
