/*
 * Words the outcome of a compute as cues on the window's fields and as the text of the details
 * window. Computed stores the outcome, numbers it and hands its subject to the background job
 * through StartAnalysis; the job's answers come back through Found, which drops those with an old
 * number and files the rest as cuts, details or the wording of U. An opened network has to be
 * given to SetNetwork before the compute that is to speak of it, since the outcome's cells are
 * compared with that network's dual. Edits only mark the results stale, while new terminals or a
 * new disaster radius run the analysis again on the stored outcome.
 */
#include "ResultCues.h"

#include <QLineEdit>
#include <QStringList>
#include <algorithm>

#include "Application.h"
#include "Cue.h"
#include "Cuts.h"
#include "DisconnectionEstimate.h"
#include "Exception.h"
#include "FigureText.h"
#include "GridNote.h"
#include "ImportanceQuestion.h"
#include "Limits.h"
#include "NetworkFile.h"
#include "NumberText.h"
#include "OwnProbability.h"
#include "Questions.h"
#include "StringGrid.h"
#include "UCue.h"
#include "Words.h"

// The grid is the QObject parent, so this object is deleted with it. The fields are held by
// reference and have to live at least as long.
ResultCues::ResultCues(QLineEdit& order, QLineEdit& probability, TStringGrid& grid,
                       QLineEdit& constant, QLineEdit& length, QLineEdit& estimate)
    : QObject(&grid),
      grid_(grid),
      probability_(probability),
      constant_(constant),
      length_(length),
      estimate_(estimate),
      job_(new AnalysisJob(this)),
      note_(new GridNote(grid)) {
    connect(job_, &AnalysisJob::Found, this, &ResultCues::Found);
    // Progress of an earlier compute may still be on its way when a new one has started; the
    // number keeps it from overwriting the new cue. It shares the Exact slot with the final
    // answer, which therefore replaces it.
    connect(job_, &AnalysisJob::Sampling, this,
            [this](int compute, const SampleProgress& now, const std::optional<NoExactU>& why) {
                if (compute == computes_)
                    SetCue(estimate_, Cue::Exact, SamplingText(now, why, separator_), false);
            });
    connect(&order, &QLineEdit::textChanged, this, &ResultCues::InputChanged);
    // Typing over "своя" changes which p the network's links take, so the cue about their own p is
    // worked out at each edit, before the results are marked stale. The request for a probability
    // goes as soon as the field holds any text.
    connect(&probability, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.isEmpty()) ClearCue(probability_, Cue::NeedsProbability);
        OwnProbabilityCue();
        InputChanged();
    });
    const StringGridModel* model = grid.gridModel();
    // A cell changed: a typed table now, no longer the opened network's dual.
    auto cellsChanged = [this] {
        // Any signal from the model takes back what SetNetwork said about the grid, including the
        // signals of an open filling the cells. SetNetwork therefore has to run after the cells
        // are in place, or its cue and note are lost at once.
        ClearCue(grid_, Cue::LeftOut);
        note_->Say({});
        InputChanged();
    };
    connect(model, &QAbstractItemModel::dataChanged, this, cellsChanged);
    connect(model, &QAbstractItemModel::headerDataChanged, this, cellsChanged);
    connect(model, &QAbstractItemModel::modelReset, this, cellsChanged);
}

