/*
 * Finds the expected number, or weight, of node pairs that stay joined, and writes it as a text
 * field and as JSON. Find hands SweepOwnLinks two callbacks, an exact sweep and a sampler for when
 * the sweep is refused; whichever completes stores a PairsAnswer under AnswerKey. The writers tell
 * the two apart by the sample count alone.
 */
#include "PairsQuestion.h"

#include "AllPairsSweep.h"
#include "OwnLinksSweep.h"
#include "PairsSampler.h"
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

namespace {

// The expected weight of the pairs joined, each pair's the product of its nodes' weights (each 1
// where none are given), from every pair's chance of being parted.
long double JoinedPairs(const std::vector<std::vector<long double>>& parted,
                        const std::vector<double>& weight) {
    // Reads only the entries above the diagonal, so each pair counts once. Three nodes parted with
    // chances 0.1, 0.2 and 0.3 give 0.9 + 0.8 + 0.7 = 2.4; with weights 2, 1, 1 they give 1.8 +
    // 1.6 + 0.7 = 4.1.
    long double joined = 0;
    for (std::size_t u = 0; u < parted.size(); ++u)
        for (std::size_t v = u + 1; v < parted.size(); ++v)
            joined += (weight.empty() ? 1.0L : static_cast<long double>(weight[u]) * weight[v]) *
                      (1 - parted[u][v]);
    return joined;
}

}  // namespace

void PairsQuestion::Find(QuestionContext& context, const Request& request, Findings& found) const {
    const SourceOptions& options = request.asked.Get<SourceOptions>(AnswerKey);
    // The returned flag can be dropped, because the callbacks store the answer and a refusal is
    // thrown or noted by SweepOwnLinks.
    SweepOwnLinks(
        context, request, found, "--pairs",
        [&](const SweepGraph& links, const SweepPlan& plan, const std::vector<long double>& linkP,
            std::size_t budget, const SweepControls& controls, const OwnLinksGroups& groups) {
            PairsAnswer answer;
            // PairsSweep applies the weights itself but takes no groups. With groups, the sweep
            // over all pairs gives bare chances, and JoinedPairs weighs them afterwards.
            answer.expected =
                groups.empty()
                    ? PairsSweep(links, plan, linkP, options.weight, budget, controls)
                    : JoinedPairs(AllPairsSweep(links, plan, linkP, budget, controls, groups),
                                  options.weight);
            found.answers.Set(AnswerKey, answer);
        },
        [&](const SweepGraph& links, const std::vector<long double>& linkP,
            const std::string& refused) {
            const Policy& spend = context.Spend();
            const SampledPairs sampled = SamplePairs(
                links, linkP, options.weight, context.Sampling(spend.relError, spend.sampleSeconds),
                AlsoFailing{context.Of().nodeP, &context.Of().groups});
            // The refusal's words travel with the sampled figures, so the JSON can say why they
            // are not exact.
            found.answers.Set(AnswerKey, PairsAnswer{sampled.expected, sampled.low, sampled.high,
                                                     sampled.samples, refused});
        });
}

const PairsAnswer* PairsQuestion::Of(const Findings& found) {
    return found.answers.Find<PairsAnswer>(AnswerKey);
}

void PairsQuestion::TextFields(const Findings& found, std::string& line) const {
    if (const PairsAnswer* pairs = Of(found)) {
        line += "\tpairs_connected=" + ToolNumber(pairs->expected);
        // A positive count marks the figure as sampled; the exact branch never sets it.
        if (pairs->samples > 0) line += "\tpairs_sampled=" + std::to_string(pairs->samples);
    }
}

void PairsQuestion::Json(const Findings& found, nlohmann::ordered_json& object) const {
    const PairsAnswer* pairs = Of(found);
    if (!pairs) return;
    object["pairs"] = {{"expected_connected", static_cast<double>(pairs->expected)}};
    // An exact answer has no interval, so the bounds and the reason are written for sampled ones
    // only.
    if (pairs->samples == 0) return;
    object["pairs"]["low"] = static_cast<double>(pairs->low);
    object["pairs"]["high"] = static_cast<double>(pairs->high);
    object["pairs"]["sampled"] = {{"samples", pairs->samples}, {"because", pairs->because}};
}
