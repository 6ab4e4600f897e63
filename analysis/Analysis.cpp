#include "Analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <unistd.h>

#include "CycleConstant.h"
#include "DisconnectionEstimate.h"
#include "FrontierSweep.h"
#include "LinkPlan.h"
#include "LinkSampler.h"

namespace {

// A sweep this small (states times links) is run without being asked, to judge P against U.
constexpr double JudgingSweepWork = 1e6;
constexpr std::size_t JudgingSweepBudget = std::size_t{64} << 20;
constexpr std::size_t JudgedDualEdges = 10'000;

// The machine's memory: a sweep that would need more is pointed to sampling.
double MachineMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
    return pages > 0 && size > 0 ? static_cast<double>(pages) * static_cast<double>(size) : 0;
}

}  // namespace

Analysis::Analysis(Subject subject, Policy policy, const std::atomic<bool>* stop)
    : subject_(std::move(subject)), policy_(policy), stop_(stop) {}

Analysis::~Analysis() = default;

OwnLinks& Analysis::Own() {
    if (!own_) own_ = std::make_unique<OwnLinks>(subject_.network->network, subject_.terminals);
    return *own_;
}

int Analysis::Width() {
    return subject_.OwnLinks() ? Own().Width() : Plan().width;
}

void Analysis::OwnCuts(Findings& found) {
    std::string why;
    try {
        const LowOrder& low =
            Own().Low(subject_.linkP, policy_.sweepBudget, Controls(policy_.sweepSeconds));
        found.cutsFound = true;
        found.D = low.D, found.C = low.C;
        // The next term's coefficient needs one p; with their own, P2 comes from the sums.
        c2_.emplace();
        if (subject_.linkP.empty() && low.next)
            *c2_ = low.nextN - (static_cast<double>(Own().Links()) - low.D) * low.C;
        return;
    } catch (const SweepStopped&) {
        throw AnalysisStopped();
    } catch (const SweepTooLarge& error) {
        why = error.what();
    } catch (const SweepOutOfTime& error) {
        why = error.what();
    }
    // Its bridges, counted without a sweep: the whole network's, never the terminals'.
    if (subject_.known && subject_.linkP.empty() && subject_.terminals.empty()) {
        found.cutsFound = true;
        found.D = subject_.known->D, found.C = subject_.known->C;
        return;
    }
    found.cutsRefused = true;
    found.noCut =
        "its fewest links that disconnect it are counted by a sweep of its own links: " + why;
}

Estimate Analysis::OwnEstimate(long double p) const {
    const LowOrder& low = *own_->LowFound();
    long double sum = 0;
    for (const long double each : subject_.linkP) sum += each;
    const long double next = low.W + low.nextW - low.W * sum + low.V;
    Estimate estimate{p, static_cast<double>(low.W), {}, {}, {}, {}};
    if (low.next)
        estimate.second = SecondOrderEstimate{next, next != 0 ? (low.W - next) / next : 0};
    return estimate;
}

void Analysis::FindCuts(Findings& found) {
    if (subject_.OwnLinks()) return OwnCuts(found);
    if (subject_.known) {
        found.cutsFound = true;
        found.D = subject_.known->D, found.C = subject_.known->C;
        return;
    }
    try {
        if (const auto constants = CycleConstant(*subject_.dual, policy_.cycleSteps)) {
            found.cutsFound = true;
            found.D = constants->D, found.C = constants->C;
            return;
        }
        found.noCut = "no cut of 5 links or fewer";
        if (!subject_.network)
            found.noCut +=
                ": the dual has no cycle of length 2 to 5; a forgotten outer face is the usual "
                "cause";
    } catch (const WorkLimitExceeded&) {
        found.cutsRefused = true;
        found.noCut = "the count of the dual's cycles stopped after its step limit";
    }
}

std::optional<double> Analysis::SecondCoefficient(const Findings& found) {
    if (!c2_) {
        c2_.emplace();
        if (found.cutsFound && subject_.dual && found.D >= 1) try {
                *c2_ = ::SecondCoefficient(*subject_.dual, found.D, found.C, policy_.cycleSteps);
            } catch (const WorkLimitExceeded&) {
                // No next term within the count's budget: U says what matters.
            }
    }
    return *c2_;
}

const SweepGraph& Analysis::Graph() {
    if (!graph_) graph_ = DualGraph(*subject_.dual, subject_.loops);
    return *graph_;
}

