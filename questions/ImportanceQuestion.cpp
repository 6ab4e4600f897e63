/*
 * Finds for each weighed element how fast U grows with its p and what U would be were that p 0,
 * then sorts the elements by the latter. The figures come exactly from the shared diagram where
 * there is one; otherwise they are sampled if the request asks for it, and failing that the
 * question gives up through Investments. The sorted list is stored under Key, where Of finds it
 * for both writers. Sampled entries carry their intervals along, and the presence of these decides
 * how the figures are worded.
 */
#include "ImportanceQuestion.h"

#include <algorithm>

#include "Investments.h"
#include "Words.h"

namespace {

constexpr std::string_view Key = "importance";

// Compares rounded keys rather than testing for a small difference, so that equality carries over
// from one element to the next, as the sort requires of its order.
bool ByPerfectU(const LinkWeight& a, const LinkWeight& b) {
    return RankKey(a.perfectU) < RankKey(b.perfectU);
}

}  // namespace

std::string_view ImportanceQuestion::Name() const {
    return Key;
}

void ImportanceQuestion::Declare(CLI::App& app, Answers& values) const {
    app.add_flag("--importance", values.Make<bool>(Key),
                 "for every link, dU/dp (Birnbaum's importance) and U were it never to fail");
}

bool ImportanceQuestion::Asked(const Answers& values) const {
    return FlagSet(values, Key);
}

void ImportanceQuestion::AskFor(const Answers&, const QuestionInput&, Request& request) const {
    request.Ask(*this, true);
}

void ImportanceQuestion::Find(QuestionContext& context, const Request& request,
                              Findings& found) const {
    Investments& investments = Investments::Of(context, request, found);
    if (!investments.Go()) return;
    FailureModel& model = context.Model();
    const std::vector<long double>& given = investments.Given();
    std::vector<LinkWeight> weights;
    if (const LinkDiagram* diagram = investments.Diagram(context)) {
        // The two empty optionals below mark the figures as exact. For the triangle at 0.1, 0.2,
        // 0.3 the third link gets perfectU 0.1 * 0.2 = 0.02; were it sure to fail, U would be 0.1
        // + 0.2 - 0.02 = 0.28, and the difference, 0.26, is its birnbaum.
        const auto exact = DiagramImportance(*diagram, given);
        for (std::size_t e = 0; e < exact.size(); ++e)
            if (investments.Weighed(context, e))
                weights.push_back({model.Element(e), exact[e].birnbaum, exact[e].perfectU, {}, {}});
    } else {
        // Beyond the sweep: sampled, where sampling is asked for.
        bool sampled = request.sample;
        // An AnalysisError from sampling does not leave this method directly: its reason joins the
        // note about the diagram, and the test below then gives up with both.
        if (sampled) try {
                const Policy& spend = context.Spend();
                const SampledImportance drawn = model.SampleImportance(
                    given, context.Sampling(spend.relError, spend.sampleSeconds));
                context.StopPoint();
                for (std::size_t e = 0; e < given.size(); ++e)
                    if (investments.Weighed(context, e))
                        weights.push_back({model.Element(e), drawn.birnbaum[e].U,
                                           drawn.perfectU[e].U, drawn.birnbaum[e],
                                           drawn.perfectU[e]});
            } catch (const AnalysisError& error) {
                found.noInvestments += std::string("; ") + error.what();
                sampled = false;
            }
        if (!sampled)
            return investments.GiveUp(request, found,
                                      "; the importance of links needs it (or --sample)");
        // Nothing of the importance is left out; hardening and new links say their own.
        found.noInvestments.clear();
    }
    // Stable, so that elements with equal keys keep their order in the model.
    std::stable_sort(weights.begin(), weights.end(), ByPerfectU);
    found.answers.Set(Key, std::move(weights));
}

const std::vector<LinkWeight>* ImportanceQuestion::Of(const Findings& found) {
    return found.answers.Find<std::vector<LinkWeight>>(Key);
}

void ImportanceQuestion::TextLines(const Findings& found, const std::string& head,
                                   std::string& text) const {
    if (const auto* weights = Of(found))
        for (const LinkWeight& weight : *weights)
            text += head + "importance " + LinkName(weight.link) + ": dU/dp" +
                    ToolWeighed(weight.birnbaum, weight.birnbaumSampled) + ", U if it never fails" +
                    ToolWeighed(weight.perfectU, weight.perfectSampled);
}

void ImportanceQuestion::Json(const Findings& found, nlohmann::ordered_json& object) const {
    const auto* weights = Of(found);
    if (!weights || weights->empty()) return;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LinkWeight& weight : *weights) {
        nlohmann::ordered_json entry = ElementJson(weight.link);
        entry["birnbaum"] = static_cast<double>(weight.birnbaum);
        entry["U_if_perfect"] = static_cast<double>(weight.perfectU);
        // Bounds are written only for sampled figures; exact ones leave these four keys out.
        if (weight.birnbaumSampled && weight.perfectSampled) {
            entry["birnbaum_low"] = static_cast<double>(weight.birnbaumSampled->low);
            entry["birnbaum_high"] = static_cast<double>(weight.birnbaumSampled->high);
            entry["U_if_perfect_low"] = static_cast<double>(weight.perfectSampled->low);
            entry["U_if_perfect_high"] = static_cast<double>(weight.perfectSampled->high);
        }
        list.push_back(entry);
    }
    object["importance"] = list;
}
