#include "AnalysisJob.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include "DisastersQuestion.h"
#include "Limits.h"
#include "Questions.h"
#include "SourceQuestion.h"

// One compute's work, shared by its worker runs; only the worker reads and writes the analysis,
// one run at a time.
struct AnalysisJob::Run {
    int compute = 0;
    long double p = 0;
    Cuts cuts = Cuts::Known;
    int source = -1;        // the node the details say how much stays joined to, or none
    double disasterKm = 0;  // the radius of the disasters the details weigh, or none
    std::unique_ptr<Analysis> analysis;
    // The details' own, where they are of some nodes (terminals) rather than every node.
    std::unique_ptr<Analysis> between;
    std::atomic<bool> stop{false};
    std::atomic<bool> detailsWanted{false};
    std::atomic<bool> detailsTaken{false};  // by a worker run, which delivers them
    bool detailsLaunched = false;           // a run of their own: the user-interface thread's
};

namespace {

AnalysisJob::Result Attempt(int compute, AnalysisJob::Stage stage,
                            const std::function<Findings()>& find) {
    AnalysisJob::Result result;
    result.compute = compute, result.stage = stage;
    try {
        result.found = find();
    } catch (const AnalysisStopped&) {
        result.stopped = true;
    } catch (const std::exception& error) {
        result.fault = error.what();
    } catch (...) {
        result.fault = "unknown";
    }
    return result;
}

}  // namespace

AnalysisJob::AnalysisJob(QObject* parent) : QObject(parent) {
    qRegisterMetaType<AnalysisJob::Result>();
    connect(&watcher_, &QFutureWatcher<void>::finished, this, [this] {
        // Details wanted after the worker looked: a run of their own.
        if (run_ && run_->detailsWanted.load() && !run_->detailsTaken.load() &&
            !run_->detailsLaunched && !run_->stop.load())
            Launch(false);
    });
}

AnalysisJob::~AnalysisJob() {
    Stop();
    // A stopped sweep ends at its next edge, sampling at its next batch.
    for (QFuture<void>& run : runs_) run.waitForFinished();
}

void AnalysisJob::Stop() {
    if (run_) run_->stop.store(true);
}

void AnalysisJob::Start(int compute, Subject subject, long double p, bool details,
                        std::vector<char> terminals, Cuts cuts, int source, double disasterKm) {
    Stop();
    run_ = std::make_shared<Run>();
    run_->compute = compute, run_->p = p, run_->cuts = cuts, run_->source = source;
    run_->disasterKm = disasterKm;
    run_->detailsWanted.store(details);
    if (!terminals.empty()) {
        Subject between = subject;
        between.SetTerminals(std::move(terminals));
        run_->between =
            std::make_unique<Analysis>(std::move(between), Policy::Window(), &run_->stop);
    }
    run_->analysis = std::make_unique<Analysis>(std::move(subject), Policy::Window(), &run_->stop);
    Launch(true);
}

void AnalysisJob::WantDetails() {
    if (!run_ || run_->detailsWanted.exchange(true)) return;
    if (watcher_.isFinished() && !run_->detailsTaken.load() && !run_->detailsLaunched)
        Launch(false);
}