// A null pointer keeps the network held before. That does not make a new table pass for its dual,
// because NetworkCutsOf and StartAnalysis compare the cells first.
void ResultCues::SetNetwork(std::shared_ptr<const NetworkDual> network) {
    if (!network) return;
    network_ = std::move(network);
    // The flags are indexed by the nodes of the previous network and mean nothing for this one.
    terminals_.clear();
    OwnProbabilityCue();
    // What the grid leaves out of the network, until a cell changes.
    if (network_->kind == NetworkDual::Kind::NotPlanar) {
        const QString why = QStringLiteral(
                                "сеть не планарна (пересекаются связи %1), и у неё нет "
                                "двойственного графа: таблица пуста. «Вычислить» даёт ответ "
                                "самой сети, найденный по её связям")
                                .arg(CrossingsText(*network_));
        // The last argument is false because this is information, not a warning: the compute still
        // answers for the network.
        SetCue(grid_, Cue::LeftOut, why, false);
        // Said in the empty grid's place too, not only in a tool tip.
        note_->Say(why.left(1).toUpper() + why.mid(1) + u'.');
    } else if (!network_->bridges.empty())
        SetCue(grid_, Cue::LeftOut,
               QStringLiteral("в таблице — двойственный граф сети без петель её мостов, которых "
                              "матрица не содержит; мостов %1%2. «Вычислить» даёт ответ самой "
                              "сети: D = 1, С = %1")
                   .arg(network_->bridges.size())
                   .arg(BridgesText(*network_)),
               false);
}

// Builds one cue from two independent parts. The links' part holds only while the field shows the
// text for own probabilities; the nodes' part holds whatever p is typed, since a typed p replaces
// the links' values and not the nodes'. With neither part the cue is cleared.
void ResultCues::OwnProbabilityCue() {
    QString text;
    if (network_ && !network_->network.linkP.empty() && ShowsOwnProbability(probability_))
        text = QStringLiteral(
                   "у каждой связи сети своя вероятность отказа, из её файла, и "
                   "«Вычислить» берёт их; введите здесь p, чтобы задать всем связям "
                   "одну") +
               (LooksLikeAvailabilities(network_->network.linkP)
                    ? QStringLiteral(". Все они больше 0,5: похоже, в файле готовность "
                                     "(вероятность, что связь работает), а нужна вероятность "
                                     "отказа, 1 − готовность")
                    : QString());
    // The separator is added only after a links' part, so a network where just the nodes have
    // their own p starts directly with this sentence.
    if (network_ && !network_->network.nodeP.empty())
        text += (text.isEmpty() ? QString() : QStringLiteral(". ")) +
                QStringLiteral(
                    "Узлы сети тоже отказывают, каждый со своей вероятностью из её "
                    "файла (атрибут p узлов); отказавший узел выводит из строя свои "
                    "связи, и «Вычислить» учитывает это");
    if (text.isEmpty())
        ClearCue(probability_, Cue::OwnProbability);
    else
        SetCue(probability_, Cue::OwnProbability, text, false);
}

// Decides whether the opened network, rather than the table, gives D and C. No value means the
// table's own cycles are to be counted; a value holds either the finished constants or a pending
// answer that the background job completes.
std::optional<NetworkAnswer> ResultCues::NetworkCutsOf(const DualTable& table) const {
    if (!network_) return std::nullopt;
    // A network with crossings has no dual to compare, so it is recognised by the empty grid that
    // its open leaves: order 0.
    const bool crossings = network_->kind == NetworkDual::Kind::NotPlanar && table.Order() == 0;
    // One edited cell is enough to make the table a matrix in its own right; restoring the cell
    // makes it the network's dual again.
    if (!crossings && !(network_->dual && SameCells(*network_->dual, table))) return std::nullopt;
    const bool ownP = !network_->network.linkP.empty() && ShowsOwnProbability(probability_);
    const bool nodesFail = !network_->network.nodeP.empty();
    if (!crossings && !ownP && !nodesFail) {
        if (network_->bridges.empty()) return std::nullopt;  // the table gives it all
        // Each bridge cuts the network on its own, so the smallest cut has one link and there are
        // as many as there are bridges. The pair is C, then D: three bridges give {3, 1}, hence P
        // = 3·p.
        return NetworkAnswer{{static_cast<double>(network_->bridges.size()), 1}};
    }
    // The network's own links (and nodes, where they fail too) give D and C: by flows or a
    // sweep, which may take longer than the window's thread may spend, so the background job
    // finds them.
    NetworkAnswer answer{.cuts = {}, .pending = true, .ownP = ownP, .p = 0};
    // One figure has to stand for all the links' values, and the largest is taken: 0.01, 0.2 and
    // 0.05 give 0.2. The list cannot be empty here, as ownP requires it to hold something.
    if (ownP)
        answer.p =
            *std::max_element(network_->network.linkP.begin(), network_->network.linkP.end());
    return answer;
}

