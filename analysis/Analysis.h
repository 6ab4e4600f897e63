#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Findings.h"
#include "OwnLinks.h"
#include "Policy.h"
#include "Subject.h"
#include "SweepGraph.h"
#include "SweepPlan.h"

// The one road from an input to everything the program finds: D and C, P and P2 with errP, U
// exact or sampled with its interval, the polynomial, the cuts and the links ranked, the curve's
// figures, the drawing's data. Both front ends ask it, each with its policy, and only word what it
// finds. Each finding is computed when asked for; what two requests share (the next term's
// coefficient, the sweep's plan, U at a p, the sampling model) is found once. "Exact, else
// sampled" is decided here:
//   - exact asked for: the sweep, within the policy's memory and time; where it gives way, U is
//     sampled when sampling is asked for too, else AnalysisError says why;
//   - sampling alone: U sampled;
//   - the curve: exact at 33 points where the sweep fits, in the same sweep as the p asked for,
//     else sampled at 9.
// Where the dual has no cycle of length 2 to 5, the polynomial's first count (or the sampler's
// listed cuts) gives D and C all the same. A network with crossings, or whose links each fail
// with their own p, is swept over its own links instead (OwnLinks.h): D and C are its fewest
// links that disconnect it, and with their own p, P is the sum over those cuts of their links'
// product, P2 the next term likewise; U needs no single p, the polynomial does.
//
//   the house, p = 0.1, exact           -> D = 2, C = 4, P = 0.04, P2 = 0.044, U = 0.042094,
//                                          width 3
//   the tripled ring of 12, exact       -> D = 6, C = 66 from the polynomial, U from it too
//   the 6 x 6 grid, exact, 1 KiB budget -> AnalysisError "the exact sweep's frontier is 7 wide: it
//                                          would need about 27 KiB, above the budget of 1 KiB; no
//                                          exact U for it (try a larger --max-memory, or
//                                          --sample)"
//   the same, exact and sampled         -> NoExactU TooLarge (width 7), U sampled
//   the house at p = 0.3, nothing asked -> U = 0.342126 all the same, to judge P (a cheap sweep)
//   K3,3 at p = 0.1, exact              -> D = 3, C = 6, U by the sweep of its own links
//   the triangle with links at 0.1, 0.2, 0.3, exact
//                                       -> D = 2, C = 3, P = 0.02 + 0.03 + 0.06 = 0.11,
//                                          U = 0.098
//   the triangle, links at 0.1, 0.2, 0.3, importance
//                                       -> c-a: dU/dp = 0.26, U were it never to fail 0.02
//   the same, polynomial                -> AnalysisError "the polynomial counts sets of links
//                                          that fail alike: it needs one p for every link, and
//                                          these links each have their own"

struct Request {
    std::vector<long double> ps;  // the estimates' p, in the order given
    bool exact = false;           // U by the sweep
    bool sample = false;          // U sampled where the sweep gives none
    bool polynomial = false;      // every N_k
    int cuts = 0, links = 0;      // how many minimum cuts to list, links to rank
    bool sweptShares = true;      // the links' shares of U by the sweep where it is small
    bool curve = false;           // the curve's figures, marked at the first p
    bool importance = false;      // every link's importance and U were it never to fail
    bool countConnected = false;  // the connected spanning subgraphs, counted exactly
    int harden = 0;               // the links that, made perfect in turn, lower U most
    // New links to score, each added alone: its ends (nodes) and p.
    struct Candidate {
        int u, v;
        long double p;
    };
    std::vector<Candidate> candidates;
    // Where the sweep's diagram does not fit, importance and hardening are left out with a note
    // (Findings::noInvestments) rather than refused.
    bool investmentsOptional = false;
    bool drawing = false;
    // Other p the caller will ask for later (the curve's), swept in the same pass as `ps`.
    std::vector<long double> alsoSweep;
};

// Hears of a sampling run while it lasts, with the p it samples at.
using SampleListener = std::function<void(long double p, const SampleProgress&)>;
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

class Analysis {
  public:
    Analysis(Subject subject, Policy policy, const std::atomic<bool>* stop = nullptr);
    ~Analysis();

    // What the request asks for, and the cuts always. Throws AnalysisError, AnalysisStopped, and
    // the floating-point faults of the estimates (Exception.h).
    Findings Find(const Request& request, const SampleListener& progress = {});

    const Subject& Of() const { return subject_; }
    // Every sweep from now on tells `listener` how far it is.
    void OnSweep(SweepListener listener) { sweepListener_ = std::move(listener); }
    // Why the sweep gave way, once it has: for words while U is sampled.
    const std::optional<NoExactU>& WhyNotExact() const { return noExact_; }

  private:
    void FindCuts(Findings& found);
    // D and C (and the next term) by the sweep of the network's own links.
    void OwnCuts(Findings& found);
    OwnLinks& Own();
    // The exact sweep's frontier, over the dual or the network's own links.
    int Width();
    // P and P2 where each link fails with its own p.
    Estimate OwnEstimate(long double p) const;
    std::optional<double> SecondCoefficient(const Findings& found);
    const SweepGraph& Graph();
    const SweepPlan& Plan();
    const SampleModel& Model();
    // U at every p not known yet, by the sweep (or the polynomial, once it is counted), kept for
    // later requests; throws what the sweep throws but its stop, which is AnalysisStopped.
    void SweepAt(const std::vector<long double>& ps, std::size_t budget, double seconds);
    // The sweep's stop, its time and the policy's threads.
    SweepControls Controls(double seconds) const;
    void Polynomial(Findings& found);
    void ExactFigures(const Request& request, Findings& found);
    std::vector<SampledU> SampledFigures(const std::vector<long double>& ps, double relError,
                                         double seconds, const SampleListener& progress);
    UCurve Curve(const Findings& found, long double userP, const SampleListener& progress);
    void Judge(Findings& found);
    // The number of connected spanning subgraphs, by the sweep over the dual or the own links.
    std::string ConnectedCount();
    // Importance, hardening and new links, exactly from the diagram of the sweep, at the first p.
    void Investments(const Request& request, Findings& found);

    Subject subject_;
    Policy policy_;
    const std::atomic<bool>* stop_;
    SweepListener sweepListener_;
    std::optional<std::optional<double>> c2_;
    std::optional<SweepGraph> graph_;
    std::optional<SweepPlan> plan_;
    std::unique_ptr<SampleModel> model_;
    std::unique_ptr<OwnLinks> own_;
    std::map<long double, long double> exactU_;
    std::vector<std::string> N_;
    std::optional<NoExactU> noExact_;
};
