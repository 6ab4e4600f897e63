#include "ExactCue.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

#include "ComputeCommand.h"
#include "Cue.h"
#include "FrontierSweep.h"
#include "NumberText.h"
#include "Sampler.h"
#include "SecondOrder.h"

namespace {

// Four significant digits with the regional decimal separator.
QString Short(long double value) {
    QString text = QString::number(static_cast<double>(value), 'g', 4);
    return text.replace(u'.', QChar::fromLatin1(DecimalSeparator()));
}

// The sweep's budget in the window: a second of work at most, and far less memory than the tool.
constexpr std::size_t WindowSweepBudget = std::size_t{512} << 20;
constexpr int WindowSweepMilliseconds = 1000;
// Sampling, where the sweep gives up, runs on every core for at most this long.
constexpr double WindowSampleSeconds = 30;

}  // namespace

namespace {

// "Р выше точного значения на 7,1 %": how far P is from U, and whether that is more than 10 %.
void CompareWithU(QString& text, bool& warns, const ComputeOutcome& outcome, long double u,
                  const QString& whose) {
    if (!outcome.estimate || u <= 0) return;
    const long double off = (*outcome.estimate - u) / u;
    text +=
        (off < 0 ? QStringLiteral("; Р ниже %1 на %2 %") : QStringLiteral("; Р выше %1 на %2 %"))
            .arg(whose);
    const long double percent = std::fabs(off) * 100;
    text = text.arg(QString::number(static_cast<double>(percent), 'f', percent < 10 ? 1 : 0)
                        .replace(u'.', QChar::fromLatin1(DecimalSeparator())));
    warns = std::fabs(off) > 0.10L;
}

QString Percent(double fraction) {
    const double percent = fraction * 100;
    return QString::number(percent, 'f', percent < 10 ? 1 : 0)
        .replace(u'.', QChar::fromLatin1(DecimalSeparator()));
}

QString SecondOrder(const DualTable& dual, const ComputeOutcome& outcome) {
    if (!outcome.constantsFound || !outcome.estimate) return {};
    try {
        if (const auto c2 = SecondCoefficient(dual, outcome.D, outcome.C, MaxCycleSteps))
            return QStringLiteral("; P2 = %1")
                .arg(Short(NextOrderEstimate(*outcome.estimate, outcome.C, *c2, outcome.p).P2));
    } catch (const WorkLimitExceeded&) {
        // No P2 within the count's budget: U says what matters.
    }
    return {};
}

// Where the sweep does not fit: U sampled with its interval, until it is within 1 % or the
// window's time limit passes; `cancel` ends it early.
ExactCue::Finding FindSampled(const SweepGraph& graph, const DualTable& dual,
                              const ComputeOutcome& outcome, const QString& why,
                              const std::atomic<bool>& cancel,
                              const std::function<void(const QString&)>& progress) {
    SampleOptions options;
    options.timeLimit = WindowSampleSeconds;
    options.stop = &cancel;
    options.progress = [&](const SampleProgress& now) {
        progress(QStringLiteral("%1; идёт выборочная оценка U(p): %2 выборок, ± %3 %…")
                     .arg(why)
                     .arg(now.samples)
                     .arg(now.halfWidth > 0 ? Percent(now.halfWidth) : QStringLiteral("?")));
    };
    const SampledU u = SampleUnreliability(SampleModel(graph), outcome.p, options);
    if (u.stop == SampledU::Stop::Stopped || (u.samples == 0 && u.stop != SampledU::Stop::Exact))
        return {why, false};
    QString text = QStringLiteral(
                       "U(p) ≈ %1 ± %2 % (выборочная оценка по %3 выборкам, 95 %-й "
                       "доверительный интервал %4…%5%6)")
                       .arg(Short(u.U), Percent(u.HalfWidth()))
                       .arg(u.samples)
                       .arg(Short(u.low), Short(u.high),
                            u.stop == SampledU::Stop::TimeLimit
                                ? QStringLiteral("; время вышло раньше, чем достигнут 1 %")
                                : QString());
    text += SecondOrder(dual, outcome);
    bool warns = false;
    // Only a difference the interval cannot explain is a warning.
    if (!outcome.estimate || *outcome.estimate < u.low || *outcome.estimate > u.high)
        CompareWithU(text, warns, outcome, u.U, QStringLiteral("оценки U"));
    return {why + QStringLiteral("; ") + text, warns};
}

}  // namespace