// The flag is kept for the analyses still to come, and one already begun is asked for its details
// now. Hiding the window only changes the flag; it does not stop a running job.
void ResultCues::SetDetailsShown(bool shown) {
    detailsShown_ = shown;
    if (shown && last_) job_->WantDetails();
}

// Before the first compute there is nothing to go stale. Afterwards the stored outcome and the
// compute's number stay as they are, so a job still running goes on delivering its results to a
// text marked as stale.
void ResultCues::InputChanged() {
    if (!computed_) return;
    stale_ = true;
    emit Changed();
    for (QLineEdit* field : {&constant_, &length_, &estimate_})
        SetCue(*field, Cue::Stale,
               QStringLiteral("данные изменились после вычисления; нажмите «Вычислить»"));
}

// The outcome has to be stored and the number raised before StartAnalysis, which gives that number
// to the job and reads the network state. Each cue below is either set or cleared, so that nothing
// from the previous compute lingers on a field.
void ResultCues::Computed(ComputeOutcome outcome) {
    computed_ = true;
    stale_ = false;
    last_ = std::move(outcome);
    ++computes_;
    const ComputeOutcome& out = *last_;
    StartAnalysis(out);
    SetCue(estimate_, Cue::Details,
           QStringLiteral("подробности: F2, двойной щелчок или контекстное меню"), false);
    for (QLineEdit* field : {&constant_, &length_, &estimate_}) {
        ClearCue(*field, Cue::Stale);
        if (out.pending)
            SetCue(*field, Cue::Coming,
                   out.ofNetwork ? QStringLiteral("минимальные сечения сети ищутся по её связям…")
                                 : QStringLiteral("циклы этой матрицы считаются…"),
                   false);
        else
            ClearCue(*field, Cue::Coming);
        if (out.constantsFound) {
            ClearCue(*field, Cue::NotFromMatrix);
        } else {
            // The fields still show figures here, but they are not this matrix's, which the cue
            // has to say.
            SetCue(*field, Cue::NotFromMatrix,
                   QStringLiteral("в этой матрице нет цикла длины от 2 до 5, и С и D остались "
                                  "от прежнего вычисления (или введены вручную); обычно причина "
                                  "в забытой внешней грани"));
        }
    }
    for (QLineEdit* field : {&constant_, &length_, &estimate_}) {
        if (!out.notADual) {
            ClearCue(*field, Cue::NotADual);
            continue;
        }
        // The cell is shown with its mirror, because a dual's table is symmetric: with 3 in row 1,
        // column 2 and 2 in row 2, column 1 the text names both places and both values. A diagonal
        // cell is its own mirror and gets its own wording.
        const NonDualCell& cell = *out.notADual;
        // The estimate comes from the same table as the constants.
        QString text =
            (field == &estimate_ ? QStringLiteral("оценка вычислена по таблице, которая ")
                                 : QStringLiteral("таблица "));
        text += QStringLiteral(
                    "не может быть двойственным графом сети: в строке "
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
            // Two equal negative cells are symmetric, so the pair of values alone would not
            // explain the fault.
            if (cell.value < 0 || cell.mirror < 0)
                text += QStringLiteral("; число связей не бывает отрицательным");
        }
        SetCue(*field, Cue::NotADual, text);
    }
    emit Changed();
}

