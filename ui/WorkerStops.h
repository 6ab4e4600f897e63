#pragma once

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>

// The two stops of a job a compute starts in the background: the exact sweep's, set after a
// second (the sweep then gives way to sampling) or by a newer compute, and the whole job's, set
// by a newer compute only. Each run gets flags of its own, shared with its worker, so a late
// worker never reads the next run's.
class WorkerStops {
  public:
    std::shared_ptr<std::atomic<bool>> sweep, all;

    void Stop() {
        if (sweep) sweep->store(true);
        if (all) all->store(true);
    }
    // Fresh flags for a new run; the sweep's is set after `sweepMilliseconds`.
    void Renew(QObject* context, int sweepMilliseconds) {
        Stop();
        sweep = std::make_shared<std::atomic<bool>>(false);
        all = std::make_shared<std::atomic<bool>>(false);
        QTimer::singleShot(sweepMilliseconds, context, [stop = sweep] { stop->store(true); });
    }
};

// Waits for a watcher's work and delivers its result (tests).
template <typename T>
void WaitDelivered(QFutureWatcher<T>& watcher) {
    watcher.waitForFinished();
    QCoreApplication::sendPostedEvents(&watcher);
    QCoreApplication::processEvents();
}
