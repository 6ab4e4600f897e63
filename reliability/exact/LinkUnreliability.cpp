/*
 * Finds U for several sets of link probabilities in a single sweep. Each set is first turned into
 * odds for the reduced graph, then carries its own probability mass from state to state, and u
 * gathers what ends disconnected. The outright part is folded back in last.
 */
#include <algorithm>

#include "LinkSweep.h"
#include "PartitionEngine.h"

std::vector<long double> LinkUnreliability(const LinkReduction& reduction, const SweepPlan& plan,
                                           std::span<const std::vector<long double>> failures,
                                           std::size_t budget, const SweepControls& controls) {
    const std::size_t count = failures.size();
    CheckFits(plan, count * sizeof(long double), budget);
    std::vector<ReducedOdds> odds;
    for (const auto& failure : failures) odds.push_back(ApplyReduction(reduction, failure));
    std::vector<long double> u(count, 0);
    // With no edge left nothing is swept and u stays 0, so U is the outright part alone: 0.028 for
    // the triangle at 0.1.
    if (!reduction.graph.edges.empty()) {
        struct Evaluator {
            const std::vector<ReducedOdds>& odds;
            std::vector<long double>& u;
            void Start(long double* values) { std::fill(values, values + odds.size(), 1.0L); }
            void operator()(int edge, const long double* from, long double* to, Branch branch) {
                for (std::size_t k = 0; k < odds.size(); ++k) {
                    const long double f = odds[k].failure[static_cast<std::size_t>(edge)];
                    // A null `to` means the branch leads to no further state; its mass then counts
                    // towards U'.
                    const long double mass = from[k] * (branch == Branch::Fails ? f : 1 - f);
                    (to ? to[k] : u[k]) += mass;
                }
            }
        } evaluator{odds, u};
        PartitionSweep<long double>(reduction.graph, plan, count, budget, evaluator, controls);
    }
    for (std::size_t k = 0; k < count; ++k) u[k] = odds[k].outright + (1 - odds[k].outright) * u[k];
    return u;
}