// Forgets the previous findings and starts the job anew for this outcome. The decimal separator is
// read once here and used for everything worded from this analysis, so its figures agree even if
// the regional settings change while the job runs.
void ResultCues::StartAnalysis(const ComputeOutcome& out) {
    uText_.clear();
    details_.reset();
    separator_ = DecimalSeparator();
    ClearCue(estimate_, Cue::Exact);
    // True when the subject is the network itself, with its named links and nodes, and false when
    // links can only be given as pairs of faces. An outcome marked ofNetwork relies on network_
    // being set, since it is dereferenced below without another check.
    named_ = out.ofNetwork ||
             (out.dual && network_ && network_->dual && SameCells(*network_->dual, *out.dual));
    // A p that is no probability has no U; a network's own D and C are still to find.
    const bool probability = out.p > 0 && out.p <= 1;
    // With p = 0 and known constants there is nothing left to find, so the old job is stopped.
    // With p = 0 and pending constants the job still runs, for the cuts alone.
    if ((!out.dual && !out.ofNetwork) || (!probability && !out.pending)) {
        job_->Stop();
        return;
    }
    // The table is copied into shared ownership, so the job does not depend on last_, which the
    // next compute replaces.
    Subject subject = named_ ? Subject::OfNetwork(network_)
                             : Subject::OfTable(std::make_shared<const DualTable>(*out.dual));
    if (!ShowsOwnProbability(probability_)) subject.linkP.clear();  // one p typed for every link
    if (named_ && !network_->network.nodeP.empty())
        subject.SetNodeP({network_->network.nodeP.begin(), network_->network.nodeP.end()});
    // Constants the compute already has are passed on to spare finding them again. They are
    // withheld when links have their own p, and while they are pending and so not yet real.
    if (out.constantsFound && !out.pending && subject.inPiecesLinks < 0 && subject.linkP.empty())
        subject.known = Subject::Cuts{out.D, out.C};
    // Pending cuts at p = 0.1 are asked for first, with U after them; at p = 0 they are asked for
    // alone. Terminals, source node and disaster radius refer to a network's nodes, so a plain
    // table gets an empty list, -1 and 0.
    job_->Start(computes_, std::move(subject), out.p, detailsShown_,
                named_ && !Between().isEmpty() ? terminals_ : std::vector<char>{},
                !out.pending  ? AnalysisJob::Cuts::Known
                : probability ? AnalysisJob::Cuts::First
                              : AnalysisJob::Cuts::Alone,
                named_ ? SourceNode() : -1, named_ ? disasterKm_ : 0);
}

// One analysis may report several times, a stage each. Details are only stored, and the listeners
// of Changed fetch them through Details and DetailsCuts; the wording of U is kept as well as
// shown, because Details repeats it.
void ResultCues::Found(const AnalysisJob::Result& result) {
    if (result.compute != computes_ || !last_) return;
    if (result.stage == AnalysisJob::Stage::Cuts) {
        FoundCuts(result);
    } else if (result.stage == AnalysisJob::Stage::Details) {
        details_ = result;
    } else {
        const UCueWords words = UCueText(result, *last_, separator_);
        uText_ = words.text;
        if (words.text.isEmpty())
            ClearCue(estimate_, Cue::Exact);
        else
            SetCue(estimate_, Cue::Exact, words.text, words.warns);
    }
    emit Changed();
}

namespace {

// Why the background job gave no D and C: the analysis words its reasons for the tool, the
// window says its own, of a matrix's cycles or of a network's cuts.
QString WhyNoCuts(bool ofNetwork, const Findings* found, const std::string& fault) {
    // A null found means the job failed with a fault text; otherwise the findings carry their own
    // reason. A refused count is told apart from a matrix without cycles, because the user can
    // mend only the second.
    if (!ofNetwork) {
        if (!found)
            return QStringLiteral("циклы этой матрицы не сосчитаны (%1)")
                .arg(QString::fromStdString(fault));
        if (found->cutsRefused)
            return QStringLiteral(
                       "подсчёт циклов для этой матрицы превысил предел в %1 шагов "
                       "(около секунды); С, D и Р не найдены")
                .arg(MaxCycleSteps);
        return QStringLiteral(
            "в этой матрице нет цикла длины от 2 до 5, и С и D не найдены; "
            "обычно причина в забытой внешней грани");
    }
    // The shift turns the budget from bytes into MiB: 512 << 20 would read 512.
    if (found && found->cutsRefused)
        return QStringLiteral(
                   "минимальные сечения сети не найдены: перебор её связей не "
                   "уместился в секунду и %1 МиБ окна, а по потокам их больше %2; её "
                   "считает planar-reliability-cli")
            .arg(WindowSweepBudget >> 20)
            .arg(MaxListedTerminalCuts);
    return QStringLiteral("минимальные сечения сети не найдены (%1)")
        .arg(QString::fromStdString(found ? found->noCut : fault));
}

}  // namespace

