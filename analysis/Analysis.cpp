/*
 * Find answers one request in a fixed order: cuts, exact sweep, samples where U is not exact at
 * each p asked for, estimates, the questions, the curve and the drawing. The numbers come from the
 * failure model; the code here decides which route is tried, with which budget, and what a refusal
 * turns into. What one request found is kept for later ones: U by p in exactU_, the polynomial in
 * N_, the next term's coefficient in c2_. A refused sweep is kept in noExact_ too, so it is not
 * tried again.
 */
#include "Analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <unistd.h>

#include "FrontierSweep.h"

namespace {

// The machine's memory: a sweep that would need more is pointed to sampling.
double MachineMemory() {
    // sysconf gives -1 where it cannot tell, and the result is then 0, which no byte count above
    // zero fits in. The product is taken in doubles, so a narrow long cannot overflow.
    const long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
    return pages > 0 && size > 0 ? static_cast<double>(pages) * static_cast<double>(size) : 0;
}

}  // namespace

// The context holds the addresses of both listeners, so one set later through OnSweep or OnOrder
// reaches the model too. For that the object must stay where it is, which is why it cannot be
// copied. Members are built in the order they are declared: context_ must stay after the
// listeners, and model_ after context_. The stop flag is not owned and must outlive the analysis.
Analysis::Analysis(Subject subject, Policy policy, const std::atomic<bool>* stop)
    : subject_(std::move(subject)),
      policy_(policy),
      stop_(stop),
      context_{subject_, policy_, stop_, &sweepListener_, &orderListener_},
      model_(ChooseModel(context_)) {}

Analysis::~Analysis() = default;

// The outer optional says whether the model was asked, the inner one whether it had a coefficient,
// so a "none" is remembered as well.
std::optional<double> Analysis::SecondCoefficient(const Findings& found) {
    if (!c2_) c2_ = model_->SecondCoefficient(found);
    return *c2_;
}

void Analysis::SweepAt(const std::vector<long double>& ps, std::size_t budget, double seconds) {
    std::vector<long double> missing;
    // A p is matched by exact equality, and one given twice is swept once.
    for (const long double p : ps)
        if (!exactU_.count(p) && std::find(missing.begin(), missing.end(), p) == missing.end())
            missing.push_back(p);
    if (missing.empty()) return;
    // The polynomial has them all: no second sweep.
    const std::vector<long double> u =
        !N_.empty() ? PolynomialU(N_, missing) : model_->U(missing, budget, seconds);
    // Values are stored after the whole sweep has returned: one that throws leaves exactU_ as it
    // was.
    for (std::size_t k = 0; k < missing.size(); ++k) exactU_[missing[k]] = u[k];
}

// N_[k] is a count in decimal digits for k failed links, so its first entry other than "0" gives D
// by its place and C by its value: 0, 0, 4, ... gives D = 2, C = 4. Cuts the model already found
// are left alone.
void Analysis::Polynomial(Findings& found) {
    if (N_.empty()) N_ = model_->Polynomial();
    if (!found.cutsFound) {
        const auto first =
            std::find_if(N_.begin(), N_.end(), [](const std::string& n) { return n != "0"; });
        if (first != N_.end()) {
            found.cutsFound = true;
            found.noCut.clear();
            found.D = static_cast<int>(first - N_.begin());
            found.C = std::stod(*first);
        }
    }
}

void Analysis::ExactFigures(const Request& request, Findings& found) {
    if (request.polynomial && !model_->NoPolynomial().empty())
        throw AnalysisError(model_->NoPolynomial());
    if (!model_->Sweepable()) return;
    if (!noExact_) {  // a sweep that gave way once would again
        std::vector<long double> ps;
        if (request.exact) ps = request.ps;
        // The asked points and the curve's go into one list, so that one sweep serves both.
        ps.insert(ps.end(), request.alsoSweep.begin(), request.alsoSweep.end());
        try {
            if (request.exact) found.width = model_->Width();
            // The polynomial is every node's: it never stands in for the terminals' cuts.
            if (request.exact && (request.polynomial || !found.cutsFound) &&
                model_->PolynomialGivesCuts())
                Polynomial(found);
            try {
                SweepAt(ps, policy_.sweepBudget, policy_.sweepSeconds);
            } catch (const SweepTooLarge& error) {
                // The points asked for later share the sweep only while it fits without them.
                if (!error.OverBudget() || request.alsoSweep.empty() || !request.exact) throw;
                // With p = 0.1 asked for and a curve wanted, a refusal for all the points together
                // leads to a sweep of 0.1 alone. If that is refused too, the outer catch records
                // it; if it fits, noExact_ stays empty and only the curve is sampled.
                SweepAt(request.ps, policy_.sweepBudget, policy_.sweepSeconds);
            }
            if (request.polynomial) found.N = N_;
        } catch (const SweepTooLarge& error) {
            noExact_ = NoExactU{NoExactU::Why::TooLarge, error.Width(), error.OverBudget(),
                                error.what(), error.Bytes()};
        } catch (const SweepOutOfTime& error) {
            noExact_ = NoExactU{NoExactU::Why::TooLong, model_->Width(), false, error.what()};
        }
    }
    // The refusal may date from an earlier request, so it is reported outside the block that
    // sweeps. When only the curve wanted the sweep, it is left to the curve's note.
    if (noExact_ && request.exact) {
        found.width = -1;
        found.noExact = noExact_;
        // What was found before stands: the reason follows it, and the run is no success.
        if (!request.sample)
            found.unanswered.push_back(
                noExact_->note +
                (!noExact_->overBudget ? ""
                 : noExact_->bytes > 0 && noExact_->bytes <= MachineMemory()
                     ? "; no exact U for it (try a larger --max-memory, or --sample)"
                     : "; no exact U for it (more than this machine holds: --sample gives U "
                       "with its interval)"));
    }
}

