#include "PairsQuestion.h"

#include "OwnLinksSweep.h"
#include "PairsSweep.h"
#include "SourceQuestion.h"
#include "Words.h"

namespace {

constexpr std::string_view AnswerKey = "pairs";

}  // namespace

std::string_view PairsQuestion::Name() const {
    return AnswerKey;
}

void PairsQuestion::Declare(CLI::App& app, Answers& values) const {
    app.add_flag("--pairs", values.Make<bool>(AnswerKey),
                 "the expected number of pairs of nodes that stay joined by working links, "
                 "exact");
}

bool PairsQuestion::Asked(const Answers& values) const {
    return FlagSet(values, AnswerKey);
}

void PairsQuestion::AskFor(const Answers& values, const QuestionInput& input,
                           Request& request) const {
    request.Ask(*this, WeightsAsked(values, input));
}

void PairsQuestion::Find(QuestionContext& context, const Request& request, Findings& found) const {
    const SourceOptions& options = request.asked.Get<SourceOptions>(AnswerKey);
    SweepOwnLinks(
        context, request, found, "--pairs",
        [&](const SweepGraph& links, const SweepPlan& plan, const std::vector<long double>& linkP,
            std::size_t budget, const SweepControls& controls) {
            found.answers.Set(AnswerKey,
                              PairsSweep(links, plan, linkP, options.weight, budget, controls));
        });
}

void PairsQuestion::TextFields(const Findings& found, std::string& line) const {
    if (const auto* pairs = found.answers.Find<long double>(AnswerKey))
        line += "\tpairs_connected=" + ToolNumber(*pairs);
}

void PairsQuestion::Json(const Findings& found, nlohmann::ordered_json& object) const {
    if (const auto* pairs = found.answers.Find<long double>(AnswerKey))
        object["pairs"] = {{"expected_connected", static_cast<double>(*pairs)}};
}
