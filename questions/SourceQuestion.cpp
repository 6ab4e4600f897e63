#include "SourceQuestion.h"

#include <algorithm>
#include <cmath>

#include "NodeNames.h"
#include "OwnLinksSweep.h"
#include "Words.h"

namespace {

constexpr std::string_view Key = "source", WeightsKey = "weights";

}  // namespace

std::string_view SourceQuestion::Name() const {
    return Key;
}

void SourceQuestion::Declare(CLI::App& app, Answers& values) const {
    app.add_option("--source", values.Make<std::string>(Key),
                   "how much stays joined to this node: the expected number of the other nodes "
                   "joined to it, and each node's chance of being cut off from it, exact")
        ->type_name("S");
    app.add_option("--weights", values.Make<std::string>(WeightsKey),
                   "with --source or --pairs: each node's weight (customers, say) from \"name "
                   "weight\" lines, a node not listed weighing 0; the expectations are then of "
                   "weight")
        ->type_name("FILE");
}

SourceOptions WeightsAsked(const Answers& values, const QuestionInput& input) {
    SourceOptions options;
    const std::string* file = values.Find<std::string>(WeightsKey);
    if (!file || file->empty()) return options;
    options.weights = *file;
    try {
        options.weight = WeightsOf(*input.network, input.read(*file));
    } catch (const NameError& error) {
        throw QuestionInputError{*file, error.line, error.what};
    }
    return options;
}

bool SourceQuestion::Asked(const Answers& values) const {
    const std::string* name = values.Find<std::string>(Key);
    return name && !name->empty();
}

void SourceQuestion::AskFor(const Answers& values, const QuestionInput& input,
                            Request& request) const {
    SourceOptions options = WeightsAsked(values, input);
    try {
        options.source = NodeOf(*input.network, values.Get<std::string>(Key));
    } catch (const NameError& error) {
        throw QuestionInputError{{}, 0, "--source: " + error.what};
    }
    request.Ask(*this, std::move(options));
}

void SourceQuestion::Find(QuestionContext& context, const Request& request, Findings& found) const {
    const SourceOptions& options = request.asked.Get<SourceOptions>(Key);
    const int source = options.source;
    SourceMeasures measures;
    if (!SweepOwnLinks(context, request, found, "--source",
                       [&](const SweepGraph& links, const SweepPlan& plan,
                           const std::vector<long double>& linkP, std::size_t budget,
                           const SweepControls& controls) {
                           measures = SourceSweep(links, plan, linkP, source, options.weight,
                                                  budget, controls);
                       }))
        return;
    const Network& network = context.Of().network->network;
    SourceAnswer answer{ShownName(network.names[static_cast<std::size_t>(source)]),
                        measures.expected,
                        {},
                        options.weights,
                        source,
                        {}};
    for (std::size_t v = 0; v < measures.cutOff.size(); ++v) {
        answer.byNode.push_back(static_cast<double>(measures.cutOff[v]));
        if (static_cast<int>(v) != source)
            answer.cutOff.push_back({ShownName(network.names[v]), measures.cutOff[v]});
    }
    std::stable_sort(answer.cutOff.begin(), answer.cutOff.end(),
                     [](const auto& a, const auto& b) { return a.p > b.p; });
    found.answers.Set(Key, std::move(answer));
}

const SourceAnswer* SourceQuestion::Of(const Findings& found) {
    return found.answers.Find<SourceAnswer>(Key);
}

void SourceQuestion::Mark(Findings& found) const {
    const SourceAnswer* answer = Of(found);
    if (!answer || found.drawing->dual || answer->byNode.size() != found.drawing->points.size())
        return;
    found.drawing->shade = answer->byNode;
    found.drawing->shadeFrom = answer->source;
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
    for (const SourceAnswer::CutOff& node : answer->cutOff) {
        nlohmann::ordered_json entry = {{"node", node.node}, {"p", static_cast<double>(node.p)}};
        // Nines of the site's staying joined: -log10 of its chance of being cut off.
        entry["nines"] = node.p > 0
                             ? nlohmann::ordered_json(static_cast<double>(-std::log10(node.p)))
                             : nlohmann::ordered_json();
        cutOff.push_back(std::move(entry));
    }
    object["source"] = {{"name", answer->name},
                        {"expected_connected", static_cast<double>(answer->expected)},
                        {"cut_off", cutOff}};
    if (!answer->weights.empty()) object["source"]["weights"] = answer->weights;
}
