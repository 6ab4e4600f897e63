#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FailureModel.h"
#include "Findings.h"
#include "Policy.h"
#include "Question.h"
#include "Request.h"
#include "Subject.h"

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
// listed cuts) gives D and C all the same. What each kind of input answers, and how, is its
// failure model's (FailureModel.h, chosen by ChooseModel): the dual at one p, a network's own
// links (crossings, terminals, each link its own p: P sums over the cuts their links' product),
// a network in pieces, nodes that fail too.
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
//   a path a-b-c, its nodes at 0.1 too, exact
//                                       -> D = 1, C = 3 (node b, both links), U by the diagram
//                                          of links and nodes

class Analysis : private QuestionContext {
  public:
    Analysis(Subject subject, Policy policy, const std::atomic<bool>* stop = nullptr);
    ~Analysis() override;
    Analysis(const Analysis&) = delete;
    Analysis& operator=(const Analysis&) = delete;

    // What the request asks for, and the cuts always. Throws AnalysisError, AnalysisStopped, and
    // the floating-point faults of the estimates (Exception.h).
    Findings Find(const Request& request, const SampleListener& progress = {});

    const Subject& Of() const override { return subject_; }
    // Every sweep from now on tells `listener` how far it is.
    void OnSweep(SweepListener listener) { sweepListener_ = std::move(listener); }
    // Every search for a sweep's order from now on tells `listener` how far it is.
    void OnOrder(OrderListener listener) { orderListener_ = std::move(listener); }
    // Why the sweep gave way, once it has: for words while U is sampled.
    const std::optional<NoExactU>& WhyNotExact() const { return noExact_; }

  private:
    // What the questions asked use of it.
    FailureModel& Model() override { return *model_; }
    const Policy& Spend() const override { return policy_; }
    SampleOptions Sampling(double relError, double seconds) const override;
    void StopPoint() const override;
    SweepControls Controls() const override { return context_.Controls(); }
    const std::atomic<bool>* Stop() const override { return context_.stop; }
    const OrderListener* Ordering() const override { return context_.ordering; }

    std::optional<double> SecondCoefficient(const Findings& found);
    // U at every p not known yet, by the sweep (or the polynomial, once it is counted), kept for
    // later requests; throws what the sweep throws but its stop, which is AnalysisStopped.
    void SweepAt(const std::vector<long double>& ps, std::size_t budget, double seconds);
    void Polynomial(Findings& found);
    // Exact, sampled or refused: the one place that decides, for every model.
    void ExactFigures(const Request& request, Findings& found);
    std::vector<SampledU> SampledFigures(const std::vector<long double>& ps, double relError,
                                         double seconds, const SampleListener& progress);
    UCurve Curve(const Findings& found, long double userP, const SampleListener& progress);
    void Judge(Findings& found);

    Subject subject_;
    Policy policy_;
    const std::atomic<bool>* stop_;
    SweepListener sweepListener_;
    OrderListener orderListener_;
    ModelContext context_;
    std::unique_ptr<FailureModel> model_;
    std::optional<std::optional<double>> c2_;
    std::map<long double, long double> exactU_;
    std::vector<std::string> N_;
    std::optional<NoExactU> noExact_;
};