void Analysis::StopPoint() const {
    if (stop_ && stop_->load()) throw AnalysisStopped();
}

SampleOptions Analysis::Sampling(double relError, double seconds) const {
    SampleOptions options;
    options.relError = relError;
    options.timeLimit = seconds;
    options.seed = policy_.seed;
    options.threads = policy_.threads;
    options.stop = stop_;
    return options;
}

std::vector<SampledU> Analysis::SampledFigures(const std::vector<long double>& ps, double relError,
                                               double seconds, const SampleListener& progress) {
    std::vector<SampledU> sampled;
    for (const long double p : ps) {
        SampleOptions options = Sampling(relError, seconds);
        // The lambda refers to p and progress, so these options must not be kept beyond the call
        // to Sample.
        if (progress) options.progress = [&](const SampleProgress& now) { progress(p, now); };
        sampled.push_back(model_->Sample(p, options));
        // Checked after each point, so that a stop drops the whole list and no caller gets a
        // shortened one.
        if (stop_ && stop_->load()) throw AnalysisStopped();
    }
    return sampled;
}

// One kind of point for the whole curve: a single missing exact value makes it sampled throughout.
// Find must have asked for the coefficient before, as c2_ is only read here.
UCurve Analysis::Curve(const Findings& found, long double userP, const SampleListener& progress) {
    std::vector<CurvePoint> points;
    const std::vector<long double> exactPs = CurvePs(CurveExactPoints);
    const bool exact = std::all_of(exactPs.begin(), exactPs.end(),
                                   [&](long double p) { return exactU_.count(p) > 0; });
    if (exact) {
        for (const long double p : exactPs) points.push_back({p, {}, {}, exactU_.at(p), {}});
    } else {
        const std::vector<long double> ps = CurvePs(CurveSampledPoints);
        const std::vector<SampledU> sampled =
            SampledFigures(ps, policy_.curveRelError, policy_.curveSecondsAPoint, progress);
        for (std::size_t k = 0; k < ps.size(); ++k)
            points.push_back({ps[k], {}, {}, {}, sampled[k]});
    }
    UCurve curve = CurveOf(std::move(points), found.D, found.C, c2_ ? *c2_ : std::nullopt, userP);
    if (!exact)
        curve.note =
            noExact_ ? noExact_->note : "the sweep of the curve's points did not fit its budget";
    return curve;
}

// Gives the estimates that have neither an exact nor a sampled U a value to be compared with,
// where the model's work is small enough. A refusal here is not put in noExact_, because this
// budget is not the policy's: a later exact request still gets its own try.
void Analysis::Judge(Findings& found) {
    if (model_->JudgingWork() > JudgingSweepWork) return;
    std::vector<long double> ps;
    for (const Estimate& estimate : found.estimates)
        if (!estimate.U && !estimate.sampled) ps.push_back(estimate.p);
    try {
        SweepAt(ps, JudgingSweepBudget, 0);
    } catch (const SweepTooLarge&) {
        return;  // no U to judge by: P2 judges instead
    }
    for (Estimate& estimate : found.estimates)
        if (!estimate.U && !estimate.sampled) estimate.judgingU = exactU_.at(estimate.p);
}

Findings Analysis::Find(const Request& request, const SampleListener& progress) {
    Findings found;
    found.ownP = model_->OwnP();
    found.timeShares = request.timeShares && found.ownP;
    // The cuts come before the sweep, because ExactFigures turns to the polynomial for D and C
    // only where they are still missing or the polynomial itself is asked for.
    model_->Cuts(found);
    Request sweep = request;
    if (request.curve && sweep.alsoSweep.empty()) sweep.alsoSweep = CurvePs(CurveExactPoints);
    if (request.exact || !sweep.alsoSweep.empty()) ExactFigures(sweep, found);
    // All or nothing: if one p lacks its exact U, each p is sampled.
    const bool exactU = request.exact && !request.ps.empty() &&
                        std::all_of(request.ps.begin(), request.ps.end(),
                                    [&](long double p) { return exactU_.count(p) > 0; });
    std::vector<SampledU> sampled;
    if (request.sample && !exactU) {
        sampled = SampledFigures(request.ps, policy_.relError, policy_.sampleSeconds, progress);
        model_->CutsFromSamples(found);
    }
    // All that follows starts from D and C; without them there are no estimates, answers, curve or
    // drawing.
    if (!found.cutsFound) return found;
    found.c2 = SecondCoefficient(found);
    for (std::size_t k = 0; k < request.ps.size(); ++k) {
        const long double p = request.ps[k];
        Estimate estimate = model_->EstimateAt(p, found);
        if (found.c2) estimate.second = NextOrderEstimate(estimate.P, found.C, *found.c2, p);
        if (exactU) estimate.U = exactU_.at(p);
        // sampled is in the order of request.ps, so the same k fits both.
        if (!sampled.empty()) estimate.sampled = sampled[k];
        found.estimates.push_back(estimate);
    }
    if (found.D >= 1) Judge(found);
    // The questions come after the estimates and their judging, so they can read both from found.
    for (const Question* question : request.questions) question->Find(*this, request, found);
    if (request.curve) {
        found.noCurve = model_->NoCurve();
        if (found.noCurve.empty())
            found.curve = Curve(found, request.ps.empty() ? 0 : request.ps.front(), progress);
    }
    if (request.drawing) {
        found.drawing = model_->Draw(found.D);
        if (!found.drawing) found.noDrawing = "no drawing: the graph is not planar";
        if (found.drawing)
            for (const Question* question : request.questions) question->Mark(found);
    }
    return found;
}
