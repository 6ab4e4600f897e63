#include "PairsQuestion.h"

#include "LinkPlan.h"
#include "LinkReduction.h"
#include "PairsSweep.h"
#include "SourceQuestion.h"
#include "Words.h"

namespace {

constexpr std::string_view Key = "pairs";

}  // namespace

std::string_view PairsQuestion::Name() const {
    return Key;
}

void PairsQuestion::Declare(CLI::App& app, Answers& values) const {
    app.add_flag("--pairs", values.Make<bool>(Key),
                 "the expected number of pairs of nodes that stay joined by working links, "
                 "exact");
}

bool PairsQuestion::Asked(const Answers& values) const {
    return FlagSet(values, Key);
}

void PairsQuestion::AskFor(const Answers& values, const QuestionInput& input,
                           Request& request) const {
    request.Ask(*this, WeightsAsked(values, input));
}

void PairsQuestion::Find(QuestionContext& context, const Request& request, Findings& found) const {
    const Subject& subject = context.Of();
    if (!subject.network) return;
    if (!subject.nodeP.empty())
        throw AnalysisError(
            "--pairs weighs link failures only: with nodes that fail too it "
            "gives no answer yet");
    const Network& network = subject.network->network;
    std::vector<long double> linkP = subject.linkP;
    if (linkP.empty())
        linkP.assign(network.links.size(), request.ps.empty() ? 0 : request.ps.front());
    const SweepGraph graph = LinksGraph(network);
    try {
        const SweepPlan plan = PlanLinks(graph);
        context.StopPoint();
        const SourceOptions& options = request.asked.Get<SourceOptions>(Key);
        found.answers.Set(
            Key, PairsSweep(graph, plan, linkP, options.weight, context.Spend().sweepBudget));
    } catch (const SweepTooLarge& error) {
        throw AnalysisError(std::string(error.what()) + "; --pairs needs the sweep");
    } catch (const SweepOutOfTime& error) {
        throw AnalysisError(std::string(error.what()) + "; --pairs needs the sweep");
    }
}

void PairsQuestion::TextFields(const Findings& found, std::string& line) const {
    if (const auto* pairs = found.answers.Find<long double>(Key))
        line += "\tpairs_connected=" + ToolNumber(*pairs);
}

void PairsQuestion::Json(const Findings& found, nlohmann::ordered_json& object) const {
    if (const auto* pairs = found.answers.Find<long double>(Key))
        object["pairs"] = {{"expected_connected", static_cast<double>(*pairs)}};
}
