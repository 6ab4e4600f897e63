#include "AllPairsQuestion.h"

#include "AllPairsSweep.h"
#include "OwnLinksSweep.h"
#include "Words.h"

namespace {

constexpr std::string_view AnswerKey = "all-pairs";

}  // namespace

std::string_view AllPairsQuestion::Name() const {
    return AnswerKey;
}

void AllPairsQuestion::Declare(CLI::App& app, Answers& values) const {
    app.add_option("--all-pairs", values.Make<std::string>(AnswerKey),
                   "every pair's chance of being parted, exact, as a matrix in FILE.csv (a "
                   "header row, a row a node)")
        ->type_name("FILE.csv");
}

bool AllPairsQuestion::Asked(const Answers& values) const {
    return !File(values).empty();
}

std::string AllPairsQuestion::File(const Answers& values) {
    const std::string* file = values.Find<std::string>(AnswerKey);
    return file ? *file : std::string();
}

void AllPairsQuestion::AskFor(const Answers&, const QuestionInput&, Request& request) const {
    request.Ask(*this, true);
}

void AllPairsQuestion::Find(QuestionContext& context, const Request& request,
                            Findings& found) const {
    AllPairs pairs;
    if (!SweepOwnLinks(context, request, found, "--all-pairs",
                       [&](const SweepGraph& links, const SweepPlan& plan,
                           const std::vector<long double>& linkP, std::size_t budget,
                           const SweepControls& controls) {
                           pairs.U = AllPairsSweep(links, plan, linkP, budget, controls);
                       }))
        return;
    const NodeNames& names = context.Of().network->network.names;
    for (std::size_t v = 0; v < names.size(); ++v) pairs.names.push_back(ShownName(names[v]));
    found.answers.Set(AnswerKey, std::move(pairs));
}

const AllPairs* AllPairsQuestion::Of(const Findings& found) {
    return found.answers.Find<AllPairs>(AnswerKey);
}

void AllPairsQuestion::TextFields(const Findings& found, std::string& line) const {
    const AllPairs* pairs = Of(found);
    if (!pairs) return;
    std::size_t a = 0, b = 0;
    for (std::size_t u = 0; u < pairs->U.size(); ++u)
        for (std::size_t v = u + 1; v < pairs->U.size(); ++v)
            if (pairs->U[u][v] > pairs->U[a][b] || (a == b)) a = u, b = v;
    if (a != b)
        line += "\tworst_pair=" + pairs->names[a] + "|" + pairs->names[b] +
                "\tworst_pair_U=" + ToolNumber(pairs->U[a][b]);
}
