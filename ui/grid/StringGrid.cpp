#include "StringGrid.h"

#include <qdrawutil.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "GridHistory.h"
#include "StringGridDelegate.h"

FixedCellsHeader::FixedCellsHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
    setSectionResizeMode(QHeaderView::Fixed);
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setMinimumSectionSize(1);
}

void FixedCellsHeader::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    // Past the last cell the strip is the grid's background, not more header.
    const int end =
        count() > 0 ? sectionViewportPosition(count() - 1) + sectionSize(count() - 1) : 0;
    const QRect area = viewport()->rect();
    const QRect beyond = orientation() == Qt::Horizontal
                             ? QRect(QPoint(end, area.top()), area.bottomRight())
                             : QRect(QPoint(area.left(), end), area.bottomRight());
    if (beyond.isValid()) QPainter(viewport()).fillRect(beyond, palette().color(QPalette::Base));
}

void FixedCellsHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    painter->setClipRect(rect);
    qDrawShadePanel(painter, rect, palette(), false, 1, &palette().brush(QPalette::Button));
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(rect.adjusted(TStringGrid::TextIndent, TStringGrid::TextIndent, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      model()->headerData(logicalIndex, orientation()).toString());
    painter->restore();
}

TStringGrid::TStringGrid(QWidget* parent) : QTableView(parent), model_(new StringGridModel(this)) {
    setHorizontalHeader(new FixedCellsHeader(Qt::Horizontal, this));
    setVerticalHeader(new FixedCellsHeader(Qt::Vertical, this));
    setModel(model_);
    setItemDelegate(new StringGridDelegate(this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);  // the grid opens its editor itself
    setTabKeyNavigation(true);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setShowGrid(true);
    // Opaque: a repaint inside the grid does not repaint the picture and the form beneath it.
    setAutoFillBackground(true);
    setGridStyle(Qt::SolidLine);
    LayOutHeaders();
    SetCurrentCell(1, 1);
}

void TStringGrid::setDefaultColWidth(int width) {
    defaultColWidth_ = std::max(width, 1);
    LayOutHeaders();
}

void TStringGrid::setDefaultRowHeight(int height) {
    defaultRowHeight_ = std::max(height, 1);
    LayOutHeaders();
}

void TStringGrid::LayOutHeaders() {
    // Each cell is followed by its grid line; the fixed row and column are one cell thick.
    const int colPitch = defaultColWidth_ + GridLineWidth;
    const int rowPitch = defaultRowHeight_ + GridLineWidth;
    horizontalHeader()->setDefaultSectionSize(colPitch);
    verticalHeader()->setDefaultSectionSize(rowPitch);
    horizontalHeader()->setFixedHeight(FixedRows() ? rowPitch : 0);
    verticalHeader()->setFixedWidth(FixedCols() ? colPitch : 0);
    horizontalHeader()->setVisible(FixedRows() > 0);
    verticalHeader()->setVisible(FixedCols() > 0);
}

void TStringGrid::setRowCount(int count) {
    SetCount(count, true);
}
void TStringGrid::setColCount(int count) {
    SetCount(count, false);
}

void TStringGrid::SetCount(int count, bool rows) {
    if (count == (rows ? RowCount() : ColCount())) return;
    count = std::max(count, 1);
    int fixedRows = FixedRows(), fixedCols = FixedCols();
    int& fixed = rows ? fixedRows : fixedCols;
    const bool fixedChanged = count <= fixed;
    if (fixedChanged) fixed = count - 1;

    int col = Col(), row = Row();
    model_->SetShape(rows ? count : RowCount(), rows ? ColCount() : count, fixedRows, fixedCols);
    LayOutHeaders();
    ForgetAccessibleCells();

    if (fixedChanged) {
        // Back to the first data cell, scrolled to the start.
        col = fixedCols, row = fixedRows;
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    }
    SetCurrentCell(std::clamp(col, fixedCols, ColCount() - 1),
                   std::clamp(row, fixedRows, RowCount() - 1));
}

void TStringGrid::ForgetAccessibleCells() {
    // Qt's table accessibility caches one object per cell, keyed by position. It re-keys them on
    // row and column changes only while a screen reader is active, and even then loses cells
    // whose rows and columns both change, which then read "" for good. A size change starts
    // the cache afresh, whether or not a reader is listening now.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    if (!table || !table->tableInterface()) return;
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    table->tableInterface()->modelChange(&reset);
}

int TStringGrid::Col() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? model_->GridCol(current) : FixedCols();
}

