/*
 * Judges a network by sweeping its own links, through the OwnLinks that the base class keeps.
 * Cuts() should run before EstimateAt(): it finds the low order whose sums the estimate reads when
 * links have their own p. Refusals in Cuts() become a reported reason, while U and the polynomial
 * let them pass to the caller; a stop becomes AnalysisStopped.
 */
#include "OwnLinksModel.h"

#include "Cuts.h"
#include "LinkPlan.h"
#include "LinkSampler.h"

void OwnLinksModel::Cuts(Findings& found) {
    std::string why;
    try {
        const LowOrder& low = Own().Low(subject().linkP, policy().sweepBudget, context_.Controls());
        found.cutsFound = true;
        // For a triangle with one p, D = 2, C = 3 and nextN = 1 give c2_ = 1 - (3 - 2) * 3 = -2,
        // as in its U = 3p^2 - 2p^3.
        found.D = low.D, found.C = low.C;
        // The next term's coefficient needs one p; with their own, P2 comes from the sums.
        if (subject().linkP.empty() && low.next)
            c2_ = low.nextN - (static_cast<double>(Own().Links()) - low.D) * low.C;
        return;
    } catch (const SweepStopped&) {
        throw AnalysisStopped();
    } catch (const SweepTooLarge& error) {
        why = error.what();
    } catch (const SweepOutOfTime& error) {
        why = error.what();
    }
    // Its bridges, counted without a sweep: the whole network's, never the terminals'.
    if (subject().known && subject().linkP.empty() && subject().terminals.empty()) {
        found.cutsFound = true;
        found.D = subject().known->D, found.C = subject().known->C;
        return;
    }
    // Reached only when the sweep was refused, the listing by flows gave way and no count of
    // bridges applies.
    found.cutsRefused = true;
    found.noCut =
        "its fewest links that disconnect it are counted by a sweep of its own links: " + why +
        "; listed by flows, they are more than " + std::to_string(MaxListedTerminalCuts) + " sets";
}

Estimate OwnLinksModel::EstimateAt(long double p, const Findings& found) {
    // Links with one p, or a low order not found yet, use the formula of the base model.
    if (!OwnP() || !Own().LowFound()) return FailureModel::EstimateAt(p, found);
    const LowOrder& low = *Own().LowFound();
    long double sum = 0;
    for (const long double each : subject().linkP) sum += each;
    // With W = 0.11, nextW = 0.006, a sum of 0.6 and V = 0.048, next is 0.11 + 0.006 - 0.066 +
    // 0.048 = 0.098, and the first term's relative excess 0.012 / 0.098, about 0.12.
    const long double next = low.W + low.nextW - low.W * sum + low.V;
    Estimate estimate{p, static_cast<double>(low.W), {}, {}, {}, {}};
    if (low.next)
        estimate.second = SecondOrderEstimate{next, next != 0 ? (low.W - next) / next : 0};
    return estimate;
}

int OwnLinksModel::Width() {
    return Own().Width();
}

double OwnLinksModel::JudgingWork() {
    return Own().States() * static_cast<double>(Own().Links());
}

std::vector<long double> OwnLinksModel::U(const std::vector<long double>& ps, std::size_t budget,
                                          double seconds) {
    // With the links' own p, every p asked for has the one U.
    std::vector<std::vector<long double>> failures;
    // One row is enough here, as p does not enter; otherwise there is one row for each p asked
    // for, with that p repeated for each link.
    if (OwnP()) failures.push_back(subject().linkP);
    for (std::size_t k = 0; !OwnP() && k < ps.size(); ++k)
        failures.emplace_back(static_cast<std::size_t>(Own().Links()), ps[k]);
    std::vector<long double> u;
    try {
        u = Own().U(failures, budget, context_.Controls(seconds));
    } catch (const SweepStopped&) {
        throw AnalysisStopped();
    }
    // Repeats the single U so that the answer matches ps in length: three p give three equal
    // values. With one p for all links the length is right already.
    u.resize(ps.size(), u.front());
    return u;
}

std::string OwnLinksModel::NoPolynomial() const {
    if (!subject().terminals.empty())
        return "the polynomial counts the sets of links that disconnect any node; with terminals "
               "it is not given";
    if (OwnP())
        return "the polynomial counts sets of links that fail alike: it needs one p for every "
               "link, and these links each have their own";
    return {};
}

std::vector<std::string> OwnLinksModel::Polynomial() {
    try {
        return Own().Polynomial(policy().sweepBudget, context_.Controls());
    } catch (const SweepStopped&) {
        throw AnalysisStopped();
    }
}

SampledU OwnLinksModel::Sample(long double p, const SampleOptions& options) {
    return SampleLinks(Own().Graph(), ElementP(p), options, subject().terminals);
}

std::optional<LinkFindings> OwnLinksModel::Links(const Findings& found, const CutListing& asked) {
    // The shares of U come from the diagram the other findings share, where it fits.
    const LinkDiagram* diagram = nullptr;
    // A refused sweep leaves the pointer null and the shares to first order, without failing the
    // request. A stop is not swallowed: Diagram() turns it into AnalysisStopped, which neither
    // handler catches.
    if (asked.sweptShares && asked.links > 0) try {
            diagram = &Diagram();
        } catch (const SweepTooLarge&) {  // first order
        } catch (const SweepOutOfTime&) {
        }
    return OwnLinkFindings(subject().network->network, found.D, asked.cuts, asked.links,
                           ElementP(asked.p), OwnP(), diagram, context_.stop, subject().terminals);
}

std::string OwnLinksModel::ConnectedCount() {
    if (!subject().terminals.empty())
        throw AnalysisError(
            "the connected spanning subgraphs are counted for every node, not between terminals");
    const SweepGraph& links = Own().Graph();
    // Plans the graph anew, since the plan kept in OwnLinks is private to it.
    return LinkConnectedCount(links, PlanLinks(links), policy().sweepBudget, context_.Controls());
}

std::optional<Drawing> OwnLinksModel::Draw(int D) {
    return DrawNetwork(*subject().network, D, subject().terminals);
}
