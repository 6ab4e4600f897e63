#include "SourceQuestion.h"

#include <algorithm>

#include "LinkPlan.h"
#include "LinkReduction.h"
#include "NodeNames.h"
#include "Words.h"

namespace {

constexpr std::string_view Key = "source";

}  // namespace

std::string_view SourceQuestion::Name() const {
    return Key;
}

void SourceQuestion::Declare(CLI::App& app, Answers& values) const {
    app.add_option("--source", values.Make<std::string>(Key),
                   "how much stays joined to this node: the expected number of the other nodes "
                   "joined to it, and each node's chance of being cut off from it, exact")
        ->type_name("S");
}

bool SourceQuestion::Asked(const Answers& values) const {
    const std::string* name = values.Find<std::string>(Key);
    return name && !name->empty();
}

void SourceQuestion::AskFor(const Answers& values, const QuestionInput& input,
                            Request& request) const {
    const std::string& name = values.Get<std::string>(Key);
    try {
        request.Ask(*this, NodeOf(*input.network, name));
    } catch (const NameError& error) {
        throw QuestionInputError{{}, 0, "--source: " + error.what};
    }
}

void SourceQuestion::Find(QuestionContext& context, const Request& request, Findings& found) const {
    const Subject& subject = context.Of();
    if (!subject.network) return;
    if (!subject.nodeP.empty())
        throw AnalysisError(
            "--source weighs link failures only: with nodes that fail too it "
            "gives no answer yet");
    const Network& network = subject.network->network;
    const int source = request.asked.Get<int>(Key);
    std::vector<long double> linkP = subject.linkP;
    if (linkP.empty())
        linkP.assign(network.links.size(), request.ps.empty() ? 0 : request.ps.front());
    const SweepGraph graph = LinksGraph(network);
    SourceMeasures measures;
    try {
        const SweepPlan plan = PlanLinks(graph);
        context.StopPoint();
        measures = SourceSweep(graph, plan, linkP, source, {}, context.Spend().sweepBudget);
    } catch (const SweepTooLarge& error) {
        throw AnalysisError(std::string(error.what()) + "; --source needs the sweep");
    } catch (const SweepOutOfTime& error) {
        throw AnalysisError(std::string(error.what()) + "; --source needs the sweep");
    }
    context.StopPoint();
    SourceAnswer answer{
        ShownName(network.names[static_cast<std::size_t>(source)]), measures.expected, {}};
    for (std::size_t v = 0; v < measures.cutOff.size(); ++v)
        if (static_cast<int>(v) != source)
            answer.cutOff.push_back({ShownName(network.names[v]), measures.cutOff[v]});
    std::stable_sort(answer.cutOff.begin(), answer.cutOff.end(),
                     [](const auto& a, const auto& b) { return a.p > b.p; });
    found.answers.Set(Key, std::move(answer));
}

const SourceAnswer* SourceQuestion::Of(const Findings& found) {
    return found.answers.Find<SourceAnswer>(Key);
}

void SourceQuestion::TextFields(const Findings& found, std::string& line) const {
    if (const SourceAnswer* answer = Of(found))
        line += "\tsource=" + answer->name + "\tsource_connected=" + ToolNumber(answer->expected);
}

void SourceQuestion::TextLines(const Findings& found, const std::string& head,
                               std::string& text) const {
    if (const SourceAnswer* answer = Of(found))
        for (const SourceAnswer::CutOff& node : answer->cutOff)
            text += head + "source " + answer->name + " cut_off " + node.node + " " +
                    ToolNumber(node.p);
}

void SourceQuestion::Json(const Findings& found, nlohmann::ordered_json& object) const {
    const SourceAnswer* answer = Of(found);
    if (!answer) return;
    nlohmann::ordered_json cutOff = nlohmann::ordered_json::array();
    for (const SourceAnswer::CutOff& node : answer->cutOff)
        cutOff.push_back({{"node", node.node}, {"p", static_cast<double>(node.p)}});
    object["source"] = {{"name", answer->name},
                        {"expected_connected", static_cast<double>(answer->expected)},
                        {"cut_off", cutOff}};
}
