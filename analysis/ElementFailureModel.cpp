/*
 * Answers for networks where nodes, or groups of links, fail as well as links. Each is an element
 * with one number: links first, then nodes, then groups, and the vectors of p, the sets and the
 * names all follow that order. The main road is a decision diagram over the elements, built once
 * and then evaluated at any p for U, the low orders, the cuts and the shares. Where it is too
 * large or not built, the minimum sets from Sets, found by single points of failure or by flows,
 * give D, C and a first-order ranking. The plan, the diagram, its last refusal and the sets are
 * kept for the model's life.
 */
#include "ElementFailureModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Drawing.h"
#include "ElementCuts.h"
#include "ElementDiagram.h"
#include "Limits.h"
#include "LinkPlan.h"
#include "LinkReduction.h"
#include "LinkSampler.h"
#include "MixedCuts.h"
#include "NetworkLinksModel.h"

// The subject must hold a network, as it is read here without a check.
ElementFailureModel::ElementFailureModel(const ModelContext& context)
    : FailureModel(context), graph_(LinksGraph(context.subject.network->network)) {}

// A node with p = 0 counts as one that cannot fail, and with no nodeP at all none can. nodeP must
// not be longer than the graph has vertices.
std::vector<char> ElementFailureModel::Fails() const {
    std::vector<char> fails(static_cast<std::size_t>(graph_.vertices), 0);
    for (std::size_t v = 0; v < subject().nodeP.size(); ++v) fails[v] = subject().nodeP[v] > 0;
    return fails;
}

const char* ElementFailureModel::Elements() const {
    return subject().groups.empty()  ? "links and nodes"
           : subject().nodeP.empty() ? "links and groups"
                                     : "links, nodes and groups";
}

// Gives a size at which some cut exists, which need not be D. Two triangles sharing a node, with a
// terminal at an outer corner of each, give 2 where the terminals cannot fail, yet the shared node
// alone parts them if it may fail.
int ElementFailureModel::Fewest() const {
    // A terminal that may fail is a cut of its own; else a node's links are.
    const std::vector<char> fails = Fails();
    for (std::size_t v = 0; v < subject().terminals.size(); ++v)
        if (subject().terminals[v] && fails[v]) return 1;
    return std::max(1, FewestLinksOfATerminal(graph_, subject().terminals));
}

// Lays out the p in element order. A subject with its own linkP ignores p altogether. A triangle
// with links at 0.1, 0.2, 0.3, no nodeP and one group at 0.05 gives 0.1, 0.2, 0.3, 0, 0, 0, 0.05.
std::vector<long double> ElementsP(const Subject& subject, long double p) {
    const Network& network = subject.network->network;
    std::vector<long double> elements =
        subject.linkP.empty() ? std::vector<long double>(network.links.size(), p) : subject.linkP;
    // Nodes that never fail still take their places, as zeros; without them the groups' numbers
    // would slide down onto the nodes'.
    if (subject.nodeP.empty())
        elements.resize(elements.size() + network.names.size(), 0);
    else
        elements.insert(elements.end(), subject.nodeP.begin(), subject.nodeP.end());
    elements.insert(elements.end(), subject.groups.p.begin(), subject.groups.p.end());
    return elements;
}

std::vector<long double> ElementFailureModel::ElementP(long double p) const {
    return ElementsP(subject(), p);
}

// The way back from an element's number to its name, by the same layout. With 3 links and 3 nodes,
// e = 4 is the second node and e = 6 the first group. Nodes and groups put their name in u and set
// a flag.
NamedLink ElementFailureModel::Element(std::size_t e) const {
    const Network& network = subject().network->network;
    if (e < network.links.size()) return NameLink(network, e);
    NamedLink element;
    if (const std::size_t nodes = network.links.size() + network.names.size(); e >= nodes) {
        element.u = subject().groups.names[e - nodes];
        element.group = true;
        return element;
    }
    element.u = std::string(network.names[e - network.links.size()]);
    element.node = true;
    return element;
}

