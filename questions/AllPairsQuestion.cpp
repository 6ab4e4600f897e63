/*
 * Takes a file name from the command line, has the network's own links swept for every pair's
 * chance of being parted, and reports the worst pairs as text and JSON. One key serves twice: in
 * the answers it holds the option's file name, in the findings the finished AllPairs. Find stores
 * that result, and the three report methods read it back through Of, adding nothing when it is
 * absent. Nothing here writes the matrix file; File only hands out its name.
 */
#include "AllPairsQuestion.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "AllPairsSweep.h"
#include "Availability.h"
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
    // An option not given and an empty name both come out as an empty string, which Asked takes as
    // not asked.
    return file ? *file : std::string();
}

void AllPairsQuestion::AskFor(const Answers&, const QuestionInput&, Request& request) const {
    // Only the fact of asking goes into the request; the file name stays in the answers.
    request.Ask(*this, true);
}

void AllPairsQuestion::Find(QuestionContext& context, const Request& request,
                            Findings& found) const {
    AllPairs pairs;
    // The callback fills pairs.U while this call runs, so the capture by reference holds. On false
    // no answer is set, and Of then returns null to the report methods.
    if (!SweepOwnLinks(context, request, found, "--all-pairs",
                       [&](const SweepGraph& links, const SweepPlan& plan,
                           const std::vector<long double>& linkP, std::size_t budget,
                           const SweepControls& controls, const OwnLinksGroups& groups) {
                           pairs.U = AllPairsSweep(links, plan, linkP, budget, controls, groups);
                       }))
        return;
    const NodeNames& names = context.Of().network->network.names;
    // Names are added in node order, so that names[v] belongs to row and column v of U.
    for (std::size_t v = 0; v < names.size(); ++v) pairs.names.push_back(ShownName(names[v]));
    found.answers.Set(AnswerKey, std::move(pairs));
}

const AllPairs* AllPairsQuestion::Of(const Findings& found) {
    return found.answers.Find<AllPairs>(AnswerKey);
}

std::vector<AllPairs::Pair> AllPairs::Worst(std::size_t count) const {
    std::vector<Pair> all;
    // Starting v at u + 1 takes each pair once, with a < b, and leaves out the diagonal: 3 nodes
    // give 0-1, 0-2 and 1-2.
    for (std::size_t u = 0; u < U.size(); ++u)
        for (std::size_t v = u + 1; v < U.size(); ++v) all.push_back({u, v, U[u][v]});
    // Capped, since the sort's middle iterator must not pass the end: 3 nodes and a count of 20
    // keep 3.
    const std::size_t kept = std::min(count, all.size());
    // The most often parted first; equal ones in the nodes' order.
    std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(kept), all.end(),
                      [](const Pair& x, const Pair& y) {
                          // partial_sort is not stable, so the tie on U is settled by node
                          // numbers. For the path a-b-c at 0.1, a-c (0.19) comes first, then a-b
                          // before b-c, both at 0.1.
                          return x.U != y.U ? x.U > y.U : std::tie(x.a, x.b) < std::tie(y.a, y.b);
                      });
    all.resize(kept);
    return all;
}

void AllPairsQuestion::TextFields(const Findings& found, std::string& line) const {
    const AllPairs* pairs = Of(found);
    if (!pairs) return;
    // With fewer than two nodes Worst(1) is empty, and the line gains no fields.
    for (const AllPairs::Pair& worst : pairs->Worst(1))
        line += "\tworst_pair=" + pairs->names[worst.a] + "|" + pairs->names[worst.b] +
                "\tworst_pair_U=" + ToolNumber(worst.U);
}

void AllPairsQuestion::TextLines(const Findings& found, const std::string& head,
                                 std::string& text) const {
    if (const AllPairs* pairs = Of(found))
        for (const AllPairs::Pair& worst : pairs->Worst(WorstPairsListed))
            text += head + "worst_pair " + pairs->names[worst.a] + "|" + pairs->names[worst.b] +
                    " " + ToolNumber(worst.U) +
                    (found.timeShares ? " " + ToolNumber(DowntimeMinutesPerYear(worst.U)) + "min/yr"
                                      : std::string());
}

void AllPairsQuestion::Json(const Findings& found, nlohmann::ordered_json& object) const {
    const AllPairs* pairs = Of(found);
    if (!pairs) return;
    nlohmann::ordered_json worst = nlohmann::ordered_json::array();
    for (const AllPairs::Pair& pair : pairs->Worst(WorstPairsListed)) {
        nlohmann::ordered_json entry = {{"a", pairs->names[pair.a]},
                                        {"b", pairs->names[pair.b]},
                                        {"U", static_cast<double>(pair.U)}};
        // The nines are -log10(U), so 0.001 gives 3, taken from the long double before it is
        // narrowed. At U = 0 the logarithm would be infinite, so the entry is null instead.
        entry["nines"] = pair.U > 0
                             ? nlohmann::ordered_json(static_cast<double>(-std::log10(pair.U)))
                             : nlohmann::ordered_json();
        if (found.timeShares) entry["downtime_minutes_per_year"] = DowntimeMinutesPerYear(pair.U);
        worst.push_back(std::move(entry));
    }
    // Written even when there is no pair, with "worst" then an empty array.
    object["all_pairs"] = {{"worst", worst}};
}
