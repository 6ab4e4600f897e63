#include "GridHistory.h"

#include <QUndoStack>

CellsStep::CellsStep(StringGridModel& model, StringGridModel::Region before, const QString& text)
    : TradingStep(text), model_(model), kept_(std::move(before)) {}

void CellsStep::Trade() {
    StringGridModel::Region now =
        model_.TakeRegion(kept_.left, kept_.top, kept_.right, kept_.bottom);
    model_.PutRegion(kept_);
    kept_ = std::move(now);
}

bool CellsStep::SingleCell() const {
    return kept_.left == kept_.right && kept_.top == kept_.bottom;
}

int CellsStep::id() const {
    return SingleCell() ? 1 : -1;  // only a cell's typing merges
}

bool CellsStep::mergeWith(const QUndoCommand* other) {
    // The later typing in the same cell: this step keeps the text from before the first key.
    const auto* next = static_cast<const CellsStep*>(other);
    if (&next->model_ != &model_ || next->kept_.left != kept_.left || next->kept_.top != kept_.top)
        return false;
    setObsolete(model_.Cells(kept_.left, kept_.top) == kept_.cells.Text(kept_.left, kept_.top));
    return true;
}