// The diagram depends on the graph and on which elements may fail, not on how likely they are, so
// one serves each p. Once it is built, the budget and the seconds of later calls no longer matter.
// Running out of time is not remembered, unlike a refusal for size: a later call tries again.
const LinkDiagram& ElementFailureModel::Diagram(std::size_t budget, double seconds) {
    if (diagram_) return *diagram_;
    // Refused once in a budget, refused again in it or a smaller one, for the same reason.
    if (refused_ && budget <= refusedBudget_) throw *refused_;
    if (!plan_)
        plan_ = PlanLinksWithGroups(graph_, subject().groups.Failing(), Stop(), context_.ordering);
    try {
        diagram_ = BuildElementDiagram(graph_, *plan_, Fails(), subject().terminals, budget,
                                       context_.Controls(seconds), subject().groups.Failing());
    } catch (const SweepStopped&) {
        throw AnalysisStopped();
    } catch (const SweepTooLarge& error) {
        // A new build is tried only with a budget above the refused one, so this always holds the
        // largest budget refused so far.
        refused_ = error, refusedBudget_ = budget;
        throw;
    }
    return *diagram_;
}

const LinkDiagram& ElementFailureModel::Diagram() {
    return Diagram(policy().sweepBudget, policy().sweepSeconds);
}

// Finds the smallest sets of elements whose failure loses the network, trying D = 0, then D = 1,
// then larger sets by flows. An empty result means that they are not known this way, not that
// there are none. For the path a-b-c with failing nodes the links are 0 and 1 and the nodes 2, 3,
// 4: the sets are {0}, {1} and {3}, so D = 1 and C = 3.
const std::optional<ElementFailureModel::MinimumSets>& ElementFailureModel::Sets() {
    if (setsFound_) return sets_;
    setsFound_ = true;
    // Lost with nothing failed (in pieces): D = 0, the empty set.
    if (LostWithNothingFailed(graph_, subject().terminals)) return sets_ = MinimumSets{0, {{}}};
    auto points = SinglePointsOfFailure(graph_, Fails(), subject().terminals);
    // Groups are numbered after the links and nodes. One with p = 0 never fails, so it is no
    // single point of failure.
    if (points && !subject().groups.empty()) {
        // A group whose links alone part the network is one more.
        const auto base = static_cast<int>(graph_.edges.size()) + graph_.vertices;
        for (std::size_t g = 0; g < subject().groups.size(); ++g)
            if (subject().groups.p[g] > 0 &&
                PartedWithout(graph_, subject().groups.links[g], subject().terminals))
                points->push_back(base + static_cast<int>(g));
    }
    // With D = 0 ruled out above, any single point settles D = 1, and the points are the whole
    // list.
    if (points && !points->empty()) {
        sets_ = MinimumSets{1, {}};
        for (const int e : *points) sets_->sets.push_back({e});
        return sets_;
    }
    // The sets by flows know nothing of groups: beyond the diagram, none.
    if (!subject().groups.empty()) return sets_;
    MinimumSets found;
    const auto D = VisitMixedCuts(graph_, Fails(), subject().terminals, Fewest(),
                                  MaxListedTerminalCuts, [&](const std::vector<int>& cut) {
                                      // Returning false ends the visit when a stop is asked for;
                                      // the check after it throws before a partial list could be
                                      // kept as the answer.
                                      found.sets.push_back(cut);
                                      return !context_.Stopped();
                                  });
    if (context_.Stopped()) throw AnalysisStopped();
    if (D) found.D = *D, sets_ = std::move(found);
    return sets_;
}

// The diagram is preferred once it exists, since it can give the next order too; asking for Low
// never builds it.
std::optional<LowOrder> ElementFailureModel::Low(long double p) {
    const std::vector<long double> elements = ElementP(p);
    if (diagram_) return DiagramLowOrder(*diagram_, Fewest(), elements);
    const auto& sets = Sets();
    if (!sets) return std::nullopt;
    return LowOrderOfSets(sets->D, sets->sets, elements);
}