const SweepPlan& Analysis::Plan() {
    if (!plan_) plan_ = PlanSweep(Graph());
    return *plan_;
}

const SampleModel& Analysis::Model() {
    if (!model_) {
        try {
            model_ = std::make_unique<SampleModel>(Graph());
        } catch (const SampleTooLarge& error) {
            throw AnalysisError(error.what());
        }
    }
    return *model_;
}

SweepControls Analysis::Controls(double seconds) const {
    return {stop_, seconds, policy_.threads, 0, sweepListener_};
}

void Analysis::SweepAt(const std::vector<long double>& ps, std::size_t budget, double seconds) {
    std::vector<long double> missing;
    for (const long double p : ps)
        if (!exactU_.count(p) && std::find(missing.begin(), missing.end(), p) == missing.end())
            missing.push_back(p);
    if (missing.empty()) return;
    std::vector<long double> u;
    if (!N_.empty()) {
        u = PolynomialU(N_, missing);  // the polynomial has them all: no second sweep
    } else if (subject_.OwnLinks()) {
        // With the links' own p, every p asked for has the one U.
        std::vector<std::vector<long double>> failures;
        if (!subject_.linkP.empty()) failures.push_back(subject_.linkP);
        for (std::size_t k = 0; subject_.linkP.empty() && k < missing.size(); ++k)
            failures.emplace_back(static_cast<std::size_t>(Own().Links()), missing[k]);
        try {
            u = Own().U(failures, budget, Controls(seconds));
        } catch (const SweepStopped&) {
            throw AnalysisStopped();
        }
        u.resize(missing.size(), u.front());
    } else {
        try {
            u = SweepUnreliability(Graph(), Plan(), missing, budget, Controls(seconds));
        } catch (const SweepStopped&) {
            throw AnalysisStopped();
        }
    }
    for (std::size_t k = 0; k < missing.size(); ++k) exactU_[missing[k]] = u[k];
}

void Analysis::Polynomial(Findings& found) {
    if (N_.empty()) {
        try {
            N_ = subject_.OwnLinks()
                     ? Own().Polynomial(policy_.sweepBudget, Controls(policy_.sweepSeconds))
                     : SweepPolynomial(Graph(), Plan(), policy_.sweepBudget,
                                       Controls(policy_.sweepSeconds));
        } catch (const SweepStopped&) {
            throw AnalysisStopped();
        }
    }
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
    if (subject_.inPiecesLinks >= 0) {  // every set of links disconnects it
        if (request.exact) found.width = 0;
        if (request.polynomial) found.N = EverySet(subject_.inPiecesLinks);
        for (const long double p : request.ps) exactU_[p] = 1;
        return;
    }
    if (request.polynomial && !subject_.terminals.empty())
        throw AnalysisError(
            "the polynomial counts the sets of links that disconnect any node; with terminals it "
            "is not given");
    if (request.polynomial && !subject_.linkP.empty())
        throw AnalysisError(
            "the polynomial counts sets of links that fail alike: it needs one p for every link, "
            "and these links each have their own");
    if (!subject_.OwnLinks() && Graph().Links() == 0) return;
    if (!noExact_) {  // a sweep that gave way once would again
        std::vector<long double> ps;
        if (request.exact) ps = request.ps;
        ps.insert(ps.end(), request.alsoSweep.begin(), request.alsoSweep.end());
        try {
            if (request.exact) found.width = Width();
            // The polynomial is every node's: it never stands in for the terminals' cuts.
            if (request.exact && (request.polynomial || !found.cutsFound) &&
                subject_.terminals.empty())
                Polynomial(found);
            try {
                SweepAt(ps, policy_.sweepBudget, policy_.sweepSeconds);
            } catch (const SweepTooLarge& error) {
                // The points asked for later share the sweep only while it fits without them.
                if (!error.OverBudget() || request.alsoSweep.empty() || !request.exact) throw;
                SweepAt(request.ps, policy_.sweepBudget, policy_.sweepSeconds);
            }
            if (request.polynomial) found.N = N_;
        } catch (const SweepTooLarge& error) {
            noExact_ = NoExactU{NoExactU::Why::TooLarge, error.Width(), error.OverBudget(),
                                error.what(), error.Bytes()};
        } catch (const SweepOutOfTime& error) {
            noExact_ = NoExactU{NoExactU::Why::TooLong, Width(), false, error.what()};
        }
    }
    if (noExact_ && request.exact) {
        found.width = -1;
        found.noExact = noExact_;
        if (!request.sample)
            throw AnalysisError(
                noExact_->note +
                (!noExact_->overBudget ? ""
                 : noExact_->bytes > 0 && noExact_->bytes <= MachineMemory()
                     ? "; no exact U for it (try a larger --max-memory, or --sample)"
                     : "; no exact U for it (more than this machine holds: --sample gives U "
                       "with its interval)"));
    }
}