int TStringGrid::Row() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? model_->GridRow(current) : FixedRows();
}

QRect TStringGrid::Selection() const {
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty()) return QRect(QPoint(Col(), Row()), QPoint(Col(), Row()));
    const QItemSelectionRange& range = selection.first();
    return QRect(
        QPoint(model_->GridCol(range.topLeft()), model_->GridRow(range.topLeft())),
        QPoint(model_->GridCol(range.bottomRight()), model_->GridRow(range.bottomRight())));
}

void TStringGrid::SetCurrentCell(int col, int row) {
    const QModelIndex target = model_->IndexOf(col, row);
    if (target.isValid()) MoveTo(target, false);
}

void TStringGrid::MoveTo(const QModelIndex& target, bool extend) {
    if (!extend || !anchor_.isValid()) anchor_ = target;
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(anchor_, target), QItemSelectionModel::ClearAndSelect);
    scrollTo(target);
}

int TStringGrid::VisibleRows() const {
    return std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize());
}

int TStringGrid::VisibleCols() const {
    return std::max(1, viewport()->width() / horizontalHeader()->defaultSectionSize());
}

bool TStringGrid::Navigate(Move move, bool extend) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return false;
    const int lastRow = model_->rowCount() - 1, lastCol = model_->columnCount() - 1;
    int row = current.row(), col = current.column();
    switch (move) {
        case Move::None: return false;
        case Move::Up: row -= 1; break;
        case Move::Down: row += 1; break;
        case Move::PageUp: row -= VisibleRows(); break;
        case Move::PageDown: row += VisibleRows(); break;
        case Move::Left: col -= 1; break;
        case Move::Right: col += 1; break;
        case Move::PageLeft: col -= VisibleCols(); break;
        case Move::PageRight: col += VisibleCols(); break;
        case Move::FirstCol: col = 0; break;
        case Move::LastCol: col = lastCol; break;
        case Move::FirstCell: row = 0, col = 0; break;
        case Move::LastCell: row = lastRow, col = lastCol; break;
    }
    MoveTo(model_->index(std::clamp(row, 0, lastRow), std::clamp(col, 0, lastCol)), extend);
    return true;
}

void TStringGrid::Tab(bool forward) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    // Reading order, wrapping from the last data cell to the first and back.
    const int cols = model_->columnCount(), cells = model_->rowCount() * cols;
    const int at = current.row() * cols + current.column();
    const int next = (at + (forward ? 1 : cells - 1)) % cells;
    MoveTo(model_->index(next / cols, next % cols), false);
}

TStringGrid::Move TStringGrid::MoveForKey(int key, bool ctrl) {
    switch (key) {
        case Qt::Key_Up: return Move::Up;
        case Qt::Key_Down: return Move::Down;
        case Qt::Key_PageUp: return Move::PageUp;
        case Qt::Key_PageDown: return Move::PageDown;
        case Qt::Key_Left: return ctrl ? Move::PageLeft : Move::Left;
        case Qt::Key_Right: return ctrl ? Move::PageRight : Move::Right;
        case Qt::Key_Home: return ctrl ? Move::FirstCell : Move::FirstCol;
        case Qt::Key_End: return ctrl ? Move::LastCell : Move::LastCol;
        default: return Move::None;
    }
}

