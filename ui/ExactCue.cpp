#include "ExactCue.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

#include "ComputeCommand.h"
#include "Cue.h"
#include "FrontierSweep.h"
#include "NumberText.h"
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

}  // namespace

ExactCue::Finding FindExact(const DualTable& dual, const ComputeOutcome& outcome,
                            const std::atomic<bool>& stop) {
    try {
        const SweepGraph graph = DualGraph(dual);
        if (graph.Links() == 0) return {};
        const SweepPlan plan = PlanSweep(graph);
        const long double ps[] = {outcome.p};
        const long double u = SweepUnreliability(graph, plan, ps, WindowSweepBudget, &stop)[0];
        QString text = QStringLiteral("U(p) = %1 (точное значение)").arg(Short(u));
        if (outcome.constantsFound && outcome.estimate) {
            try {
                if (const auto c2 = SecondCoefficient(dual, outcome.D, outcome.C, MaxCycleSteps))
                    text += QStringLiteral("; P2 = %1")
                                .arg(Short(
                                    NextOrderEstimate(*outcome.estimate, outcome.C, *c2, outcome.p)
                                        .P2));
            } catch (const WorkLimitExceeded&) {
                // No P2 within the count's budget: U says what matters.
            }
        }
        if (!outcome.estimate || u <= 0) return {text, false};
        const long double off = (*outcome.estimate - u) / u;
        text += off < 0 ? QStringLiteral("; Р ниже точного значения на %1 %")
                        : QStringLiteral("; Р выше точного значения на %1 %");
        const long double percent = std::fabs(off) * 100;
        text = text.arg(QString::number(static_cast<double>(percent), 'f', percent < 10 ? 1 : 0)
                            .replace(u'.', QChar::fromLatin1(DecimalSeparator())));
        return {text, std::fabs(off) > 0.10L};
    } catch (const SweepStopped&) {
        return {QStringLiteral("точное значение U(p) не найдено за секунду: сеть для этого "
                               "слишком велика"),
                false};
    } catch (const SweepTooLarge& error) {
        return {QStringLiteral("точное значение U(p) не найдено: сеть для этого слишком велика "
                               "(фронт перебора шириной %1)")
                    .arg(error.Width()),
                false};
    } catch (...) {
        return {QStringLiteral("точное значение U(p) найти не удалось"), false};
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
    Stop();
    watcher_.waitForFinished();  // a stopped sweep ends at its next edge
}

void ExactCue::Stop() {
    if (stop_) stop_->store(true);
}

void ExactCue::Wait() {
    watcher_.waitForFinished();
    QCoreApplication::sendPostedEvents(&watcher_);
    QCoreApplication::processEvents();
}

void ExactCue::Start(const ComputeOutcome& outcome) {
    Stop();
    ClearCue(estimate_, Cue::Exact);
    last_.clear();
    if (!outcome.dual || outcome.p <= 0 || outcome.p > 1) return;
    stop_ = std::make_shared<std::atomic<bool>>(false);
    // Beyond a second the cue says so rather than keep a core busy.
    QTimer::singleShot(WindowSweepMilliseconds, this, [stop = stop_] { stop->store(true); });
    // The worker's own copies: the table, and the figures without it.
    auto dual = std::make_shared<const DualTable>(*outcome.dual);
    const ComputeOutcome figures{.constantsFound = outcome.constantsFound,
                                 .notADual = std::nullopt,
                                 .dual = std::nullopt,
                                 .p = outcome.p,
                                 .estimate = outcome.estimate,
                                 .D = outcome.D,
                                 .C = outcome.C};
    watcher_.setFuture(QtConcurrent::run(
        [dual, figures, stop = stop_] { return FindExact(*dual, figures, *stop); }));
}
