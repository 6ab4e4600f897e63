/*
 * Counts the failing link sets of each size exactly, and evaluates U from those counts. The sweep
 * counts the forests of the dual modulo several primes, and CountsBesides turns these residues
 * into decimal strings, the sets besides the forests. PolynomialU then reads such strings as the
 * coefficients of p^k (1 - p)^(m - k), going through logarithms where long double cannot hold a
 * term.
 */
#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "FrontierSweep.h"
#include "ModularArithmetic.h"
#include "SweepEngine.h"

SweepTooLarge PolynomialTooLarge(int width, std::int64_t links) {
    return SweepTooLarge(width, "the polynomial would have " + std::to_string(links + 1) +
                                    " counts; it is given for at most " +
                                    std::to_string(MaxPolynomialLinks) + " links");
}

std::vector<std::string> SweepPolynomial(const SweepGraph& graph, const SweepPlan& plan,
                                         std::size_t budget, const SweepControls& controls) {
    const std::int64_t links = graph.Links();
    // Refused before the primes are made and the sweep starts.
    if (links > MaxPolynomialLinks) throw PolynomialTooLarge(plan.width, links);
    const std::vector<std::uint64_t> primes = Primes(links + 1);
    // F_j, the sets of j failed dual edges that are a forest, j < vertices: per prime.
    const std::size_t span = static_cast<std::size_t>(std::max(graph.vertices, 1));
    // One state's values are laid end to end, span residues for each prime: F_j modulo primes[i]
    // sits at i * span + j.
    const std::size_t width = primes.size() * span;
    CheckFits(plan, width * sizeof(std::uint64_t), budget);
    struct Evaluator {
        const std::vector<std::uint64_t>& primes;
        std::size_t span;
        // The empty set is the one forest of no edges. The other coefficients are not written
        // here, so they must already be zero.
        void Start(std::uint64_t* values) {
            for (std::size_t i = 0; i < primes.size(); ++i) values[i * span] = 1;
        }
        void operator()(const SweepGraph::Edge& edge, const std::uint64_t* from, std::uint64_t* to,
                        Fate fate) {
            if (fate == Fate::Closes || fate == Fate::ClosesTwice) return;  // C(m, k) - F_k later
            for (std::size_t i = 0; i < primes.size(); ++i) {
                const std::uint64_t prime = primes[i];
                const std::uint64_t* f = from + i * span;
                std::uint64_t* t = to + i * span;
                if (fate == Fate::Stays) {
                    for (std::size_t j = 0; j < span; ++j) t[j] = (t[j] + f[j]) % prime;
                } else {  // one of the width fails: width ways, one more edge of the forest
                    const std::uint64_t ways = static_cast<std::uint64_t>(edge.width) % prime;
                    // The last coefficient has nowhere to move to, and nothing is lost by it: a
                    // forest on v vertices has at most v - 1 edges. With width 3, F = 1, 0 adds 0,
                    // 3 to the target.
                    for (std::size_t j = 0; j + 1 < span; ++j)
                        t[j + 1] = (t[j + 1] + MulMod(f[j], ways, prime)) % prime;
                }
            }
        }
    } evaluator{primes, span};
    const auto last = Sweep<std::uint64_t>(graph, plan, width, budget, evaluator, controls);
    // A sweep that ends with no values passes null, as EverySet does for no forests at all.
    const std::uint64_t* forests = last.empty() ? nullptr : last.data();
    return CountsBesides(primes, forests, span, links);
}

// With no forests to take away, the counts are the plain binomials: 1, 3, 3, 1 for 3 links. There
// is no plan here, so the error carries width 0.
std::vector<std::string> EverySet(std::int64_t links) {
    if (links > MaxPolynomialLinks) throw PolynomialTooLarge(0, links);
    return CountsBesides({}, nullptr, 0, links);
}

std::vector<long double> PolynomialU(const std::vector<std::string>& N,
                                     std::span<const long double> ps) {
    const auto m = static_cast<long double>(N.size()) - 1;
    std::vector<long double> u;
    for (const long double p : ps) {
        long double sum = 0;
        for (std::size_t k = 0; k < N.size(); ++k) {
            // A zero count adds nothing, and its zero term would otherwise take the slow path
            // below.
            if (N[k] == "0") continue;
            // Handled apart so that both logarithms below are finite.
            if (p == 0 || p == 1) {  // only the empty set, or only every link, fails
                if ((p == 0 && k == 0) || (p == 1 && k + 1 == N.size())) sum += 1;
                continue;
            }
            const long double count = std::strtold(N[k].c_str(), nullptr);
            const auto failed = static_cast<long double>(k);
            long double term = count * std::pow(p, failed) * std::pow(1 - p, m - failed);
            // An infinite count times a power that underflowed to 0 is NaN, which isfinite catches
            // too.
            if (!std::isfinite(term) || term == 0) {  // a count past long double, or underflow
                const mpz_class exact(N[k]);
                long exponent = 0;
                // The count is mantissa * 2^exponent with the mantissa in [0.5, 1), as 12 = 0.75 *
                // 2^4, so its logarithm is found without the count itself having to fit.
                const double mantissa = mpz_get_d_2exp(&exponent, exact.get_mpz_t());
                term = std::exp(std::log(static_cast<long double>(mantissa)) +
                                exponent * std::log(2.0L) + failed * std::log(p) +
                                (m - failed) * std::log1p(-p));
            }
            sum += term;
        }
        u.push_back(sum);
    }
    return u;
}