std::vector<SampledU> Analysis::SampledFigures(const std::vector<long double>& ps, double relError,
                                               double seconds, const SampleListener& progress) {
    std::vector<SampledU> sampled;
    if (subject_.inPiecesLinks >= 0) {  // falls apart for certain
        SampledU certain;
        certain.U = certain.low = certain.high = 1;
        certain.stop = SampledU::Stop::Exact;
        certain.estimator = SampledU::Estimator::None;
        return std::vector<SampledU>(ps.size(), certain);
    }
    for (const long double p : ps) {
        SampleOptions options;
        options.relError = relError;
        options.timeLimit = seconds;
        options.seed = policy_.seed;
        options.threads = policy_.threads;
        options.stop = stop_;
        if (progress) options.progress = [&](const SampleProgress& now) { progress(p, now); };
        if (!subject_.OwnLinks()) {
            sampled.push_back(SampleUnreliability(Model(), p, options));
        } else if (!subject_.linkP.empty()) {
            sampled.push_back(
                SampleLinks(Own().Graph(), subject_.linkP, options, subject_.terminals));
        } else {
            const std::vector<long double> each(static_cast<std::size_t>(Own().Links()), p);
            sampled.push_back(SampleLinks(Own().Graph(), each, options, subject_.terminals));
        }
        if (stop_ && stop_->load()) throw AnalysisStopped();
    }
    return sampled;
}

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

