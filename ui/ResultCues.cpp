#include "ResultCues.h"

#include <QLineEdit>

#include "Cue.h"
#include "StringGrid.h"

ResultCues::ResultCues(QLineEdit& order, QLineEdit& probability, TStringGrid& grid,
                       QLineEdit& constant, QLineEdit& length, QLineEdit& estimate)
    : QObject(&grid),
      probability_(probability),
      constant_(constant),
      length_(length),
      estimate_(estimate),
      exact_(new ExactCue(estimate, this)) {
    connect(&order, &QLineEdit::textChanged, this, &ResultCues::InputChanged);
    connect(&probability, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.isEmpty()) ClearCue(probability_, Cue::NeedsProbability);
        InputChanged();
    });
    const StringGridModel* model = grid.gridModel();
    connect(model, &QAbstractItemModel::dataChanged, this, &ResultCues::InputChanged);
    connect(model, &QAbstractItemModel::headerDataChanged, this, &ResultCues::InputChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &ResultCues::InputChanged);
}

void ResultCues::InputChanged() {
    if (!computed_) return;
    for (QLineEdit* field : {&constant_, &length_, &estimate_})
        SetCue(*field, Cue::Stale,
               QStringLiteral("данные изменились после вычисления; нажмите «Вычислить»"));
}

void ResultCues::Computed(const ComputeOutcome& outcome) {
    computed_ = true;
    exact_->Start(outcome);
    for (QLineEdit* field : {&constant_, &length_, &estimate_}) {
        ClearCue(*field, Cue::Stale);
        if (outcome.constantsFound) {
            ClearCue(*field, Cue::NotFromMatrix);
        } else {
            SetCue(*field, Cue::NotFromMatrix,
                   QStringLiteral("в этой матрице нет цикла длины от 2 до 5, и С и D остались "
                                  "от прежнего вычисления (или введены вручную); обычно причина "
                                  "в забытой внешней грани"));
        }
    }
    for (QLineEdit* field : {&constant_, &length_}) {
        if (!outcome.notADual) {
            ClearCue(*field, Cue::NotADual);
            continue;
        }
        const NonDualCell& cell = *outcome.notADual;
        QString text = QStringLiteral(
                           "таблица не может быть двойственным графом сети: в строке "
                           "%1, столбце %2 стоит %3")
                           .arg(cell.row)
                           .arg(cell.col)
                           .arg(cell.value);
        if (cell.row == cell.col) {
            text += QStringLiteral(", а грань не соседствует сама с собой");
        } else {
            text += QStringLiteral(", а в строке %1, столбце %2 — %3")
                        .arg(cell.col)
                        .arg(cell.row)
                        .arg(cell.mirror);
            if (cell.value < 0 || cell.mirror < 0)
                text += QStringLiteral("; число связей не бывает отрицательным");
        }
        SetCue(*field, Cue::NotADual, text);
    }
}

void ResultCues::Opened(bool computeEnabled) {
    if (computeEnabled) return;
    SetCue(probability_, Cue::NeedsProbability,
           QStringLiteral("введите вероятность отказа связи p и нажмите «ОК», чтобы можно было "
                          "вычислить"));
    probability_.setFocus(Qt::OtherFocusReason);
}
