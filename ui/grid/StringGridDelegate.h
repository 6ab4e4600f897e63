#pragma once

#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

class QKeyEvent;
class TStringGrid;

// The keys of the grid's history: Ctrl+Z takes back, Ctrl+Y and Ctrl+Shift+Z do again.
bool IsUndoKey(const QKeyEvent& key);
bool IsRedoKey(const QKeyEvent& key);

// Draws the data cells as the grid wants them (text at +2,+2, cut at the edge, never elided)
// and runs the in-place editor: every keystroke is stored in the cell at once, and the keys
// that move between cells go to the grid.
class StringGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    explicit StringGridDelegate(TStringGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // Shows the edited cell's text in the open editor again, after a change made around it.
    void RefreshEditor() const;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    TStringGrid* grid_;
    mutable QPointer<QLineEdit> spare_;         // the editor between two cells
    mutable QPointer<QLineEdit> open_;          // the editor on the current cell
    mutable QPersistentModelIndex editedCell_;  // where the editor's text goes
};
