/*
 * Counts, by number of failed links, the sets that leave the network apart. A frontier sweep
 * carries the connected sets' counts modulo several primes, and CountsBesides turns the residues
 * of its last state into the result.
 */
#include "FrontierSweep.h"
#include "LinkSweep.h"
#include "ModularArithmetic.h"
#include "PartitionEngine.h"

std::vector<std::string> LinkPolynomial(const SweepGraph& links, const SweepPlan& plan,
                                        std::size_t budget, const SweepControls& controls) {
    const auto m = static_cast<std::int64_t>(links.edges.size());
    if (m > MaxPolynomialLinks) throw PolynomialTooLarge(plan.width, m);
    const std::vector<std::uint64_t> primes = Primes(m + 1);
    // R_j, the connected sets with j links failed: j is at most m - (n - 1), past which too few
    // links work to join every node.
    const std::size_t span = static_cast<std::size_t>(
        std::max<std::int64_t>(m - static_cast<std::int64_t>(links.vertices) + 2, 1));
    // Values lie prime by prime: the count for j failed links modulo prime i is at i * span + j.
    // The triangle has m = n = 3, so span = 2.
    const std::size_t width = primes.size() * span;
    CheckFits(plan, width * sizeof(std::uint64_t), budget);
    struct Evaluator {
        const std::vector<std::uint64_t>& primes;
        std::size_t span;
        void Start(std::uint64_t* values) {
            for (std::size_t i = 0; i < primes.size(); ++i) values[i * span] = 1;
        }
        void operator()(int, const std::uint64_t* from, std::uint64_t* to, Branch branch) {
            if (!to) return;  // apart: C(m, k) - R_k later
            // A failed link moves each count up one place; what would pass the end of the span is
            // dropped, as too few links would be left to join every node.
            const std::size_t shift = branch == Branch::Fails ? 1 : 0;
            for (std::size_t i = 0; i < primes.size(); ++i) {
                const std::uint64_t prime = primes[i];
                const std::uint64_t* f = from + i * span;
                std::uint64_t* t = to + i * span;
                for (std::size_t j = 0; j + shift < span; ++j)
                    t[j + shift] = (t[j + shift] + f[j]) % prime;
            }
        }
    } evaluator{primes, span};
    const auto last =
        PartitionSweep<std::uint64_t>(links, plan, width, budget, evaluator, controls);
    return CountsBesides(primes, last.empty() ? nullptr : last.data(), span, m);
}
