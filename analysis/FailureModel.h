#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Findings.h"
#include "LinkDiagram.h"
#include "LinkPlan.h"
#include "LinkSampler.h"
#include "Policy.h"
#include "Request.h"
#include "Sampler.h"
#include "Subject.h"
#include "SweepErrors.h"

// Hears of an exact sweep before each of its steps: (step, steps).
using SweepListener = std::function<void(std::size_t step, std::size_t steps)>;

// A finding asked for that cannot be given: its reason, in the tool's words.
class AnalysisError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Stopped from outside: nothing more is found.
class AnalysisStopped : public std::runtime_error {
  public:
    AnalysisStopped() : std::runtime_error("the analysis was stopped") {}
};

// What every model is given: the input, what it may spend, the stop and who hears of sweeps.
struct ModelContext {
    const Subject& subject;
    const Policy& policy;
    const std::atomic<bool>* stop = nullptr;
    const SweepListener* listener = nullptr;
    const OrderListener* ordering = nullptr;  // hears the search for a sweep's order

    // The sweep's stop, its time and the policy's threads.
    SweepControls Controls(double seconds) const {
        SweepControls controls;
        controls.stop = stop;
        controls.seconds = seconds;
        controls.threads = policy.threads;
        if (listener) controls.progress = *listener;
        return controls;
    }
    SweepControls Controls() const { return Controls(policy.sweepSeconds); }
    bool Stopped() const { return stop && stop->load(); }
};

// What the listing of the minimum cuts asks (--cuts, --links): how many cuts to name and elements
// to rank, at which p, and whether their shares of U may come from the sweep's diagram (else the
// cuts' first-order shares).
struct CutListing {
    int cuts = 0, links = 0;
    long double p = 0;
    bool sweptShares = true;
};

// How an input fails, and what of it can be answered: the planar dual at one p, a network's own
// links (crossings, terminals, or each link its own p), a network in pieces, nodes that fail
// too. Each model answers what it can; the analysis (Analysis.h) asks, keeps what it found, and
// decides exact, sampled or refused alike for all of them. A sweep that gives way throws
// SweepTooLarge or SweepOutOfTime; a stop, AnalysisStopped; a question the model has no answer
// for, AnalysisError with the reason.
//
// The elements are what fails: the links, in the network's order, then (where nodes fail) the
// nodes.
class FailureModel {
  public:
    explicit FailureModel(const ModelContext& context) : context_(context) {}
    virtual ~FailureModel() = default;

    // D and C into `found` (cutsFound, or noCut and cutsRefused where it cannot say), and what
    // the estimates need of them.
    virtual void Cuts(Findings& found) = 0;
    // Each element fails with its own p: P sums over the cuts the products of their p, and U
    // against one p (the curve) means nothing.
    virtual bool OwnP() const { return false; }
    // The next term's coefficient at one p, where the model gives it.
    virtual std::optional<double> SecondCoefficient(const Findings&) { return std::nullopt; }
    // P (and P2 where the model sums its own p) at `p`; by default C p^D.
    virtual Estimate EstimateAt(long double p, const Findings& found);

    // Whether there is anything to sweep (a dual without edges has no U to find).
    virtual bool Sweepable() { return true; }
    // The exact sweep's frontier.
    virtual int Width() = 0;
    // States times steps of U's sweep, to judge whether it is cheap enough to run unasked;
    // infinity where it is never run so.
    virtual double JudgingWork() = 0;
    // U at each p (where each element has its own p, the one U for all of them).
    virtual std::vector<long double> U(const std::vector<long double>& ps, std::size_t budget,
                                       double seconds) = 0;
    // Why the model counts no polynomial; empty where it does.
    virtual std::string NoPolynomial() const { return {}; }
    // N_0 .. N_m.
    virtual std::vector<std::string> Polynomial() = 0;
    // Whether the polynomial's first count may stand for D and C.
    virtual bool PolynomialGivesCuts() const { return true; }
    // U sampled at `p`.
    virtual SampledU Sample(long double p, const SampleOptions& options) = 0;
    // D and C from what the sampler listed on the way, where the count found none.
    virtual void CutsFromSamples(Findings&) {}

    // The minimum cuts named and the elements ranked (--cuts, --links).
    virtual std::optional<LinkFindings> Links(const Findings& found, const CutListing& asked) = 0;
    // Where the cuts are listed at all (the dual's, up to 5 links).
    virtual bool ListsCuts(const Findings&) const { return true; }

    // Importance, hardening, new links: a network's elements, each with its p at `p`.
    virtual std::string NoInvestments() const { return {}; }
    virtual std::vector<long double> ElementP(long double p) const = 0;
    virtual NamedLink Element(std::size_t e) const = 0;
    // The diagram U and the elements' importance come from; throws where it does not fit.
    virtual const LinkDiagram& Diagram() = 0;
    // The importance sampled, beyond the diagram.
    virtual SampledImportance SampleImportance(const std::vector<long double>& p,
                                               const SampleOptions& options) = 0;
    // U with one new link, `u`-`v` by node, failing with `p`, the elements at `given`.
    virtual long double UWithLink(int u, int v, long double p,
                                  const std::vector<long double>& given) = 0;

    // The connected spanning subgraphs; AnalysisError where the model counts none.
    virtual std::string ConnectedCount() = 0;
    // Why U against one p, drawn as a curve, means nothing; empty where it means something.
    virtual std::string NoCurve() const {
        return OwnP() ? "each link fails with its own p: U has no curve against one p" : "";
    }
    virtual std::optional<Drawing> Draw(int D) = 0;

  protected:
    const ModelContext& context_;
    const Subject& subject() const { return context_.subject; }
    const Policy& policy() const { return context_.policy; }
    const std::atomic<bool>* Stop() const { return context_.stop; }
};

// The model of the subject: the one place where models are chosen.
std::unique_ptr<FailureModel> ChooseModel(const ModelContext& context);
