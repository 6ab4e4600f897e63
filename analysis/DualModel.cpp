/*
 * Answers for a dual with one p for every link, by counting short cycles, sweeping the dual and
 * sampling it. The sweep graph, the plans, the sampler and the diagram are built on first use and
 * then kept: Graph feeds LayersPlan, which feeds Plan, and the sweeps for U and the polynomial
 * take both Graph and Plan. Errors of size and time pass through U, Polynomial and Diagram for the
 * caller to decide on, while Links catches them itself.
 */
#include "DualModel.h"

#include <limits>

#include "Cuts.h"
#include "CycleConstant.h"
#include "DualDiagram.h"
#include "FrontierSweep.h"
#include "Limits.h"
#include "LinkPlan.h"

// Constants already known for the subject win over a count. A finished count without a result
// leaves cutsRefused as it was, while one past its step limit sets it, so that "none this short"
// can be told from "no answer".
void DualModel::Cuts(Findings& found) {
    if (subject().known) {
        found.cutsFound = true;
        found.D = subject().known->D, found.C = subject().known->C;
        return;
    }
    try {
        if (const auto constants = CycleConstant(*subject().dual, policy().cycleSteps, Stop())) {
            found.cutsFound = true;
            found.D = constants->D, found.C = constants->C;
            return;
        }
        found.noCut = "no cut of 5 links or fewer";
        if (!subject().network)
            found.noCut +=
                ": the dual has no cycle of length 2 to 5; a forgotten outer face is the usual "
                "cause";
    } catch (const CountStopped&) {
        throw AnalysisStopped();
    } catch (const WorkLimitExceeded&) {
        found.cutsRefused = true;
        found.noCut = "the count of the dual's cycles stopped after its step limit";
    }
}

// The leading :: picks the free function; without it the name would find this member. A step limit
// reached falls through the handler to nullopt, so the next term is merely absent.
std::optional<double> DualModel::SecondCoefficient(const Findings& found) {
    if (found.cutsFound && found.D >= 1) try {
            return ::SecondCoefficient(*subject().dual, found.D, found.C, policy().cycleSteps,
                                       Stop());
        } catch (const CountStopped&) {
            throw AnalysisStopped();
        } catch (const WorkLimitExceeded&) {
            // No next term within the count's budget: U says what matters.
        }
    return std::nullopt;
}

const SweepGraph& DualModel::Graph() {
    if (!graph_) graph_ = DualGraph(*subject().dual, subject().loops);
    return *graph_;
}

// The layers' plan is kept while states times links stays within JudgingSweepWork: 1000 states and
// 20 links count as 20000. Above the limit, the search for another order starts from that plan,
// and its result is kept for later sweeps.
const SweepPlan& DualModel::Plan() {
    if (plan_) return *plan_;
    if (LayersPlan().States() * static_cast<double>(Graph().Links()) <= JudgingSweepWork)
        plan_ = LayersPlan();
    else
        plan_ = SearchOrder(Graph(), LayersPlan(), Stop(), context_.ordering);
    return *plan_;
}

const SweepPlan& DualModel::LayersPlan() {
    if (!layersPlan_) layersPlan_ = PlanSweep(Graph());
    return *layersPlan_;
}

const SampleModel& DualModel::Sampling() {
    if (!sampling_) {
        // A failed build leaves sampling_ null, and CutsFromSamples takes null to mean that there
        // are no listed cuts to read.
        try {
            sampling_ = std::make_unique<SampleModel>(Graph());
        } catch (const SampleTooLarge& error) {
            throw AnalysisError(error.what());
        }
    }
    return *sampling_;
}

bool DualModel::Sweepable() {
    return Graph().Links() > 0;
}

int DualModel::Width() {
    return Plan().width;
}

// The size test short-circuits, so Graph() is not built here for a large dual. Infinity exceeds
// the limit in Analysis::Judge, which then runs no sweep.
double DualModel::JudgingWork() {
    // Planned only for a dual small enough: a large one is not even planned unasked.
    if (subject().dual->NonZeros() / 2 > JudgedDualEdges || Graph().Links() == 0)
        return std::numeric_limits<double>::infinity();
    return LayersPlan().States() * static_cast<double>(Graph().Links());
}

std::vector<long double> DualModel::U(const std::vector<long double>& ps, std::size_t budget,
                                      double seconds) {
    try {
        return SweepUnreliability(Graph(), Plan(), ps, budget, context_.Controls(seconds));
    } catch (const SweepStopped&) {
        throw AnalysisStopped();
    }
}

std::vector<std::string> DualModel::Polynomial() {
    try {
        return SweepPolynomial(Graph(), Plan(), policy().sweepBudget, context_.Controls());
    } catch (const SweepStopped&) {
        throw AnalysisStopped();
    }
}

SampledU DualModel::Sample(long double p, const SampleOptions& options) {
    return SampleUnreliability(Sampling(), p, options);
}

void DualModel::CutsFromSamples(Findings& found) {
    // Without a dual cycle of 2 to 5 links, the sampler's listed cuts give D and C.
    if (found.cutsFound || !sampling_ || sampling_->Cuts().Shortest() <= 0) return;
    found.cutsFound = true;
    found.noCut.clear();
    found.D = sampling_->Cuts().Shortest();
    found.C = static_cast<double>(sampling_->Cuts().CountOfSize(found.D));
}

bool DualModel::ListsCuts(const Findings& found) const {
    return found.D <= 5;
}

std::optional<LinkFindings> DualModel::Links(const Findings& found, const CutListing& asked) {
    // The shares of U from the diagram the importance shares, within the policy's budget, time
    // and stop; where it does not fit, first order.
    const LinkDiagram* diagram = nullptr;
    // After either empty handler `diagram` is still null, and the listing goes on without it.
    // AnalysisStopped is not caught, so a stop still ends the request.
    if (asked.sweptShares && asked.links > 0) try {
            diagram = &Diagram();
        } catch (const SweepTooLarge&) {
        } catch (const SweepOutOfTime&) {
        }
    if (!subject().network)
        return DualLinks(*subject().dual, found.D, asked.cuts, asked.links, asked.p, diagram,
                         context_.stop);
    return NetworkLinks(*subject().network, found.D, asked.cuts, asked.links, asked.p, diagram,
                        context_.stop);
}

const LinkDiagram& DualModel::Diagram() {
    if (!diagram_) {
        // A typed table may count billions of links: spread past the sampler's limit, none.
        std::optional<DualMultigraph> spread =
            subject().network ? SpreadDual(*subject().network) : SpreadLinks(Graph());
        // Thrown as SweepTooLarge, so that Links falls back just as it does for a diagram over
        // budget.
        if (!spread)
            throw SweepTooLarge(Width(), "the table counts more links than a diagram can hold");
        try {
            // A throw leaves diagram_ empty, and the next call tries again. Once built, the
            // diagram is shared by reference and lives as long as the model.
            diagram_ = BuildDualDiagram(*spread, policy().sweepBudget, context_.Controls());
        } catch (const SweepStopped&) {
            throw AnalysisStopped();
        }
    }
    return *diagram_;
}

std::string DualModel::ConnectedCount() {
    return DualConnectedCount(Graph(), Plan(), policy().sweepBudget, context_.Controls());
}

std::optional<Drawing> DualModel::Draw(int D) {
    return subject().network ? DrawNetwork(*subject().network, D, subject().terminals)
                             : DrawDual(*subject().dual, D);
}