void Analysis::Judge(Findings& found) {
    // Planned only for a dual small enough: a large one is not even planned unasked.
    if (subject_.inPiecesLinks >= 0) return;
    if (subject_.OwnLinks()) {
        if (Own().UPlan().States() * static_cast<double>(Own().Links()) > JudgingSweepWork) return;
    } else if (!subject_.dual || subject_.dual->NonZeros() / 2 > JudgedDualEdges ||
               Graph().Links() == 0 ||
               Plan().States() * static_cast<double>(Graph().Links()) > JudgingSweepWork) {
        return;
    }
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
    found.ownP = !subject_.linkP.empty();
    FindCuts(found);
    if (!subject_.dual && subject_.inPiecesLinks < 0 && !subject_.OwnLinks()) return found;
    Request sweep = request;
    if (request.curve && sweep.alsoSweep.empty()) sweep.alsoSweep = CurvePs(CurveExactPoints);
    if (request.exact || !sweep.alsoSweep.empty()) ExactFigures(sweep, found);
    const bool exactU = request.exact && !request.ps.empty() &&
                        std::all_of(request.ps.begin(), request.ps.end(),
                                    [&](long double p) { return exactU_.count(p) > 0; });
    std::vector<SampledU> sampled;
    if (request.sample && !exactU) {
        sampled = SampledFigures(request.ps, policy_.relError, policy_.sampleSeconds, progress);
        // Without a dual cycle of 2 to 5 links, the sampler's listed cuts give D and C.
        if (!found.cutsFound && model_ && model_->Cuts().Shortest() > 0) {
            found.cutsFound = true;
            found.noCut.clear();
            found.D = model_->Cuts().Shortest();
            found.C = static_cast<double>(model_->Cuts().CountOfSize(found.D));
        }
    }
    if (!found.cutsFound) return found;
    found.c2 = SecondCoefficient(found);
    for (std::size_t k = 0; k < request.ps.size(); ++k) {
        const long double p = request.ps[k];
        Estimate estimate =
            subject_.linkP.empty() || !own_ || !own_->LowFound()
                ? Estimate{p, DisconnectionEstimate(found.C, found.D, p), {}, {}, {}, {}}
                : OwnEstimate(p);
        if (found.c2) estimate.second = NextOrderEstimate(estimate.P, found.C, *found.c2, p);
        if (exactU) estimate.U = exactU_.at(p);
        if (!sampled.empty()) estimate.sampled = sampled[k];
        found.estimates.push_back(estimate);
    }
    if (found.D >= 1) Judge(found);
    if ((request.cuts > 0 || request.links > 0) &&
        (subject_.OwnLinks() || (found.D <= 5 && subject_.dual))) {
        if (request.ps.empty()) throw std::invalid_argument("the links are ranked at a p");
        if (subject_.OwnLinks()) {
            const bool ownP = !subject_.linkP.empty();
            const std::vector<long double> linkP =
                ownP ? subject_.linkP
                     : std::vector<long double>(static_cast<std::size_t>(Own().Links()),
                                                request.ps.front());
            // The shares of U come from the diagram the other findings share, where it fits.
            const LinkDiagram* diagram = nullptr;
            if (request.sweptShares && request.links > 0) try {
                    diagram = &Own().Diagram(policy_.sweepBudget, Controls(policy_.sweepSeconds));
                } catch (const SweepStopped&) {
                    throw AnalysisStopped();
                } catch (const std::runtime_error&) {  // too large, or too long: first order
                }
            found.links =
                OwnLinkFindings(subject_.network->network, found.D, request.cuts, request.links,
                                linkP, ownP, diagram, stop_, subject_.terminals);
        } else {
            found.links =
                subject_.network
                    ? NetworkLinks(*subject_.network, found.D, request.cuts, request.links,
                                   request.ps.front(), request.sweptShares, stop_)
                    : DualLinks(*subject_.dual, found.D, request.cuts, request.links,
                                request.ps.front(), request.sweptShares, stop_);
        }
        if (stop_ && stop_->load()) throw AnalysisStopped();
    }
    if (request.importance || request.harden > 0 || !request.candidates.empty())
        Investments(request, found);
    if (request.countConnected) found.connected = ConnectedCount();
    // U against one p means nothing where each link has its own.
    if (request.curve && (subject_.dual || subject_.OwnLinks()) && subject_.inPiecesLinks < 0 &&
        subject_.linkP.empty())
        found.curve = Curve(found, request.ps.empty() ? 0 : request.ps.front(), progress);
    if (request.drawing) {
        found.drawing = subject_.network
                            ? DrawNetwork(*subject_.network, found.D, subject_.terminals)
                            : DrawDual(*subject_.dual, found.D);
        if (!found.drawing) found.noDrawing = "no drawing: the graph is not planar";
    }
    return found;
}

