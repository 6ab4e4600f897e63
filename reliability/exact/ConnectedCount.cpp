/*
 * Counts the sets of working links that leave a network connected, either through its planar dual,
 * as forests of failed edges, or through its own links. Both functions sweep the links with one
 * residue per prime in each state, the number of choices that lead there, and turn the final
 * residues into the returned string.
 */
#include "FrontierSweep.h"
#include "LinkSweep.h"
#include "ModularArithmetic.h"
#include "PartitionEngine.h"
#include "SweepEngine.h"

std::string DualConnectedCount(const SweepGraph& dual, const SweepPlan& plan, std::size_t budget,
                               const SweepControls& controls) {
    // The network stays connected exactly when its failed links' dual edges are a forest; a
    // loop (a bridge) failing is a cycle alone: the forests of the dual, loops left working.
    const std::vector<std::uint64_t> primes = Primes(dual.Links() + 1);
    const std::size_t width = primes.size();
    CheckFits(plan, width * sizeof(std::uint64_t), budget);
    struct Evaluator {
        const std::vector<std::uint64_t>& primes;
        void Start(std::uint64_t* values) { std::fill(values, values + primes.size(), 1); }
        void operator()(const SweepGraph::Edge& edge, const std::uint64_t* from, std::uint64_t* to,
                        Fate fate) {
            // The failed edges would hold a cycle, so these choices add to no state.
            if (fate == Fate::Closes || fate == Fate::ClosesTwice) return;
            for (std::size_t i = 0; i < primes.size(); ++i) {
                // An edge stands for `width` parallel links, of which at most one can fail without
                // closing a cycle: a single edge of width 3 gives 1 + 3 = 4 forests, the
                // triangle's 4 connected sets.
                const std::uint64_t ways =
                    fate == Fate::Stays ? 1 : static_cast<std::uint64_t>(edge.width) % primes[i];
                // Added, not assigned: several states can lead to the same one.
                to[i] = (to[i] + MulMod(from[i], ways, primes[i])) % primes[i];
            }
        }
    } evaluator{primes};
    const auto last = Sweep<std::uint64_t>(dual, plan, width, budget, evaluator, controls);
    return FromResidues(primes, last.empty() ? nullptr : last.data());
}

std::string LinkConnectedCount(const SweepGraph& links, const SweepPlan& plan, std::size_t budget,
                               const SweepControls& controls) {
    const std::vector<std::uint64_t> primes =
        Primes(static_cast<std::int64_t>(links.edges.size()) + 1);
    const std::size_t width = primes.size();
    CheckFits(plan, width * sizeof(std::uint64_t), budget);
    struct Evaluator {
        const std::vector<std::uint64_t>& primes;
        void Start(std::uint64_t* values) { std::fill(values, values + primes.size(), 1); }
        void operator()(int, const std::uint64_t* from, std::uint64_t* to, Branch) {
            if (!to) return;  // apart
            // Failing and working each stand for one choice of that link, so the branch carries no
            // factor and the counts just add up.
            for (std::size_t i = 0; i < primes.size(); ++i) to[i] = (to[i] + from[i]) % primes[i];
        }
    } evaluator{primes};
    const auto last =
        PartitionSweep<std::uint64_t>(links, plan, width, budget, evaluator, controls);
    return FromResidues(primes, last.empty() ? nullptr : last.data());
}