// Completes the stored outcome in place, so that Details and any later Reanalyse see the constants
// as known and do not search for them again. Found has already checked that last_ holds an
// outcome.
void ResultCues::FoundCuts(const AnalysisJob::Result& result) {
    ComputeOutcome& out = *last_;
    out.pending = false;
    for (QLineEdit* field : {&constant_, &length_, &estimate_}) ClearCue(*field, Cue::Coming);
    const Findings* found = result.found ? &*result.found : nullptr;
    if (found && found->cutsFound) {
        out.D = found->D, out.C = found->C;
        // Here C comes first and D second, the reverse of the line above.
        WriteConstants(constant_, length_, {found->C, found->D}, separator_);
        // With a "p=" that was no number (its box said so), P has no p to be of; at a p of 0 or
        // less, it is the compute's C·p^D, and its faults the compute's (p = 0 divides by zero).
        if (out.unreadP) return;
        RunHandler([&] {
            // The job gives no estimates where p is no probability, and the formula stands in: C =
            // 3, D = 2 and p = 0.1 give 0.03. If it throws, the estimate is neither written to the
            // field nor stored.
            const double estimate = found->estimates.empty()
                                        ? DisconnectionEstimate(found->C, found->D, out.p)
                                        : static_cast<double>(found->estimates.front().P);
            out.estimate = WriteEstimate(estimate_, estimate, out.ownP, separator_);
        });
        return;
    }
    // Details and DetailsCuts read this flag and then offer no cuts.
    out.constantsFound = false;
    const QString why = WhyNoCuts(out.ofNetwork, found, result.fault);
    // The reason takes the slot of the "being searched" cue, so the next compute replaces or
    // clears it without a slot of its own.
    for (QLineEdit* field : {&constant_, &length_, &estimate_}) SetCue(*field, Cue::Coming, why);
}

// Takes one flag per node, in the order of the network's names. A list of another length counts as
// no choice in Between and SourceNode.
void ResultCues::SetTerminals(std::vector<char> terminals) {
    terminals_ = std::move(terminals);
    Reanalyse();
}

void ResultCues::SetDisasterRadius(double km) {
    // An unchanged radius must not throw away findings and start the whole search again.
    if (km == disasterKm_) return;
    disasterKm_ = km;
    Reanalyse();
}

void ResultCues::Reanalyse() {
    if (last_) {
        // Without a new number, answers for the former nodes or radius that are still under way
        // would pass the check in Found. The stale mark is left alone, since the inputs were not
        // computed anew.
        ++computes_;  // another analysis of the same compute: its results and pictures anew
        StartAnalysis(*last_);  // the details again, of these nodes
        emit Changed();
    }
}

// Gives the index of the single ticked node, or -1 when none or several are ticked: flags 0, 0, 1,
// 0 give 2, while 1, 0, 1 give -1 and are a matter for Between.
int ResultCues::SourceNode() const {
    if (!network_ || terminals_.size() != network_->network.names.size()) return -1;
    if (std::count(terminals_.begin(), terminals_.end(), 1) != 1) return -1;
    return static_cast<int>(std::find(terminals_.begin(), terminals_.end(), 1) -
                            terminals_.begin());
}

// Names the ticked nodes, as in "между A, B и C" for three. Fewer than two give an empty text,
// which the callers take to mean that the whole network is asked about.
QString ResultCues::Between() const {
    if (!network_ || terminals_.size() != network_->network.names.size()) return {};
    QStringList names;
    for (std::size_t v = 0; v < terminals_.size(); ++v)
        if (terminals_[v]) names << QString::fromStdString(ShownName(network_->network.names[v]));
    if (names.size() < 2) return {};
    const QString last = names.takeLast();
    // Both texts go into one arg call, which fills the places in a single pass; in chained calls a
    // "%2" inside a node's name would be taken for a place.
    return QStringLiteral("между %1 и %2").arg(names.join(QStringLiteral(", ")), last);
}

