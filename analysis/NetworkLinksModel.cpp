/*
 * Answers for models whose elements are a network's links, numbered as the network lists them. The
 * graph, the diagram and the trial of a new link come from one OwnLinks, built on first use and
 * kept, so link indices agree between them. A stopped sweep leaves here as AnalysisStopped, while
 * one refused for its size passes to the caller unchanged.
 */
#include "NetworkLinksModel.h"

#include "LinkPlan.h"

OwnLinks& NetworkLinksModel::Own() {
    if (!own_)
        own_ = std::make_unique<OwnLinks>(subject().network->network, subject().terminals, Stop(),
                                          context_.ordering);
    return *own_;
}

std::string NetworkLinksModel::NoInvestments() const {
    return subject().network
               ? std::string()
               : "importance, hardening and new links are found for a network, not a typed table";
}

std::vector<long double> NetworkLinksModel::ElementP(long double p) const {
    return subject().linkP.empty()
               ? std::vector<long double>(subject().network->network.links.size(), p)
               : subject().linkP;
}

NamedLink NameLink(const Network& network, std::size_t l) {
    const Link& link = network.links[l];
    return NamedLink{std::string(network.names[link.u]), std::string(network.names[link.v]),
                     link.line, network.edgeNumbers};
}

NamedLink NetworkLinksModel::Element(std::size_t e) const {
    return NameLink(subject().network->network, e);
}

const LinkDiagram& NetworkLinksModel::Diagram() {
    try {
        return Own().Diagram(policy().sweepBudget, context_.Controls());
    } catch (const SweepStopped&) {
        throw AnalysisStopped();
    }
}

SampledImportance NetworkLinksModel::SampleImportance(const std::vector<long double>& p,
                                                      const SampleOptions& options) {
    return SampleLinkImportance(Own().Graph(), p, options, subject().terminals);
}

long double NetworkLinksModel::UWithLink(int u, int v, long double p,
                                         const std::vector<long double>& given) {
    // A copy, so the kept graph and its diagram stay without the trial link.
    SweepGraph links = Own().Graph();
    std::vector<long double> withP = given;
    // A loop joins nothing new, so both the edge and its p are left out; otherwise both are
    // appended, keeping p's index equal to the link's.
    if (u != v) {
        links.edges.push_back({u, v, 1});
        withP.push_back(p);
    }
    try {
        const LinkDiagram with = BuildLinkDiagram(links, PlanLinks(links), subject().terminals,
                                                  policy().sweepBudget, context_.Controls());
        return DiagramU(with, withP);
    } catch (const SweepStopped&) {
        throw AnalysisStopped();
    }
}