ExactCue::Finding FindExact(const DualTable& dual, const ComputeOutcome& outcome,
                            const std::atomic<bool>& sweepStop, const std::atomic<bool>& cancel,
                            const std::function<void(const QString&)>& progress) {
    QString why;
    try {
        const SweepGraph graph = DualGraph(dual);
        if (graph.Links() == 0) return {};
        try {
            const SweepPlan plan = PlanSweep(graph);
            const long double ps[] = {outcome.p};
            const long double u =
                SweepUnreliability(graph, plan, ps, WindowSweepBudget, &sweepStop)[0];
            QString text = QStringLiteral("U(p) = %1 (точное значение)").arg(Short(u));
            text += SecondOrder(dual, outcome);
            bool warns = false;
            CompareWithU(text, warns, outcome, u, QStringLiteral("точного значения"));
            return {text, warns};
        } catch (const SweepStopped&) {
            if (cancel.load()) return {};
            why = QStringLiteral(
                "точное значение U(p) не найдено за секунду: сеть для этого "
                "слишком велика");
        } catch (const SweepTooLarge& error) {
            why = QStringLiteral(
                      "точное значение U(p) не найдено: сеть для этого слишком велика "
                      "(фронт перебора шириной %1)")
                      .arg(error.Width());
        }
        return FindSampled(graph, dual, outcome, why, cancel, progress);
    } catch (...) {
        return {why.isEmpty() ? QStringLiteral("точное значение U(p) найти не удалось") : why,
                false};
    }
}

ExactCue::ExactCue(QLineEdit& estimate, QObject* parent) : QObject(parent), estimate_(estimate) {
    connect(&watcher_, &QFutureWatcher<Finding>::finished, this, [this] {
        if (watcher_.isCanceled() || !watcher_.future().isValid()) return;
        const Finding found = watcher_.result();
        last_ = found.text;
        emit Found();
        if (found.text.isEmpty())
            ClearCue(estimate_, Cue::Exact);
        else
            SetCue(estimate_, Cue::Exact, found.text, found.warns);
    });
}

ExactCue::~ExactCue() {
    stops_.Stop();
    watcher_
        .waitForFinished();  // a stopped sweep ends at its next edge, sampling at its next batch
}

void ExactCue::Wait() {
    WaitDelivered(watcher_);
}

void ExactCue::Start(const ComputeOutcome& outcome) {
    stops_.Stop();
    ClearCue(estimate_, Cue::Exact);
    last_.clear();
    if (!outcome.dual || outcome.p <= 0 || outcome.p > 1) return;
    // Beyond a second the sweep gives way to sampling rather than keep a core busy.
    stops_.Renew(this, WindowSweepMilliseconds);
    // The worker's own copies: the table, and the figures without it.
    auto dual = std::make_shared<const DualTable>(*outcome.dual);
    const ComputeOutcome figures = FiguresOf(outcome);
    // Progress reaches the field through the event loop, and only while this run is current.
    QPointer<ExactCue> self(this);
    auto progress = [self, cancel = stops_.all](const QString& text) {
        QMetaObject::invokeMethod(
            self,
            [self, cancel, text] {
                if (self && !cancel->load()) SetCue(self->estimate_, Cue::Exact, text, false);
            },
            Qt::QueuedConnection);
    };
    watcher_.setFuture(
        QtConcurrent::run([dual, figures, sweepStop = stops_.sweep, cancel = stops_.all, progress] {
            return FindExact(*dual, figures, *sweepStop, *cancel, progress);
        }));
}
