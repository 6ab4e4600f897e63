#include "GridHistory.h"

#include <QUndoStack>

CellsStep::CellsStep(StringGridModel& model, StringGridModel::Region before,
                     StringGridModel::Region after, const QString& text)
    : QUndoCommand(text), model_(model), before_(std::move(before)), after_(std::move(after)) {}

void CellsStep::undo() {
    model_.PutRegion(before_);
}

void CellsStep::redo() {
    if (std::exchange(done_, false)) return;
    model_.PutRegion(after_);
}

bool CellsStep::SingleCell() const {
    return before_.left == before_.right && before_.top == before_.bottom;
}

int CellsStep::id() const {
    return SingleCell() ? 1 : -1;  // only a cell's typing merges
}

bool CellsStep::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const CellsStep*>(other);
    if (&next->model_ != &model_ || next->before_.left != before_.left ||
        next->before_.top != before_.top)
        return false;
    after_ = next->after_;
    setObsolete(after_.texts == before_.texts);
    return true;
}
