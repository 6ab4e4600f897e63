#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

#include "ComputeCommand.h"

class QLineEdit;

// The exact probability U(p) in the cue of "Р=" (Cue.h), beside the estimate the field shows:
// after "Вычислить" on a table that is a dual, U is found by the exact sweep off the
// user-interface thread, with P2 where the dual gives it, and the cue says how far P is from U,
// in the warning colour when that is more than 10 %. A sweep that takes more than a second, or
// would need more states than the budget, is stopped, and the cue says so. A new compute stops
// the one before.
//
//   the triangle network's dual 0 3 / 3 0 at p = 0,1 (P = 0,03) ->
//   "U(p) = 0,028 (точное значение); P2 = 0,028; Р выше точного значения на 7,1 %" (no warning:
//   within 10 %)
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
    void Stop();

    QLineEdit& estimate_;
    QString last_;
    std::shared_ptr<std::atomic<bool>> stop_;
    QFutureWatcher<Finding> watcher_;
};

// The worker's part, on any thread: never throws.
ExactCue::Finding FindExact(const DualTable& dual, const ComputeOutcome& outcome,
                            const std::atomic<bool>& stop);