void ElementFailureModel::Cuts(Findings& found) {
    // A small network's diagram gives the next term too; a large one's single points of failure
    // come first, without it.
    std::string why;
    // Turns a refusal into words in why, which then also tells that the diagram was tried. A stop
    // is not caught and ends the search.
    auto diagram = [&] {
        try {
            Diagram();
        } catch (const SweepTooLarge& error) {
            why = error.what();
        } catch (const SweepOutOfTime& error) {
            why = error.what();
        }
    };
    if (JudgingWork() <= JudgingSweepWork) diagram();
    // Only D and C are read from this; EstimateAt asks again at the p that counts.
    std::optional<LowOrder> low = Low(0.5L);
    // A large network whose sets are unknown gets its first try at the diagram here, within the
    // policy's full budget. An empty why keeps a build that has just failed from being run twice.
    if (!low && !diagram_ && why.empty()) {
        diagram();
        if (diagram_) low = Low(0.5L);
    }
    if (low) {
        found.cutsFound = true;
        found.D = low->D, found.C = low->C;
        return;
    }
    found.cutsRefused = true;
    found.noCut = std::string("its fewest ") + Elements() +
                  " that split it are counted by the sweep of its " + Elements() + ": " + why;
}

// P is W, the summed products of the minimum sets. Without a low order the base class estimates.
Estimate ElementFailureModel::EstimateAt(long double p, const Findings& found) {
    const std::optional<LowOrder> low = Low(p);
    if (!low) return FailureModel::EstimateAt(p, found);
    Estimate estimate{p, static_cast<double>(low->W), {}, {}, {}, {}};
    if (low->next) {
        long double sum = 0;
        for (const long double each : ElementP(p)) sum += each;
        // Carries P one order further: nextW adds the failing sets one element larger, W * sum
        // takes off the chance that something else fails too, and V puts back each set's own
        // members. For a triangle's links at 0.1, 0.2, 0.3, W = 0.11, nextW = 0.006, sum = 0.6 and
        // V = 0.048, so next = 0.11 + 0.006 - 0.066 + 0.048 = 0.098.
        const long double next = low->W + low->nextW - low->W * sum + low->V;
        // The error of P relative to next: (0.11 - 0.098) / 0.098 is about 0.12. A next of 0 gives
        // 0 instead of a division by zero.
        estimate.second = SecondOrderEstimate{next, next != 0 ? (low->W - next) / next : 0};
    }
    return estimate;
}

// Needs the plan only, not the diagram; whichever of Width and Diagram comes first makes the plan
// for both.
int ElementFailureModel::Width() {
    if (!plan_)
        plan_ = PlanLinksWithGroups(graph_, subject().groups.Failing(), Stop(), context_.ordering);
    return plan_->width;
}

// Three states to the power of the width, times the number of elements: width 4 with 6 links and 5
// nodes gives 81 * 11 = 891. Beyond MaxElementWidth the answer is infinite, so that no comparison
// with a limit lets an unasked sweep start.
double ElementFailureModel::JudgingWork() {
    // States grow with the frontier's nodes, each up, down, or in a piece: bounded so.
    const int width = Width();
    if (width > MaxElementWidth) return std::numeric_limits<double>::infinity();
    return std::pow(3.0, width) *
           static_cast<double>(graph_.edges.size() + graph_.vertices + subject().groups.size());
}

// The build is paid for once; each p then costs one evaluation of the same diagram.
std::vector<long double> ElementFailureModel::U(const std::vector<long double>& ps,
                                                std::size_t budget, double seconds) {
    const LinkDiagram& diagram = Diagram(budget, seconds);
    std::vector<long double> u;
    for (const long double p : ps) u.push_back(DiagramU(diagram, ElementP(p)));
    return u;
}

// Never empty here, so Analysis refuses a request for the polynomial before any sweep.
std::string ElementFailureModel::NoPolynomial() const {
    return std::string("the polynomial counts sets of links that fail alike; where ") + Failing() +
           " it is not given";
}

