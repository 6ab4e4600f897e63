#pragma once

#include <QString>
#include <QUndoCommand>
#include <utility>

#include "StringGridModel.h"

// Undo steps of the grid's texts: the texts of a rectangle as they were before a change. Undo and
// redo each trade what the rectangle holds for what the step keeps, so a step costs one copy of
// the rectangle, not two: a paste over an empty block keeps next to nothing. Typing in one cell is
// one step however many keys it takes, and none at all when the text ends as it began.
//
//   "1" typed over "" in (2, 1), then "2"  -> one step: undo gives "", redo "12"
//   a 2 x 2 paste at (1, 1)                 -> one step for the four cells
// A step that keeps one state and trades it for the one on show at each undo and redo; pushed
// once its change is made, so its first redo does nothing.
class TradingStep : public QUndoCommand {
  public:
    using QUndoCommand::QUndoCommand;
    void undo() override { Trade(); }
    void redo() override {
        if (!std::exchange(done_, false)) Trade();
    }

  protected:
    virtual void Trade() = 0;

  private:
    bool done_ = true;
};

class CellsStep : public TradingStep {
  public:
    CellsStep(StringGridModel& model, StringGridModel::Region before, const QString& text);
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

  private:
    bool SingleCell() const;
    void Trade() override;  // the rectangle's texts for the kept ones

    StringGridModel& model_;
    StringGridModel::Region kept_;  // before the change while done, after it while undone
};

// Makes `change` to the rectangle (grid coordinates, corners included) and pushes it onto `stack`
// as one step named `text`.
template <class Change>
void RecordCells(QUndoStack& stack, StringGridModel& model, int left, int top, int right,
                 int bottom, const QString& text, Change&& change) {
    auto before = model.TakeRegion(left, top, right, bottom);
    std::forward<Change>(change)();
    stack.push(new CellsStep(model, std::move(before), text));
}