// After an open that leaves the compute button disabled, points the user to the missing p and puts
// the cursor there. The cue goes by itself once the field has text.
void ResultCues::Opened(bool computeEnabled) {
    if (computeEnabled) return;
    SetCue(probability_, Cue::NeedsProbability,
           QStringLiteral("введите вероятность отказа связи p и нажмите «ОК», чтобы можно было "
                          "вычислить"));
    probability_.setFocus(Qt::OtherFocusReason);
}

namespace {

QString Figure(long double value, char separator) {
    return QString::fromStdString(WindowFigure(value, separator));
}

QString LinkText(const NamedLink& link) {
    return QString::fromStdString(WindowLinkText(link));
}

}  // namespace

// Has a value only once the details hold a list of links, so its figures never come without the
// cuts they count. With two or more nodes ticked, D and C are those of separating these nodes,
// which can differ from the whole network's.
std::optional<ResultCues::CutsCounted> ResultCues::DetailsCuts() const {
    if (!last_ || (!last_->dual && !last_->ofNetwork) || !last_->constantsFound || !details_ ||
        !details_->found || !details_->found->links)
        return std::nullopt;
    const bool between = named_ && !Between().isEmpty();
    const Findings& of = *details_->found;
    return CutsCounted{between ? of.D : last_->D, between ? of.C : last_->C, !named_};
}