const char* ElementFailureModel::Failing() const {
    return subject().groups.empty()  ? "nodes fail too"
           : subject().nodeP.empty() ? "links fail in groups too"
                                     : "nodes and groups of links fail too";
}

std::vector<std::string> ElementFailureModel::Polynomial() {
    throw AnalysisError(NoPolynomial());
}

SampledU ElementFailureModel::Sample(long double p, const SampleOptions& options) {
    const std::vector<long double> elements = ElementP(p);
    const std::size_t m = graph_.edges.size();
    const auto n = static_cast<std::size_t>(graph_.vertices);
    // The spans look into elements, which must live until the sampling returns. Nodes that cannot
    // fail are passed as an empty span rather than as zeros, and the groups go in on their own,
    // with their p.
    return SampleElements(graph_, std::span(elements).first(m),
                          subject().nodeP.empty() ? std::span<const long double>{}
                                                  : std::span(elements).subspan(m, n),
                          options, subject().terminals, &subject().groups);
}

std::optional<LinkFindings> ElementFailureModel::Links(const Findings& found,
                                                       const CutListing& asked) {
    LinkFindings findings;
    // The minimum sets beyond the diagram (single points, or flows) name a large network's
    // cuts without it.
    const LinkDiagram* diagram = diagram_ ? &*diagram_ : nullptr;
    // A diagram already built is used whatever its size; a new one is built only for a small
    // network. On a refusal the pointer stays null and the reason goes on to SetFindings.
    if (!diagram && JudgingWork() <= JudgingSweepWork) try {
            diagram = &Diagram();
        } catch (const SweepTooLarge& error) {
            findings.note = error.what();
        } catch (const SweepOutOfTime& error) {
            findings.note = error.what();
        }
    if (!diagram) return SetFindings(asked, findings.note);
    // Every minimum cut is visited to count each element's; the first ones are named.
    std::vector<long long> inCuts(diagram->links, 0);
    DiagramCuts(*diagram, found.D, [&](const std::vector<int>& cut) {
        if (context_.Stopped()) return false;
        if (static_cast<int>(findings.cuts.size()) < asked.cuts) {
            std::vector<NamedLink> named;
            // Sorting by number names a cut's links before its nodes, and its nodes before its
            // groups.
            std::vector<int> sorted = cut;
            std::sort(sorted.begin(), sorted.end());
            for (const int e : sorted) named.push_back(Element(static_cast<std::size_t>(e)));
            findings.cuts.push_back(std::move(named));
        }
        for (const int e : cut) ++inCuts[static_cast<std::size_t>(e)];
        return true;
    });
    if (asked.links > 0) {
        // Ranked by their share of U: what goes when the element never fails.
        const std::vector<long double> p = ElementP(asked.p);
        const long double u = DiagramU(*diagram, p);
        const auto importance = DiagramImportance(*diagram, p);
        std::vector<RankedLink> ranked;
        // With links at 0.1, 0.2, 0.3 in a triangle U is 0.098, and 0.02 if the last never fails:
        // its share is 0.078 / 0.098, about 0.80. The shares overlap, because a cut counts for
        // each of its members, so they can add up to more than 1. Elements that cannot fail are
        // left out.
        for (std::size_t e = 0; e < importance.size(); ++e)
            if (p[e] > 0)
                ranked.push_back(
                    {Element(e), inCuts[e],
                     u > 0 ? static_cast<double>((u - importance[e].perfectU) / u) : 0.0});
        // The stable sort leaves equal shares in element order, so the same input ranks the same
        // way each time.
        std::stable_sort(
            ranked.begin(), ranked.end(),
            [](const RankedLink& a, const RankedLink& b) { return a.share > b.share; });
        if (ranked.size() > static_cast<std::size_t>(asked.links))
            ranked.resize(static_cast<std::size_t>(asked.links));
        findings.ranked = std::move(ranked);
        findings.exactShares = true;
    }
    return findings;
}