void AnalysisJob::Launch(bool findU) {
    if (!findU) run_->detailsLaunched = true;
    // A stopped run may still be ending on another thread: it has an analysis of its own. Two runs
    // of one compute never overlap: the second starts once the watcher saw the first end.
    QPointer<AnalysisJob> self(this);
    std::shared_ptr<Run> run = run_;
    auto deliver = [self, run](Result result) {
        QMetaObject::invokeMethod(
            self,
            [self, run, result = std::move(result)] {
                if (self && self->run_ == run && !result.stopped) emit self->Found(result);
            },
            Qt::QueuedConnection);
    };
    QFuture<void> future = QtConcurrent::run([self, run, deliver, findU] {
        if (run->stop.load()) return;  // a newer compute came before this run began
        if (findU && run->cuts != Cuts::Known) {
            Request request;
            // P at a p of 0 or less is the window's to write: the analysis takes no such p.
            if (run->p > 0) request.ps = {run->p};
            deliver(
                Attempt(run->compute, Stage::Cuts, [&] { return run->analysis->Find(request); }));
            if (run->stop.load() || run->cuts == Cuts::Alone) return;
        }
        if (findU) {
            Request request;
            request.ps = {run->p};
            request.exact = request.sample = true;
            if (run->detailsWanted.load()) request.alsoSweep = CurvePs(CurveExactPoints);
            SampleListener progress = [self, run](long double, const SampleProgress& now) {
                const std::optional<NoExactU> why = run->analysis->WhyNotExact();
                QMetaObject::invokeMethod(
                    self,
                    [self, run, now, why] {
                        if (self && self->run_ == run && !run->stop.load())
                            emit self->Sampling(run->compute, now, why);
                    },
                    Qt::QueuedConnection);
            };
            Result result = Attempt(run->compute, Stage::U,
                                    [&] { return run->analysis->Find(request, progress); });
            result.noExact = run->analysis->WhyNotExact();
            deliver(std::move(result));
        }
        if (run->stop.load() || !run->detailsWanted.load() || run->detailsTaken.exchange(true))
            return;
        Request request;
        request.ps = {run->p};
        // The cuts' first-order shares, as the details say.
        CutListing listing;
        listing.cuts = DetailsCuts, listing.links = DetailsLinks;
        listing.sweptShares = false;
        request.Ask(QuestionNamed("cuts"), listing);
        request.curve = request.drawing = true;
        // For a network: each ranked link's U were it never to fail, and the next hardening steps,
        // where the window's budget holds the sweep's diagram.
        request.Ask(QuestionNamed("importance"), true);
        request.Ask(QuestionNamed("harden"), DetailsHardenSteps);
        request.investmentsOptional = true;
        if (run->source >= 0) {
            SourceOptions from;
            from.source = run->source;
            request.Ask(QuestionNamed("source"), std::move(from));
        }
        if (run->disasterKm > 0)
            request.Ask(QuestionNamed("disaster-radius"),
                        DisasterOptions{run->disasterKm, {}, true});
        // Between terminals, U is the details' own to find.
        if (run->between) request.exact = request.sample = true;
        Analysis& analysis = run->between ? *run->between : *run->analysis;
        deliver(Attempt(run->compute, Stage::Details, [&] { return analysis.Find(request); }));
    });
    Track(future);
    watcher_.setFuture(future);
}

void AnalysisJob::Track(QFuture<void> future) {
    std::erase_if(runs_, [](const QFuture<void>& ended) { return ended.isFinished(); });
    runs_.push_back(std::move(future));
}

void AnalysisJob::Arrived(Kind kind, int number, std::function<void()> landing) {
    // Not inside a box's own loop: a landing's box would stand over it, and closing both would
    // leave the focus nowhere. It lands once the box is closed.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(20, this, [this, kind, number, landing = std::move(landing)]() mutable {
            Arrived(kind, number, std::move(landing));
        });
        return;
    }
    if (kind == Kind::Open) {
        --preparing_;
        if (number == prepares_[static_cast<int>(kind)]) landing();
        return;
    }
    pastesWaiting_.emplace(number, std::move(landing));
    for (auto next = pastesWaiting_.find(pastesLanded_ + 1); next != pastesWaiting_.end();
         next = pastesWaiting_.find(pastesLanded_ + 1)) {
        const std::function<void()> now = std::move(next->second);
        pastesWaiting_.erase(next);
        ++pastesLanded_, --preparing_;
        now();
    }
}

void AnalysisJob::WaitPrepared() {
    // Each landing is an event posted to this job: wait for events until the last has come.
    while (preparing_ > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void AnalysisJob::Wait() {
    // Until no run is left to launch: details wanted after a run looked get one of their own.
    do {
        watcher_.waitForFinished();
        QCoreApplication::sendPostedEvents(&watcher_);
        QCoreApplication::processEvents();
    } while (!watcher_.isFinished());
    QCoreApplication::sendPostedEvents(this);
    QCoreApplication::processEvents();
}