// Builds the text from top to bottom out of what is known so far and returns early at the first
// part that is missing. It changes nothing, so it can be called at each Changed signal while the
// job is still adding results.
QString ResultCues::Details() const {
    if (!last_) return QStringLiteral("Нажмите «Вычислить»: здесь появятся результаты.");
    const ComputeOutcome& out = *last_;
    QStringList lines;
    if (stale_)
        lines << QStringLiteral(
                     "Результаты устарели: данные изменились после вычисления; "
                     "нажмите «Вычислить».")
              << QString();
    if (out.estimate && out.ownP)
        lines << QStringLiteral(
                     "Р = %1 — первое приближение вероятности того, что сеть распадётся, когда "
                     "у каждой связи своя вероятность отказа: сумма по минимальным сечениям "
                     "произведений вероятностей их связей.")
                     .arg(Figure(*out.estimate, separator_));
    else if (out.estimate)
        lines << QStringLiteral(
                     "Р = C·p^D = %1 — первое приближение вероятности того, что сеть "
                     "распадётся при p = %2.")
                     .arg(Figure(*out.estimate, separator_), Figure(out.p, separator_));
    const QString exact = uText_;
    lines << (exact.isEmpty() ? QStringLiteral("U(p), точное значение, ищется или не найдено.")
                              : exact.left(1).toUpper() + exact.mid(1) + u'.');
    lines << QStringLiteral(
        "P2 — приближение со следующим членом разложения; U(p) — точная "
        "вероятность несвязности.");
    if ((!out.dual && !out.ofNetwork) || !out.constantsFound) {
        lines << QString() << QStringLiteral("Разрезы: для этой таблицы их не найти.");
        return lines.join(u'\n');
    }
    // No details at all means the job has not reported them yet; details without links mean that
    // the search ended without a list. The two are worded differently so that the user knows
    // whether to wait.
    if (!details_ || !details_->found || !details_->found->links) {
        lines << QString()
              << (details_ ? QStringLiteral("Разрезы найти не удалось.")
                           : QStringLiteral("Разрезы ищутся…"));
        return lines.join(u'\n');
    }
    const LinkFindings& found = *details_->found->links;
    // Of some nodes: their own U, and their own cuts below.
    const QString between = named_ ? Between() : QString();
    const Findings& of = *details_->found;
    // The job is given one p, so the first estimate is the one wanted. The exact U is preferred,
    // then a sampled one with its interval; a sampling that drew nothing leaves "не найдено".
    if (!between.isEmpty() && !of.estimates.empty()) {
        const Estimate& estimate = of.estimates.front();
        QString u = QStringLiteral("не найдено");
        if (estimate.U)
            u = Figure(*estimate.U, separator_) + QStringLiteral(" (точное значение)");
        else if (estimate.sampled && estimate.sampled->samples > 0)
            u = QStringLiteral("≈ %1 (выборочная оценка, 95 %-й интервал %2…%3)")
                    .arg(Figure(estimate.sampled->U, separator_),
                         Figure(estimate.sampled->low, separator_),
                         Figure(estimate.sampled->high, separator_));
        lines << QString()
              << QStringLiteral(
                     "Связность %1: вероятность того, что они окажутся разъединены, "
                     "U = %2.")
                     .arg(between, u);
    }
    if (!found.note.empty()) {
        // The return also leaves out the ranking and the questions' paragraphs.
        lines << QString()
              << QStringLiteral("Разрезы не перечислены: в таблице слишком много связей.");
        return lines.join(u'\n');
    }
    // A list cut short says so: "показаны 20 из 435", not a count above twenty lines.
    const double count = between.isEmpty() ? out.C : of.C;
    const QString counted = static_cast<double>(found.cuts.size()) < count
                                ? QStringLiteral("показаны %1 из %2")
                                      .arg(found.cuts.size())
                                      .arg(Figure(count, separator_))
                                : QStringLiteral("всего %1").arg(Figure(count, separator_));
    // The cut size and count follow the choice of nodes, as in DetailsCuts. Without a network the
    // links have no names, so the heading explains that pairs of faces stand for them.
    lines << QString()
          << QStringLiteral("Минимальные разрезы%1, по %2 связи (%3)%4:")
                 .arg(between.isEmpty() ? QString() : u' ' + between)
                 .arg(between.isEmpty() ? out.D : of.D)
                 .arg(counted)
                 .arg(named_ ? QString() : QStringLiteral(", связи как пары граней"));
    for (const auto& cut : found.cuts) {
        QStringList links;
        for (const NamedLink& link : cut) links << LinkText(link);
        lines << QStringLiteral("  ") + links.join(QStringLiteral(", "));
    }
    lines << QString()
          << QStringLiteral(
                 "Связи, важнее всего (сколько минимальных разрезов их "
                 "содержат, доля разрезов — первое приближение):");
    // Each ranked link's U were it never to fail, where the sweep's diagram fitted.
    const Findings& all = *details_->found;
    const std::vector<LinkWeight>* weights = ImportanceQuestion::Of(all);
    // The ranking and the weights are separate lists, so a link is looked up by its whole
    // identity: the two ends alone would not tell parallel links apart. A link without a weight
    // simply gets no addition to its line.
    auto perfect = [&](const NamedLink& link) -> QString {
        if (weights)
            for (const LinkWeight& weight : *weights)
                if (weight.link.line == link.line && weight.link.u == link.u &&
                    weight.link.v == link.v && weight.link.node == link.node &&
                    weight.link.group == link.group)
                    return QStringLiteral("; U, если связь не откажет: %1")
                        .arg(Figure(weight.perfectU, separator_));
        return {};
    };
    // The share is a fraction and is shown in per cent: 0.25 reads 25.
    for (const RankedLink& ranked : found.ranked)
        lines << QStringLiteral("  %1: %2, %3 %")
                         .arg(LinkText(ranked.link))
                         .arg(ranked.cuts)
                         .arg(Figure(ranked.share * 100, separator_)) +
                     perfect(ranked.link);
    // The questions' own paragraphs.
    for (const QuestionUnit* question : Questions()) {
        std::vector<std::string> paragraph;
        question->WindowLines(all, separator_, paragraph);
        // A question with nothing to say leaves the list empty, and skipping it here avoids a
        // stray blank line.
        if (paragraph.empty()) continue;
        lines << QString();
        for (const std::string& line : paragraph) lines << QString::fromStdString(line);
    }
    return lines.join(u'\n');
}