bool TStringGrid::EditorKey(QLineEdit* editor, QKeyEvent* event) {
    const QString text = editor->text();
    const bool allSelected =
        editor->hasSelectedText() && editor->selectedText().size() == text.size();
    switch (event->key()) {
        case Qt::Key_Tab: Tab(true); return true;
        case Qt::Key_Backtab: Tab(false); return true;
        case Qt::Key_Escape: return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (allSelected)
                editor->deselect();
            else
                editor->selectAll();
            return true;
        default: break;
    }
    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // Ctrl+arrows page through the columns wherever the caret is. Otherwise Left, Right, Home
    // and End leave the cell only from the matching edge of its text, with nothing or
    // everything selected; elsewhere they move the caret as in any edit field.
    if (!ctrl && (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home ||
                  key == Qt::Key_End)) {
        const bool wholeOrNothing = !editor->hasSelectedText() || allSelected;
        const bool towardsStart = key == Qt::Key_Left || key == Qt::Key_Home;
        const int edge = towardsStart ? 0 : static_cast<int>(text.size());
        if (!wholeOrNothing || editor->cursorPosition() != edge) return false;
    }
    return Navigate(MoveForKey(key, ctrl), shift);
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    // Without an editor (e.g. the grid just got the focus) the keys move as they would from one.
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter ||
        Navigate(MoveForKey(key, event->modifiers() & Qt::ControlModifier),
                 event->modifiers() & Qt::ShiftModifier)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool TStringGrid::focusNextPrevChild(bool next) {
    // Once inside, Tab stays in the grid.
    if (HasFocusWithin() && currentIndex().isValid()) {
        Tab(next);
        return true;
    }
    return QTableView::focusNextPrevChild(next);
}

bool TStringGrid::HasFocusWithin() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

void TStringGrid::OpenEditor() {
    const QModelIndex current = currentIndex();
    if (current.isValid() && state() != QAbstractItemView::EditingState)
        edit(current, AllEditTriggers, nullptr);
}

void TStringGrid::focusInEvent(QFocusEvent* event) {
    // Moving to another cell hands the focus from the old editor to the grid and on to the new
    // one; the view would repaint all of itself on each step. The cells that changed repaint
    // themselves.
    if (switchingCells_) return;
    QTableView::focusInEvent(event);
    OpenEditor();
}

void TStringGrid::focusOutEvent(QFocusEvent* event) {
    if (switchingCells_) return;
    QTableView::focusOutEvent(event);
}

void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    const bool focused = HasFocusWithin();
    switchingCells_ = focused;
    QTableView::currentChanged(current, previous);
    if (focused) OpenEditor();
    switchingCells_ = false;
}

void TStringGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex target = indexAt(event->position().toPoint());
    if (!target.isValid()) return;
    setFocus(Qt::MouseFocusReason);
    MoveTo(target, false);
    OpenEditor();
    event->accept();
}

void TStringGrid::mouseMoveEvent(QMouseEvent* event) {
    event->accept();  // a drag selects nothing
}

void TStringGrid::EditCell(const QModelIndex& index, const QString& text) {
    const int col = model_->GridCol(index), row = model_->GridRow(index);
    RecordCells(history_, *model_, col, row, col, row, QStringLiteral("Ввод"),
                [&] { model_->setData(index, text, Qt::EditRole); });
}

void TStringGrid::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                              const QList<int>& roles) {
    QTableView::dataChanged(topLeft, bottomRight, roles);
    // The view refreshes an open editor only when its one cell changes alone; a block that
    // covers it (a paste, an undo) must show in it too.
    const QModelIndex current = currentIndex();
    if (topLeft != bottomRight && current.isValid() && current.row() >= topLeft.row() &&
        current.row() <= bottomRight.row() && current.column() >= topLeft.column() &&
        current.column() <= bottomRight.column())
        static_cast<StringGridDelegate*>(itemDelegate())->RefreshEditor();
}
