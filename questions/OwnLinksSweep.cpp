#include "OwnLinksSweep.h"

#include <string>

#include "LinkPlan.h"
#include "LinkReduction.h"

bool SweepOwnLinks(QuestionContext& context, const Request& request, std::string_view option,
                   const OwnLinksSweeper& sweep) {
    const Subject& subject = context.Of();
    if (!subject.network) return false;
    const std::string name(option);
    if (!subject.nodeP.empty())
        throw AnalysisError(name +
                            " weighs link failures only: with nodes that fail too it gives no "
                            "answer yet");
    const Network& network = subject.network->network;
    std::vector<long double> linkP = subject.linkP;
    if (linkP.empty())
        linkP.assign(network.links.size(), request.ps.empty() ? 0 : request.ps.front());
    const SweepGraph links = LinksGraph(network);
    try {
        const SweepPlan plan = PlanLinks(links);
        context.StopPoint();
        sweep(links, plan, linkP, context.Spend().sweepBudget);
    } catch (const SweepTooLarge& error) {
        throw AnalysisError(std::string(error.what()) + "; " + name + " needs the sweep");
    } catch (const SweepOutOfTime& error) {
        throw AnalysisError(std::string(error.what()) + "; " + name + " needs the sweep");
    }
    context.StopPoint();
    return true;
}
