#include "ResultCues.h"

#include <QLineEdit>
#include <QStringList>

#include "Cue.h"
#include "Cuts.h"
#include "NumberText.h"
#include "StringGrid.h"

ResultCues::ResultCues(QLineEdit& order, QLineEdit& probability, TStringGrid& grid,
                       QLineEdit& constant, QLineEdit& length, QLineEdit& estimate)
    : QObject(&grid),
      probability_(probability),
      constant_(constant),
      length_(length),
      estimate_(estimate),
      exact_(new ExactCue(estimate, this)) {
    connect(exact_, &ExactCue::Found, this, &ResultCues::Changed);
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

void ResultCues::SetNetwork(std::shared_ptr<const NetworkDual> network) {
    network_ = std::move(network);
}

void ResultCues::InputChanged() {
    network_.reset();  // the matrix may no longer be that network's dual
    if (!computed_) return;
    stale_ = true;
    emit Changed();
    for (QLineEdit* field : {&constant_, &length_, &estimate_})
        SetCue(*field, Cue::Stale,
               QStringLiteral("данные изменились после вычисления; нажмите «Вычислить»"));
}

void ResultCues::Computed(ComputeOutcome outcome) {
    computed_ = true;
    stale_ = false;
    last_ = std::move(outcome);
    ++computes_;
    const ComputeOutcome& out = *last_;
    exact_->Start(out);
    SetCue(estimate_, Cue::Details,
           QStringLiteral("подробности: F2, двойной щелчок или контекстное меню"), false);
    for (QLineEdit* field : {&constant_, &length_, &estimate_}) {
        ClearCue(*field, Cue::Stale);
        if (out.constantsFound) {
            ClearCue(*field, Cue::NotFromMatrix);
        } else {
            SetCue(*field, Cue::NotFromMatrix,
                   QStringLiteral("в этой матрице нет цикла длины от 2 до 5, и С и D остались "
                                  "от прежнего вычисления (или введены вручную); обычно причина "
                                  "в забытой внешней грани"));
        }
    }
    for (QLineEdit* field : {&constant_, &length_}) {
        if (!out.notADual) {
            ClearCue(*field, Cue::NotADual);
            continue;
        }
        const NonDualCell& cell = *out.notADual;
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
    emit Changed();
}

void ResultCues::Opened(bool computeEnabled) {
    if (computeEnabled) return;
    SetCue(probability_, Cue::NeedsProbability,
           QStringLiteral("введите вероятность отказа связи p и нажмите «ОК», чтобы можно было "
                          "вычислить"));
    probability_.setFocus(Qt::OtherFocusReason);
}

namespace {

QString Figure(long double value) {
    QString text = QString::number(static_cast<double>(value), 'g', 4);
    return text.replace(u'.', QChar::fromLatin1(DecimalSeparator()));
}

QString LinkText(const NamedLink& link) {
    QString text = QString::fromStdString(link.u) + u'–' + QString::fromStdString(link.v);
    if (link.line > 0) text += QStringLiteral(" (строка %1)").arg(link.line);
    return text;
}

}  // namespace

std::shared_ptr<const NetworkDual> ResultCues::NetworkOfLast() const {
    if (!last_ || !last_->dual || !network_ || !network_->dual ||
        network_->dual->Order() != last_->dual->Order())
        return nullptr;
    return network_;
}

QString ResultCues::Details() const {
    if (!last_) return QStringLiteral("Нажмите «Вычислить»: здесь появятся результаты.");
    const ComputeOutcome& out = *last_;
    QStringList lines;
    if (stale_)
        lines << QStringLiteral(
                     "Результаты устарели: данные изменились после вычисления; "
                     "нажмите «Вычислить».")
              << QString();
    if (out.estimate)
        lines << QStringLiteral(
                     "Р = C·p^D = %1 — первое приближение вероятности того, что сеть "
                     "распадётся при p = %2.")
                     .arg(Figure(*out.estimate), Figure(out.p));
    const QString exact = exact_->LastText();
    lines << (exact.isEmpty() ? QStringLiteral("U(p), точное значение, ищется или не найдено.")
                              : exact.left(1).toUpper() + exact.mid(1) + u'.');
    lines << QStringLiteral(
        "P2 — приближение со следующим членом разложения; U(p) — точная "
        "вероятность несвязности.");
    if (!out.dual || !out.constantsFound) {
        lines << QString() << QStringLiteral("Разрезы: для этой таблицы их не найти.");
        return lines.join(u'\n');
    }
    const bool named = NetworkOfLast() != nullptr;
    const LinkFindings found = named ? NetworkLinks(*network_, out.D, 20, 10, out.p, false)
                                     : DualLinks(*out.dual, out.D, 20, 10, out.p, false);
    if (!found.note.empty()) {
        lines << QString()
              << QStringLiteral("Разрезы не перечислены: в таблице слишком много связей.");
        return lines.join(u'\n');
    }
    lines << QString()
          << QStringLiteral("Минимальные разрезы, по %1 связи (всего %2)%3:")
                 .arg(out.D)
                 .arg(Figure(out.C))
                 .arg(named ? QString() : QStringLiteral(", связи как пары граней"));
    for (const auto& cut : found.cuts) {
        QStringList links;
        for (const NamedLink& link : cut) links << LinkText(link);
        lines << QStringLiteral("  ") + links.join(QStringLiteral(", "));
    }
    lines << QString()
          << QStringLiteral(
                 "Связи, важнее всего (сколько минимальных разрезов их "
                 "содержат, доля разрезов — первое приближение):");
    for (const RankedLink& ranked : found.ranked)
        lines << QStringLiteral("  %1: %2, %3 %")
                     .arg(LinkText(ranked.link))
                     .arg(ranked.cuts)
                     .arg(Figure(ranked.share * 100));
    return lines.join(u'\n');
}
