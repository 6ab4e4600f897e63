#include "StringGridDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <limits>
#include <utility>

#include "Application.h"
#include "GridClipboard.h"
#include "StringGrid.h"

bool IsUndoKey(const QKeyEvent& key) {
    return key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Z);
}

bool IsRedoKey(const QKeyEvent& key) {
    return key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           key.keyCombination() ==
               QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

StringGridDelegate::StringGridDelegate(TStringGrid* grid)
    : QStyledItemDelegate(grid), grid_(grid) {}

void StringGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const bool highlighted =
        (option.state & QStyle::State_Selected) && index != grid_->currentIndex();
    const QPalette& palette = option.palette;
    painter->save();
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect,
                      palette.color(highlighted ? QPalette::Highlight : QPalette::Base));
    painter->setPen(palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(TStringGrid::TextIndent, TStringGrid::TextIndent, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QWidget* StringGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
    editedCell_ = index;
    // One editor serves every cell in turn: building a line edit per cell, with its style and
    // font, was most of the cost of a move.
    if (spare_ && spare_->parentWidget() == parent) return open_ = std::exchange(spare_, nullptr);
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setFont(grid_->font());
    editor->setTextMargins(0, 0, 0, 0);
    editor->setMaxLength(std::numeric_limits<int>::max());  // a cell takes a text of any length
    editor->setAccessibleName(QStringLiteral("Cell editor"));
    // Every change is the cell's text at once: a command run right after typing sees it.
    connect(editor, &QLineEdit::textEdited, editor, [this](const QString& text) {
        if (editedCell_.isValid()) grid_->EditCell(editedCell_, text);
    });
    return open_ = editor;
}

void StringGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return QStyledItemDelegate::destroyEditor(editor, index);
    if (spare_ && spare_ != line) spare_->deleteLater();
    spare_ = line;  // hidden by the view; kept for the next cell
    open_ = nullptr;
    editedCell_ = QPersistentModelIndex();
}

void StringGridDelegate::RefreshEditor() const {
    if (open_ && editedCell_.isValid()) setEditorData(open_, editedCell_);
}

void StringGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (line->text() != text) line->setText(text);  // keep the caret while the user types
}

void StringGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

void StringGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

bool StringGridDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Blocks of cells go through the grid; a single text is the editor's own. Whatever
        // fails (a block too large for memory) ends in the error box, not in Qt's event loop.
        bool took = false;
        if (key->matches(QKeySequence::Paste)) RunHandler([&] { took = PasteBlock(*grid_); });
        if (key->matches(QKeySequence::Copy)) RunHandler([&] { took = CopyBlock(*grid_); });
        if (took) return true;
        // The grid's own history, not the editor's: a paste or an open is taken back as typing
        // is, and typing was stored in the cell as it went.
        if (IsUndoKey(*key) || IsRedoKey(*key)) {
            RunHandler(
                [&] { IsUndoKey(*key) ? grid_->History().undo() : grid_->History().redo(); });
            return true;
        }
        if (grid_->EditorKey(editor, key)) return true;
    }
    if (editor && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason) {
        // Another program's window came to the front: the editor stays open with its text,
        // caret and selection, as any edit field does, instead of being closed and reopened
        // with everything selected.
        return false;
    }
    if (editor && event->type() == QEvent::ShortcutOverride) {
        // Tab, Enter and Esc belong to the grid, not to any shortcut of the window.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