// Does the work of Links without a diagram, from the minimum sets alone, so the shares are first
// order and exactShares is not set. For D = 0 the one empty set is listed as an empty cut and
// nothing is ranked.
LinkFindings ElementFailureModel::SetFindings(const CutListing& asked, const std::string& why) {
    LinkFindings findings;
    const auto& sets = Sets();
    if (!sets) {
        findings.note = "no cuts named: " + why;
        return findings;
    }
    // Each element ranked by its share of the sets' products (first order).
    const std::vector<long double> p = ElementP(asked.p);
    std::vector<long double> weight(p.size(), 0);
    std::vector<long long> inSets(p.size(), 0);
    long double sum = 0;
    for (const auto& set : sets->sets) {
        long double product = 1;
        for (const int e : set) product *= p[static_cast<std::size_t>(e)];
        sum += product;
        // In the triangle at 0.1, 0.2, 0.3 the products are 0.02, 0.03 and 0.06. The last link is
        // in two of them: 0.09 / 0.11, about 0.82, where the exact share is about 0.80.
        for (const int e : set)
            weight[static_cast<std::size_t>(e)] += product, ++inSets[static_cast<std::size_t>(e)];
        if (static_cast<int>(findings.cuts.size()) < asked.cuts) {
            std::vector<NamedLink> named;
            for (const int e : set) named.push_back(Element(static_cast<std::size_t>(e)));
            findings.cuts.push_back(std::move(named));
        }
    }
    for (std::size_t e = 0; e < p.size(); ++e)
        if (inSets[e] > 0)
            findings.ranked.push_back(
                {Element(e), inSets[e], sum > 0 ? static_cast<double>(weight[e] / sum) : 0.0});
    std::stable_sort(findings.ranked.begin(), findings.ranked.end(),
                     [](const RankedLink& a, const RankedLink& b) { return a.share > b.share; });
    if (findings.ranked.size() > static_cast<std::size_t>(asked.links))
        findings.ranked.resize(static_cast<std::size_t>(asked.links));
    return findings;
}

SampledImportance ElementFailureModel::SampleImportance(const std::vector<long double>&,
                                                        const SampleOptions&) {
    throw AnalysisError(std::string("where ") + Failing() +
                        ", the importance is found by the exact sweep only");
}

// U if one more link joined u and v, with given in element order. The diagram for it is built anew
// at each call and then dropped, so graph_ and diagram_ stay as they are, and a refusal of the
// sweep reaches the caller.
long double ElementFailureModel::UWithLink(int u, int v, long double p,
                                           const std::vector<long double>& given) {
    if (u == v) return DiagramU(Diagram(), given);  // a loop changes nothing
    SweepGraph links = graph_;
    const auto m = static_cast<std::ptrdiff_t>(graph_.edges.size());
    // The new link joins the links; the nodes' elements follow it.
    links.edges.push_back({u, v, 1});
    // The new p goes in right after the m links, moving nodes and groups up by one, just as the
    // longer edge list does. Put at the end it would be read as a group's. The old links keep
    // their numbers, so the groups' lists of links still hold, and the new link is in no group.
    std::vector<long double> withP(given.begin(), given.begin() + m);
    withP.push_back(p);
    withP.insert(withP.end(), given.begin() + m, given.end());
    try {
        const LinkDiagram with =
            BuildElementDiagram(links, PlanLinksWithGroups(links, subject().groups.Failing()),
                                Fails(), subject().terminals, policy().sweepBudget,
                                context_.Controls(), subject().groups.Failing());
        return DiagramU(with, withP);
    } catch (const SweepStopped&) {
        throw AnalysisStopped();
    }
}

std::string ElementFailureModel::ConnectedCount() {
    throw AnalysisError(
        std::string("the connected spanning subgraphs are counted over links alone, not where ") +
        Failing());
}

std::optional<Drawing> ElementFailureModel::Draw(int) {
    // The drawing colours links by the cuts of links alone: where nodes or groups fail too it is
    // drawn uncoloured.
    return DrawNetwork(*subject().network, 0, subject().terminals);
}
