#include "OwnLinksSweep.h"

#include <string>

#include "LinkPlan.h"
#include "LinkReduction.h"

bool SweepOwnLinks(QuestionContext& context, const Request& request, Findings& found,
                   std::string_view option, const OwnLinksSweeper& sweep,
                   const OwnLinksSampler& sample) {
    const Subject& subject = context.Of();
    if (!subject.network) return false;
    const std::string name(option);
    auto refuse = [&](const std::string& why) {
        if (!request.investmentsOptional) throw AnalysisError(why);
        found.unanswered.push_back(why);
        return false;
    };
    const Network& network = subject.network->network;
    std::vector<long double> linkP = subject.linkP;
    if (linkP.empty())
        linkP.assign(network.links.size(), request.ps.empty() ? 0 : request.ps.front());
    const SweepGraph links = LinksGraph(network);
    if (!subject.nodeP.empty() || !subject.groups.empty()) {
        // The sweep weighs links alone; a sampler draws the nodes and groups too, where the
        // request samples.
        const bool nodes = !subject.nodeP.empty();
        if (!sample || !request.sample)
            return refuse(name + " weighs link failures only: with " +
                          (nodes ? "nodes that fail too" : "shared-risk groups") +
                          " it gives no answer " + (sample ? "but sampled (--sample)" : "yet"));
        sample(links, linkP,
               name + "'s sweep weighs link failures only, and " +
                   (nodes ? "nodes fail too" : "links fail in groups too"));
        context.StopPoint();
        return false;
    }
    auto sampleOr = [&](const std::string& refused) {
        if (!sample || !request.sample) return refuse(refused + "; " + name + " needs the sweep");
        sample(links, linkP, refused);
        context.StopPoint();
        return false;
    };
    try {
        const SweepPlan plan = PlanLinks(links, context.Stop(), context.Ordering());
        context.StopPoint();
        sweep(links, plan, linkP, context.Spend().sweepBudget, context.Controls());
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
