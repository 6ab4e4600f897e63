#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "ComputeCommand.h"
#include "WorkerStops.h"

class QLineEdit;

// The exact probability U(p) in the cue of "Р=" (Cue.h), beside the estimate the field shows:
// after "Вычислить" on a table that is a dual, U is found by the exact sweep off the
// user-interface thread, with P2 where the dual gives it, and the cue says how far P is from U,
// in the warning colour when that is more than 10 %. A sweep that takes more than a second, or
// would need more states than the budget, gives way to U sampled with its 95 % interval
// (Sampler.h), on every core for up to half a minute; the cue shows how far the sampling is while
// it runs. A new compute stops the one before.
//
//   the triangle network's dual 0 3 / 3 0 at p = 0,1 (P = 0,03) ->
//   "U(p) = 0,028 (точное значение); P2 = 0,028; Р выше точного значения на 7,1 %" (no warning:
//   within 10 %)
//   the 30 x 30 grid's dual at p = 0,01 ->
//   "точное значение U(p) не найдено: … (фронт перебора шириной 31); U(p) ≈ 0,002363 ± 0,9 %
//   (выборочная оценка по … выборкам, 95 %-й доверительный интервал 0,002342…0,002384)…"
class ExactCue : public QObject {
    Q_OBJECT
  public:
    explicit ExactCue(QLineEdit& estimate, QObject* parent = nullptr);
    ~ExactCue() override;

    void Start(const ComputeOutcome& outcome);
    // Waits for the running sweep (tests).
    void Wait();
    // What the last sweep said, empty while one runs or when there was none.
    QString LastText() const { return last_; }

    // What the worker found: the text of the cue and whether it warns.
    struct Finding {
        QString text;
        bool warns = false;
    };

  signals:
    void Found();

  private:
    QLineEdit& estimate_;
    QString last_;
    WorkerStops stops_;
    QFutureWatcher<Finding> watcher_;
};

// The worker's part, on any thread: never throws. `progress` hears of a sampling run.
ExactCue::Finding FindExact(const DualTable& dual, const ComputeOutcome& outcome,
                            const std::atomic<bool>& sweepStop, const std::atomic<bool>& cancel,
                            const std::function<void(const QString&)>& progress);
