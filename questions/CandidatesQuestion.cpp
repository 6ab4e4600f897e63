/*
 * Scores new links read from a file, each as if it were the only one added, and reports them by
 * rising U. AskFor turns the file's text into links kept with the request, and Find computes U for
 * each of them and stores the sorted list among the findings. TextLines and Json only read that
 * list through Of, so they write nothing when Find has stored none.
 */
#include "CandidatesQuestion.h"

#include <algorithm>

#include "Investments.h"
#include "Words.h"

namespace {

// The option's value, the request's links and the scored list are all looked up under this one
// key, each in its own store and with its own type.
constexpr std::string_view Key = "candidates";

}  // namespace

std::string_view CandidatesQuestion::Name() const {
    return Key;
}

void CandidatesQuestion::Declare(CLI::App& app, Answers& values) const {
    app.add_option("--candidates", values.Make<std::string>(Key),
                   "new links, one \"u v [p]\" a line (names as in the network), each added alone, "
                   "best first, with U")
        ->type_name("FILE");
}

bool CandidatesQuestion::Asked(const Answers& values) const {
    const std::string* file = values.Find<std::string>(Key);
    // An empty file name counts as not asked.
    return file && !file->empty();
}

void CandidatesQuestion::AskFor(const Answers& values, const QuestionInput& input,
                                Request& request) const {
    const std::string& file = values.Get<std::string>(Key);
    const std::string text = input.read(file);
    // A bad line is reported with the file's name added, which the parser is not given. Reading
    // stays outside the try, so its own errors pass unchanged.
    try {
        request.Ask(*this, CandidatesOf(*input.network, text, input.p));
    } catch (const NameError& error) {
        throw QuestionInputError{file, error.line, error.what};
    }
}

void CandidatesQuestion::Find(QuestionContext& context, const Request& request,
                              Findings& found) const {
    Investments& investments = Investments::Of(context, request, found);
    if (!investments.Go()) return;
    if (!investments.Diagram(context))
        return investments.GiveUp(request, found, "; the hardening plan and new links need it");
    const Network& network = context.Of().network->network;
    std::vector<CandidateLink> scored;
    for (const NewLink& link : request.asked.Get<std::vector<NewLink>>(Key)) {
        context.StopPoint();
        const std::string u(network.names[static_cast<std::size_t>(link.u)]),
            v(network.names[static_cast<std::size_t>(link.v)]);
        try {
            scored.push_back(
                {u, v, link.p,
                 context.Model().UWithLink(link.u, link.v, link.p, investments.Given())});
        } catch (const AnalysisStopped&) {
            // Caught ahead of the general handler, so that a stop ends the whole run instead of
            // being noted as a failure of this link.
            throw;
        } catch (const std::runtime_error& error) {
            found.noInvestments =
                std::string(error.what()) + "; no U with the new link " + u + "-" + v;
            // When investments are optional, the first failure ends the loop but keeps the links
            // already scored, which are still sorted and stored beside the reason. Otherwise the
            // same text is thrown.
            if (request.investmentsOptional) break;
            throw AnalysisError(found.noInvestments);
        }
    }
    // Stable, so links with equal U stay in the file's order.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const CandidateLink& a, const CandidateLink& b) { return a.U < b.U; });
    found.answers.Set(Key, std::move(scored));
}

const std::vector<CandidateLink>* CandidatesQuestion::Of(const Findings& found) {
    return found.answers.Find<std::vector<CandidateLink>>(Key);
}

void CandidatesQuestion::TextLines(const Findings& found, const std::string& head,
                                   std::string& text) const {
    if (const auto* scored = Of(found))
        for (const CandidateLink& link : *scored)
            text += head + "candidate " + link.u + "-" + link.v + " (p=" + ToolNumber(link.p) +
                    "): U=" + ToolSampled(link.U);
}

void CandidatesQuestion::Json(const Findings& found, nlohmann::ordered_json& object) const {
    const auto* scored = Of(found);
    // An empty list leaves the key out of the object, just as a missing one does.
    if (!scored || scored->empty()) return;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const CandidateLink& link : *scored)
        list.push_back({{"link", nlohmann::ordered_json::array({link.u, link.v})},
                        {"p", static_cast<double>(link.p)},
                        {"U", static_cast<double>(link.U)}});
    object["candidates"] = list;
}
