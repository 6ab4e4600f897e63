/*
 * Runs a caller's sweep over the input network's own links, after settling the p of the elements
 * and the order to take them in. Nodes that can fail are recast as groups of links, so the sweep
 * handles links and groups alone. If planning or sweeping proves too large or too slow, control
 * passes to the caller's sampler where sampling is asked for, else to a refusal. The callbacks
 * store the answers themselves.
 */
#include "OwnLinksSweep.h"

#include <string>

#include "LinkPlan.h"
#include "LinkReduction.h"

namespace {

// The subject's groups that may fail, then each node that may fail as the group of its links;
// their p appended to `linkP`.
OwnLinksGroups GroupsOf(const Subject& subject, std::vector<long double>& linkP) {
    // Groups and the p appended to linkP must keep the same order, as they are matched by
    // position. With 3 links, one group at 0.05 and node p of 0 and 0.2, linkP ends in 0.05, 0.2:
    // element 3 is the group, element 4 the second node.
    OwnLinksGroups groups = subject.groups.Failing();
    linkP.insert(linkP.end(), subject.groups.p.begin(), subject.groups.p.end());
    const Network& network = subject.network->network;
    std::vector<std::vector<int>> linksOf(network.names.size());
    for (std::size_t e = 0; e < network.links.size(); ++e) {
        linksOf[static_cast<std::size_t>(network.links[e].u)].push_back(static_cast<int>(e));
        // A link from a node to itself is listed once, not twice, in that node's group.
        if (network.links[e].v != network.links[e].u)
            linksOf[static_cast<std::size_t>(network.links[e].v)].push_back(static_cast<int>(e));
    }
    for (std::size_t v = 0; v < subject.nodeP.size(); ++v) {
        if (subject.nodeP[v] == 0) continue;
        groups.push_back(std::move(linksOf[v]));
        linkP.push_back(subject.nodeP[v]);
    }
    return groups;
}

}  // namespace

bool SweepOwnLinks(QuestionContext& context, const Request& request, Findings& found,
                   std::string_view option, const OwnLinksSweeper& sweep,
                   const OwnLinksSampler& sample) {
    const Subject& subject = context.Of();
    if (!subject.network) return false;
    const std::string name(option);
    // Returns false so that callers can write `return refuse(…)`; it comes back only where the
    // request lets other findings stand.
    auto refuse = [&](const std::string& why) {
        if (!request.investmentsOptional) throw AnalysisError(why);
        found.unanswered.push_back(why);
        return false;
    };
    const Network& network = subject.network->network;
    std::vector<long double> linkP = subject.linkP;
    // An empty linkP means one p for all links: the first asked, or 0 where none is.
    if (linkP.empty())
        linkP.assign(network.links.size(), request.ps.empty() ? 0 : request.ps.front());
    const SweepGraph links = LinksGraph(network);
    const bool alsoFailing = !subject.nodeP.empty() || !subject.groups.empty();
    auto sampleOr = [&](const std::string& refused) {
        if (!sample || !request.sample) return refuse(refused + "; " + name + " needs the sweep");
        // The result is still false after sampling: true means that the sweep itself finished.
        sample(links, linkP, refused);
        context.StopPoint();
        return false;
    };
    try {
        // The sweep's p: the links', then the groups'; a sampler takes the links' alone and draws
        // the nodes and groups itself.
        std::vector<long double> elementP = linkP;
        const OwnLinksGroups groups = alsoFailing ? GroupsOf(subject, elementP) : OwnLinksGroups{};
        const SweepPlan plan =
            alsoFailing ? PlanLinksWithGroups(links, groups, context.Stop(), context.Ordering())
                        : PlanLinks(links, context.Stop(), context.Ordering());
        context.StopPoint();
        sweep(links, plan, elementP, context.Spend().sweepBudget, context.Controls(), groups);
    } catch (const SweepStopped&) {
        throw AnalysisStopped();
    } catch (const SweepTooLarge& error) {
        return sampleOr(error.what());
    } catch (const SweepOutOfTime& error) {
        return sampleOr(error.what());
    }
    context.StopPoint();
    return true;
}
