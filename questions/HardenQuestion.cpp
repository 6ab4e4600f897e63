/*
 * Builds a greedy plan: round by round it takes the element whose perfection leaves the lowest U,
 * sets its p to 0 and weighs the rest anew. The given p and the diagram come from the Investments
 * shared with other questions, so one that gave up earlier ends this one at once. The finished
 * plan is stored under Key, and the text, JSON and window writers fetch it through Of.
 */
#include "HardenQuestion.h"

#include "Investments.h"
#include "Words.h"

namespace {

constexpr std::string_view Key = "harden";

}  // namespace

std::string_view HardenQuestion::Name() const {
    return Key;
}

void HardenQuestion::Declare(CLI::App& app, Answers& values) const {
    app.add_option("--harden", values.Make<int>(Key),
                   "the K links which, made perfect one after another, lower U most, with U after "
                   "each")
        ->type_name("K")
        ->check(CLI::Range(1, 1'000'000));
}

bool HardenQuestion::Asked(const Answers& values) const {
    const int* steps = values.Find<int>(Key);
    return steps && *steps > 0;
}

void HardenQuestion::AskFor(const Answers& values, const QuestionInput&, Request& request) const {
    request.Ask(*this, values.Get<int>(Key));
}

void HardenQuestion::Find(QuestionContext& context, const Request& request, Findings& found) const {
    Investments& investments = Investments::Of(context, request, found);
    if (!investments.Go()) return;
    const LinkDiagram* diagram = investments.Diagram(context);
    if (!diagram)
        return investments.GiveUp(request, found, "; the hardening plan and new links need it");
    FailureModel& model = context.Model();
    // A copy: the loop zeroes entries, while the shared figures must stay as given for the
    // questions that follow.
    std::vector<long double> p = investments.Given();
    const int steps = request.asked.Get<int>(Key);
    std::vector<HardenStep> plan;
    std::vector<char> done(p.size(), 0);
    for (int step = 0; step < steps && step < static_cast<int>(p.size()); ++step) {
        context.StopPoint();
        // Weighed afresh in each round, since a perfect element changes what the others are worth.
        // For the triangle at 0.1, 0.2, 0.3 the first round gives 0.06, 0.03 and 0.02, so the
        // third link is taken; with its p at 0, perfecting either of the others gives 0.
        const auto weights = DiagramImportance(*diagram, p);
        std::size_t best = p.size();
        // best == p.size() means none chosen yet. Weighed goes by the given p, so done is what
        // keeps an element from being taken twice. The strict comparison of rounded keys leaves a
        // tie with the element that comes first.
        for (std::size_t e = 0; e < weights.size(); ++e)
            if (!done[e] && investments.Weighed(context, e) &&
                (best == p.size() ||
                 RankKey(weights[e].perfectU) < RankKey(weights[best].perfectU)))
                best = e;
        // Reached when whatever is left is either done already or a node that never fails.
        if (best == p.size()) break;
        done[best] = 1, p[best] = 0;
        plan.push_back({model.Element(best), weights[best].perfectU});
        if (weights[best].perfectU == 0) break;  // nothing left to lower
    }
    found.answers.Set(Key, std::move(plan));
}

const std::vector<HardenStep>* HardenQuestion::Of(const Findings& found) {
    return found.answers.Find<std::vector<HardenStep>>(Key);
}

void HardenQuestion::TextLines(const Findings& found, const std::string& head,
                               std::string& text) const {
    if (const auto* plan = Of(found))
        for (std::size_t k = 0; k < plan->size(); ++k)
            text += head + "harden " + std::to_string(k + 1) + ": " + LinkName((*plan)[k].link) +
                    ", then U=" + ToolSampled((*plan)[k].U);
}

void HardenQuestion::Json(const Findings& found, nlohmann::ordered_json& object) const {
    const auto* plan = Of(found);
    if (!plan || plan->empty()) return;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const HardenStep& step : *plan) {
        nlohmann::ordered_json entry = ElementJson(step.link);
        entry["U"] = static_cast<double>(step.U);
        list.push_back(entry);
    }
    object["harden"] = list;
}

void HardenQuestion::WindowLines(const Findings& found, char separator,
                                 std::vector<std::string>& lines) const {
    const auto* plan = Of(found);
    if (!plan || plan->empty()) return;
    lines.push_back(
        "Куда вложиться: связи, которые, став безотказными одна за другой, сильнее "
        "всего снижают U:");
    for (std::size_t k = 0; k < plan->size(); ++k)
        lines.push_back("  " + std::to_string(k + 1) + ". " + WindowLinkText((*plan)[k].link) +
                        ": U станет " + WindowFigure((*plan)[k].U, separator));
}
