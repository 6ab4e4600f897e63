#include "OwnLinks.h"

OwnLinks::OwnLinks(const Network& network) : graph_(LinksGraph(network)) {}

const SweepPlan& OwnLinks::Plan() {
    if (!plan_) plan_ = PlanSweep(graph_);
    return *plan_;
}

const SweepPlan& OwnLinks::ReducedPlan() {
    if (!reduction_) reduction_ = ReduceLinks(graph_);
    if (!reducedPlan_) reducedPlan_ = PlanSweep(reduction_->graph);
    return *reducedPlan_;
}

int OwnLinks::Width() {
    return ReducedPlan().width;
}

const LowOrder& OwnLinks::Low(std::span<const long double> linkP, std::size_t budget,
                              const SweepControls& controls) {
    if (!low_) low_ = LinkLowOrder(graph_, Plan(), linkP, budget, controls);
    return *low_;
}

std::vector<long double> OwnLinks::U(std::span<const std::vector<long double>> failures,
                                     std::size_t budget, const SweepControls& controls) {
    const SweepPlan& plan = ReducedPlan();
    return LinkUnreliability(*reduction_, plan, failures, budget, controls);
}

std::vector<std::string> OwnLinks::Polynomial(std::size_t budget, const SweepControls& controls) {
    return LinkPolynomial(graph_, Plan(), budget, controls);
}
