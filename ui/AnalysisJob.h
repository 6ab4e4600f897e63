#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Analysis.h"

// The window's one background job: what the analysis (Analysis.h) finds after each compute, off
// the user-interface thread, by the window's policy (a second of sweep, then sampling). It finds U
// at the compute's p first, for the cue of "Р=", then, while the details are wanted, the cuts,
// the links ranked, the curve and the drawing; for a network whose D and C the window's thread
// leaves to it, those first; with the details already wanted, the curve's
// points share the one sweep. A newer compute stops the one before; only the current compute's
// results and progress are delivered, each by one signal.
//
// It also runs what the window hands off that is no analysis (a file read and parsed, a large
// paste split into cells): Prepare. So the job owns every worker the window starts, and outlives
// them all.
class AnalysisJob : public QObject {
    Q_OBJECT
  public:
    enum class Stage { Cuts, U, Details };
    // What one stage found, or why it found nothing.
    struct Result {
        int compute = 0;
        Stage stage = Stage::U;
        std::optional<Findings> found;
        std::optional<NoExactU> noExact;  // why U is sampled, when it is
        std::string fault;                // no findings: what went wrong
        bool stopped = false;             // by a newer compute: nothing to deliver
    };

    explicit AnalysisJob(QObject* parent = nullptr);
    ~AnalysisJob() override;

    // A compute's analysis: the one before is stopped. `details`: the details are wanted too;
    // with `terminals` (by node of the subject's network), the details are of those nodes; with
    // a `source` node, they also say how much of the network stays joined to it; with a
    // `disasterKm` above 0, which disks of that radius do most harm.
    // `cuts`: whether D, C and the estimate are delivered first (Stage::Cuts), before U is looked
    // for, or alone (a p that is no probability has no U).
    enum class Cuts { Known, First, Alone };
    void Start(int compute, Subject subject, long double p, bool details,
               std::vector<char> terminals = {}, Cuts cuts = Cuts::Known, int source = -1,
               double disasterKm = 0);
    // The details of the current compute are wanted now (after U, when that is still running).
    void WantDetails();
    void Stop();
    // Waits until the current compute's work has ended and its results are delivered (tests).
    void Wait();

    // What a worker made for the window: taken on the window's thread, where an exception the
    // work threw is thrown again (inside the handler that shows it).
    template <class T>
    class Prepared {
      public:
        T Take() {
            if (error_) std::rethrow_exception(error_);
            return std::move(*value_);
        }

      private:
        friend class AnalysisJob;
        std::optional<T> value_;
        std::exception_ptr error_;
    };
    // Runs `work` on a worker, then `land` on the window's thread with what it made. Of opens,
    // the newest alone lands (a second open overtakes the first); pastes land each, in the order
    // they were asked for.
    enum class Kind { Open, Paste };
    template <class T>
    void Prepare(Kind kind, std::function<T()> work, std::function<void(Prepared<T>)> land);
    // Waits until every Prepare asked for has landed or been overtaken (tests).
    void WaitPrepared();

  signals:
    void Found(const AnalysisJob::Result& result);
    // A sampling run at the compute's p, while it lasts; `noExact` says why it samples.
    void Sampling(int compute, const SampleProgress& now, const std::optional<NoExactU>& noExact);

  private:
    struct Run;
    void Launch(bool findU);

    std::shared_ptr<Run> run_;
    QFutureWatcher<void> watcher_;  // the newest run
    // Every run not yet seen to end, stopped ones too: they post to this job until they end, so
    // the job outlives them all.
    std::vector<QFuture<void>> runs_;
    int prepares_[2] = {0, 0};  // asked for so far, of each kind
    int preparing_ = 0;         // asked for and neither landed nor overtaken
    int pastesLanded_ = 0;
    std::map<int, std::function<void()>> pastesWaiting_;  // made before an earlier one
    void Track(QFuture<void> future);
    void Arrived(Kind kind, int number, std::function<void()> landing);
};

template <class T>
void AnalysisJob::Prepare(Kind kind, std::function<T()> work,
                          std::function<void(Prepared<T>)> land) {
    const int number = ++prepares_[static_cast<int>(kind)];
    ++preparing_;
    QPointer<AnalysisJob> self(this);
    Track(QtConcurrent::run(
        [self, kind, number, work = std::move(work), land = std::move(land)]() mutable {
            auto made = std::make_shared<Prepared<T>>();
            try {
                made->value_.emplace(work());
            } catch (...) {
                made->error_ = std::current_exception();
            }
            QMetaObject::invokeMethod(
                self,
                [self, kind, number, made, land = std::move(land)] {
                    if (self) self->Arrived(kind, number, [made, land] { land(std::move(*made)); });
                },
                Qt::QueuedConnection);
        }));
}
