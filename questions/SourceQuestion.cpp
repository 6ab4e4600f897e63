#include "SourceQuestion.h"

#include <algorithm>
#include <cmath>

#include "LostSweep.h"
#include "NodeNames.h"
#include "OwnLinksSweep.h"
#include "Words.h"

namespace {

constexpr std::string_view SourceKey = "source", WeightsKey = "weights";

}  // namespace

std::string_view SourceQuestion::Name() const {
    return SourceKey;
}

void SourceQuestion::Declare(CLI::App& app, Answers& values) const {
    app.add_option("--source", values.Make<std::string>(SourceKey),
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
    const std::string* name = values.Find<std::string>(SourceKey);
    return name && !name->empty();
}

void SourceQuestion::AskFor(const Answers& values, const QuestionInput& input,
                            Request& request) const {
    SourceOptions options = WeightsAsked(values, input);
    try {
        options.source = NodeOf(*input.network, values.Get<std::string>(SourceKey));
    } catch (const NameError& error) {
        throw QuestionInputError{{}, 0, "--source: " + error.what};
    }
    request.Ask(*this, std::move(options));
}

void SourceQuestion::Find(QuestionContext& context, const Request& request, Findings& found) const {
    const SourceOptions& options = request.asked.Get<SourceOptions>(SourceKey);
    const int source = options.source;
    SourceMeasures measures;
    LostDistribution lost;
    std::string lostRefused;
    if (!SweepOwnLinks(context, request, found, "--source",
                       [&](const SweepGraph& links, const SweepPlan& plan,
                           const std::vector<long double>& linkP, std::size_t budget,
                           const SweepControls& controls) {
                           // One diagram for both evaluations, heard of as one run: its
                           // steps, the cut-off chances' two passes, the counts' one.
                           const std::size_t steps = plan.order.size();
                           const SourceDiagram diagram = BuildSourceDiagram(
                               links, plan, source, budget, SourceSweepStateBytes,
                               Offset(controls, 0, 4 * steps));
                           measures = SourceSweep(diagram, linkP, options.weight, budget,
                                                  Offset(controls, steps, 4 * steps));
                           long double expectedLost = 0;
                           for (std::size_t v = 0; v < measures.cutOff.size(); ++v)
                               if (static_cast<int>(v) != source)
                                   expectedLost += measures.cutOff[v];
                           const int others = links.vertices - 1;
                           // What the cut-off chances found stands where the counts do not fit.
                           try {
                               lost = LostSweep(diagram, linkP, LostCap(expectedLost, others),
                                                budget, Offset(controls, 3 * steps, 4 * steps));
                           } catch (const SweepTooLarge& error) {
                               lostRefused = error.what();
                           } catch (const SweepOutOfTime& error) {
                               lostRefused = error.what();
                           }
                       }))
        return;
    if (!lostRefused.empty())
        found.unanswered.push_back(lostRefused + "; --source's lost_over needs the sweep");
    const Network& network = context.Of().network->network;
    SourceAnswer answer{ShownName(network.names[static_cast<std::size_t>(source)]),
                        measures.expected,
                        {},
                        options.weights,
                        source,
                        {},
                        {}};
    for (std::size_t v = 0; v < measures.cutOff.size(); ++v) {
        answer.byNode.push_back(static_cast<double>(measures.cutOff[v]));
        if (static_cast<int>(v) != source)
            answer.cutOff.push_back({ShownName(network.names[v]), measures.cutOff[v]});
    }
    // More than k lost, as the sum of the chances of more (positive terms keep a tiny tail's
    // digits); the last coefficient is the cap or more, so the list ends below the cap.
    long double more = 0;
    for (std::size_t k = lost.exactly.size(); k-- > 1;) {
        more += lost.exactly[k];
        answer.lostOver.insert(answer.lostOver.begin(), more);
    }
    std::stable_sort(answer.cutOff.begin(), answer.cutOff.end(),
                     [](const auto& a, const auto& b) { return a.p > b.p; });
    found.answers.Set(SourceKey, std::move(answer));
}

const SourceAnswer* SourceQuestion::Of(const Findings& found) {
    return found.answers.Find<SourceAnswer>(SourceKey);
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
    if (const SourceAnswer* answer = Of(found))
        for (std::size_t k = 0; k < answer->lostOver.size(); ++k)
            text += head + "source " + answer->name + " lost_over " + std::to_string(k) + " " +
                    ToolNumber(answer->lostOver[k]);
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
    nlohmann::ordered_json lostOver = nlohmann::ordered_json::array();
    for (std::size_t k = 0; k < answer->lostOver.size(); ++k)
        lostOver.push_back({{"k", k}, {"p", static_cast<double>(answer->lostOver[k])}});
    object["source"] = {{"name", answer->name},
                        {"expected_connected", static_cast<double>(answer->expected)},
                        {"cut_off", cutOff},
                        {"lost_over", lostOver}};
    if (!answer->weights.empty()) object["source"]["weights"] = answer->weights;
}
