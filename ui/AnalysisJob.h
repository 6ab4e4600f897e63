#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <atomic>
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
    // with `terminals` (by node of the subject's network), the details are of those nodes.
    // `cuts`: whether D, C and the estimate are delivered first (Stage::Cuts), before U is looked
    // for, or alone (a p that is no probability has no U).
    enum class Cuts { Known, First, Alone };
    void Start(int compute, Subject subject, long double p, bool details,
               std::vector<char> terminals = {}, Cuts cuts = Cuts::Known);
    // The details of the current compute are wanted now (after U, when that is still running).
    void WantDetails();
    void Stop();
    // Waits until the current compute's work has ended and its results are delivered (tests).
    void Wait();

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
};