void Analysis::Investments(const Request& request, Findings& found) {
    if (!subject_.network) {
        found.noInvestments =
            "importance, hardening and new links are found for a network, not a typed table";
        if (request.investmentsOptional) return;
        throw AnalysisError(found.noInvestments);
    }
    if (request.ps.empty()) throw std::invalid_argument("the links are weighed at a p");
    const Network& network = subject_.network->network;
    // Each link's p as given; the hardening plan changes a copy of it.
    const std::vector<long double> given =
        subject_.linkP.empty() ? std::vector<long double>(network.links.size(), request.ps.front())
                               : subject_.linkP;
    std::vector<long double> p = given;
    const LinkDiagram* diagram = nullptr;
    try {
        diagram = &Own().Diagram(policy_.sweepBudget, Controls(policy_.sweepSeconds));
    } catch (const SweepStopped&) {
        throw AnalysisStopped();
    } catch (const std::runtime_error& error) {  // too large, or too long
        found.noInvestments = error.what();
    }
    auto named = [&](std::size_t l) {
        const Link& link = network.links[l];
        return NamedLink{std::string(network.names[link.u]), std::string(network.names[link.v]),
                         link.line, network.edgeNumbers};
    };
    if (!diagram) {
        // Beyond the sweep: the importance sampled, where sampling is asked for; the hardening
        // plan and new links need exact steps.
        const bool sampled = request.importance && request.sample;
        if (sampled) {
            SampleOptions options;
            options.relError = policy_.relError;
            options.timeLimit = policy_.sampleSeconds;
            options.seed = policy_.seed;
            options.threads = policy_.threads;
            options.stop = stop_;
            const SampledImportance weights =
                SampleLinkImportance(Own().Graph(), given, options, subject_.terminals);
            if (stop_ && stop_->load()) throw AnalysisStopped();
            for (std::size_t l = 0; l < p.size(); ++l)
                found.importance.push_back({named(l), weights.birnbaum[l].U, weights.perfectU[l].U,
                                            weights.birnbaum[l], weights.perfectU[l]});
            std::stable_sort(
                found.importance.begin(), found.importance.end(),
                [](const LinkWeight& a, const LinkWeight& b) { return a.perfectU < b.perfectU; });
        }
        if (sampled && request.harden == 0 && request.candidates.empty()) {
            found.noInvestments.clear();  // the sampled importance is all that was asked
            return;
        }
        found.noInvestments += request.importance && !sampled
                                   ? "; the importance of links needs it (or --sample)"
                                   : "; the hardening plan and new links need it";
        if (request.investmentsOptional) return;
        throw AnalysisError(found.noInvestments);
    }
    if (request.importance) {
        const auto weights = DiagramImportance(*diagram, p);
        for (std::size_t l = 0; l < weights.size(); ++l)
            found.importance.push_back(
                {named(l), weights[l].birnbaum, weights[l].perfectU, std::nullopt, std::nullopt});
        std::stable_sort(
            found.importance.begin(), found.importance.end(),
            [](const LinkWeight& a, const LinkWeight& b) { return a.perfectU < b.perfectU; });
    }
    // Greedy: the link whose perfection lowers U most, then again with it perfect; each step
    // exact, from the same diagram.
    std::vector<char> done(network.links.size(), 0);
    for (int step = 0; step < request.harden && step < static_cast<int>(p.size()); ++step) {
        if (stop_ && stop_->load()) throw AnalysisStopped();
        const auto weights = DiagramImportance(*diagram, p);
        std::size_t best = p.size();
        for (std::size_t l = 0; l < weights.size(); ++l)
            if (!done[l] && (best == p.size() || weights[l].perfectU < weights[best].perfectU))
                best = l;
        done[best] = 1, p[best] = 0;
        found.harden.push_back({named(best), weights[best].perfectU});
        if (weights[best].perfectU == 0) break;  // nothing left to lower
    }
    // Each new link added alone: the sweep of the network with it.
    if (!request.candidates.empty()) {
        for (const Request::Candidate& candidate : request.candidates) {
            if (stop_ && stop_->load()) throw AnalysisStopped();
            SweepGraph links = Own().Graph();
            std::vector<long double> withP = given;
            if (candidate.u != candidate.v) {
                links.edges.push_back({candidate.u, candidate.v, 1});
                withP.push_back(candidate.p);
            }
            try {
                const LinkDiagram with =
                    BuildLinkDiagram(links, PlanLinks(links), subject_.terminals,
                                     policy_.sweepBudget, Controls(policy_.sweepSeconds));
                found.candidates.push_back({std::string(network.names[candidate.u]),
                                            std::string(network.names[candidate.v]), candidate.p,
                                            DiagramU(with, withP)});
            } catch (const SweepStopped&) {
                throw AnalysisStopped();
            } catch (const std::runtime_error& error) {
                found.noInvestments = std::string(error.what()) + "; no U with the new link " +
                                      std::string(network.names[candidate.u]) + "-" +
                                      std::string(network.names[candidate.v]);
                if (request.investmentsOptional) break;
                throw AnalysisError(found.noInvestments);
            }
        }
        std::stable_sort(found.candidates.begin(), found.candidates.end(),
                         [](const CandidateLink& a, const CandidateLink& b) { return a.U < b.U; });
    }
}

std::string Analysis::ConnectedCount() {
    if (!subject_.terminals.empty())
        throw AnalysisError(
            "the connected spanning subgraphs are counted for every node, not "
            "between terminals");
    if (subject_.inPiecesLinks >= 0) return "0";
    try {
        if (subject_.network && !subject_.dual) {
            const SweepGraph& links = Own().Graph();
            return LinkConnectedCount(links, PlanLinks(links), policy_.sweepBudget,
                                      Controls(policy_.sweepSeconds));
        }
        return DualConnectedCount(Graph(), Plan(), policy_.sweepBudget,
                                  Controls(policy_.sweepSeconds));
    } catch (const SweepStopped&) {
        throw AnalysisStopped();
    } catch (const SweepTooLarge& error) {
        throw AnalysisError(std::string(error.what()) + "; the count needs the sweep");
    } catch (const SweepOutOfTime& error) {
        throw AnalysisError(std::string(error.what()) + "; the count needs the sweep");
    }
}
