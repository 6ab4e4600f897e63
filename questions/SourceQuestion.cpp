/*
 * Answers how much of a network stays joined to one chosen node. AskFor turns the option strings
 * into SourceOptions, with the node and weights resolved against the input's network. Find passes
 * two callbacks to SweepOwnLinks, an exact sweep and a sampler, and both fill the same Found,
 * which becomes one SourceAnswer in the findings. The reports, the window and Mark read that
 * answer back through Of and write nothing where there is none.
 */
#include "SourceQuestion.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>
#include <variant>

#include "Availability.h"
#include "LostSweep.h"
#include "NodeNames.h"
#include "OwnLinksSweep.h"
#include "SourceSampler.h"
#include "Words.h"

namespace {

// SourceKey is the name of the question and also the key of three values: the option's string, the
// SourceOptions that Find reads from the request, and the SourceAnswer. Name() must go on
// returning it.
constexpr std::string_view SourceKey = "source", WeightsKey = "weights",
                           WeightsAttrKey = "weights-attr";

}  // namespace

std::string_view SourceQuestion::Name() const {
    return SourceKey;
}

void SourceQuestion::Declare(CLI::App& app, Answers& values) const {
    // CLI11 keeps a reference to each string made here and writes to it while parsing, so `values`
    // has to outlive the parse.
    app.add_option("--source", values.Make<std::string>(SourceKey),
                   "how much stays joined to this node: the expected number of the other nodes "
                   "joined to it, each node's chance of being cut off from it and the chance "
                   "that more than k are, exact (with --sample, sampled where the sweep does not "
                   "fit)")
        ->type_name("S");
    app.add_option("--weights", values.Make<std::string>(WeightsKey),
                   "with --source, --pairs or --disaster-radius: each node's weight (customers, "
                   "say) from \"name weight\" lines, a node not listed weighing 0; the "
                   "expectations (and the disasters' worst) are then of weight")
        ->type_name("FILE");
    app.add_option("--weights-attr", values.Make<std::string>(WeightsAttrKey),
                   "with --source, --pairs or --disaster-radius: each node's weight from the "
                   "GraphML or GML file's numeric node attribute NAME, a node without it "
                   "weighing 0")
        ->type_name("NAME");
}

// Leaves `source` at -1 for the caller to set. With neither option given, `weight` stays empty,
// which means that each node weighs 1. Dereferences input.network, so it must not be called for a
// dual table.
SourceOptions WeightsAsked(const Answers& values, const QuestionInput& input) {
    SourceOptions options;
    const std::string* file = values.Find<std::string>(WeightsKey);
    const std::string* attribute = values.Find<std::string>(WeightsAttrKey);
    // An option present with an empty string counts as not given.
    const bool byFile = file && !file->empty(), byAttribute = attribute && !attribute->empty();
    if (byFile && byAttribute)
        throw QuestionInputError{{}, 0, "give the weights once: --weights or --weights-attr"};
    if (byAttribute) {
        options.weights = "the nodes' attribute " + *attribute;
        try {
            options.weight = WeightsOfAttribute(*input.network, *attribute);
        } catch (const NameError& error) {
            throw QuestionInputError{{}, 0, "--weights-attr: " + error.what};
        }
    }
    // Also the way out for weights taken from an attribute, since both options together were
    // refused above.
    if (!byFile) return options;
    options.weights = *file;
    try {
        options.weight = WeightsOf(*input.network, input.read(*file));
    } catch (const NameError& error) {
        // Here the fault is inside the weights file, so its name and the line of the error go with
        // the message.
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
    // Weights are resolved before the source's name, so where both are wrong it is the weights'
    // fault that is reported.
    SourceOptions options = WeightsAsked(values, input);
    try {
        options.source = NodeOf(*input.network, values.Get<std::string>(SourceKey));
    } catch (const NameError& error) {
        throw QuestionInputError{{}, 0, "--source: " + error.what};
    }
    request.Ask(*this, std::move(options));
}

namespace {

// What either road finds: by node, the chance of being cut off; by k, of more than k lost; the
// expected weight joined; and where sampled, the intervals.
struct Found {
    std::vector<long double> cutOff, lostOver;
    std::vector<long double> lostWeightOver;  // by percent x: more than x % of the weight lost
    std::vector<std::pair<long double, long double>> cutOffRange, lostOverRange;
    long double expected = 0;
    std::int64_t samples = 0;   // 0: exact
    std::string weightRefused;  // why the weight's distribution is not given, where weighed
};

// The other nodes' weights as whole units, their greatest common divisor one unit, where they
// are whole numbers of at most LostWeightUnitsUpTo units in all; else why not.
std::variant<std::vector<int>, std::string> WeightUnits(const std::vector<double>& weight,
                                                        int source) {
    // Starting from 0 works because gcd(0, x) is x. Nodes of weight 0 leave the divisor as it is,
    // and it ends at 0 only if every other node weighs 0.
    std::int64_t divisor = 0;
    for (std::size_t v = 0; v < weight.size(); ++v) {
        if (static_cast<int>(v) == source) continue;
        // The limit of 1e15 lies below 2^53, so each whole number let through is held exactly by a
        // double and fits std::int64_t. NaN fails the first comparison, as it is unequal to
        // itself, and infinity fails the second. The source is skipped, so its own weight may be
        // fractional.
        if (weight[v] != std::floor(weight[v]) || weight[v] > 1e15)
            return std::string("the weights are not all whole numbers");
        divisor = std::gcd(divisor, static_cast<std::int64_t>(weight[v]));
    }
    // Has to come before the divisions below, which would otherwise divide by zero.
    if (divisor == 0) return std::string("every other node weighs 0");
    // The source keeps 0 units, as it cannot be cut off from itself. Weights of 200, 300 and 500
    // for the others have the divisor 100 and become 2, 3 and 5 units, 10 in all.
    std::vector<int> units(weight.size(), 0);
    std::int64_t total = 0;
    for (std::size_t v = 0; v < weight.size(); ++v) {
        if (static_cast<int>(v) == source) continue;
        total += static_cast<std::int64_t>(weight[v]) / divisor;
        // Checked at each node rather than after the loop, so the running total cannot overflow
        // and the count narrowed to int below is known to be small.
        if (total > LostWeightUnitsUpTo)
            return "the weights come to more than " + std::to_string(LostWeightUnitsUpTo) +
                   " units of their greatest common divisor (" + std::to_string(divisor) + ")";
        units[v] = static_cast<int>(static_cast<std::int64_t>(weight[v]) / divisor);
    }
    return units;
}

// The source's diagram built once for both evaluations, heard of as one run: its steps, the
// cut-off chances' two passes, the counts' one, and the weight's where weights are given. Where the
// counts do not fit, the chances found stand and `lostRefused` says why.
Found Swept(const SweepGraph& links, const SweepPlan& plan, const std::vector<long double>& linkP,
            std::size_t budget, const SweepControls& controls, const SourceOptions& options,
            const OwnLinksGroups& groups, std::string& lostRefused) {
    // One pass takes a step for each entry of the plan's order and one for each group that is not
    // empty; the bool adds 0 or 1.
    std::size_t steps = plan.order.size();
    for (const std::vector<int>& group : groups) steps += !group.empty();
    // Each phase reports its progress from its own offset, in passes: the build from 0,
    // SourceSweep from 1 for two passes, the counts from 3, the weight from 4. With 10 steps and
    // weights these start at 0, 10, 30 and 40 of 50; without weights the whole is 40. A new phase
    // has to change both this number and the offsets.
    const std::size_t passes = options.weight.empty() ? 4 : 5;
    // Nothing here catches what the build or SourceSweep throws, so a refusal there leaves Swept
    // with no figures at all. Only the two LostSweep calls may fail and still leave an answer.
    const SourceDiagram diagram =
        BuildSourceDiagram(links, plan, options.source, budget, SourceSweepStateBytes,
                           Offset(controls, 0, passes * steps), groups);
    const SourceMeasures measures = SourceSweep(diagram, linkP, options.weight, budget,
                                                Offset(controls, steps, passes * steps));
    Found found;
    found.cutOff = measures.cutOff, found.expected = measures.expected;
    // A count of nodes even where weights are given: the chances of being cut off add up to the
    // expected number lost. It goes to LostCap to settle how far the distribution of counts is
    // followed.
    long double expectedLost = 0;
    for (std::size_t v = 0; v < measures.cutOff.size(); ++v)
        if (static_cast<int>(v) != options.source) expectedLost += measures.cutOff[v];
    LostDistribution lost;
    try {
        lost = LostSweep(diagram, linkP, LostCap(expectedLost, links.vertices - 1), budget,
                         Offset(controls, 3 * steps, passes * steps));
    } catch (const SweepTooLarge& error) {
        // The chances and the expectation already in `found` are kept; only lostOver stays empty.
        lostRefused = error.what();
    } catch (const SweepOutOfTime& error) {
        lostRefused = error.what();
    }
    // More than k lost, as the sum of the chances of more (positive terms keep a tiny tail's
    // digits); the last coefficient is the cap or more, so the list ends below the cap.
    long double more = 0;
    // Runs from the last coefficient down to k = 1, putting each sum in front so that the index is
    // k. For exactly = {0.7, 0.2, 0.1} the sums are 0.1 and then 0.3, giving lostOver = {0.3,
    // 0.1}: more than 0 lost, more than 1 lost.
    for (std::size_t k = lost.exactly.size(); k-- > 1;) {
        more += lost.exactly[k];
        found.lostOver.insert(found.lostOver.begin(), more);
    }
    // Once the counts are refused the weight's distribution is not tried, and weightRefused stays
    // empty; Find tells this case by lostRefused.
    if (options.weight.empty() || !lostRefused.empty()) return found;
    // The weight's distribution, in whole units of it, all of them: more than x % of it lost is
    // more than x % of the units.
    const auto units = WeightUnits(options.weight, options.source);
    if (const std::string* why = std::get_if<std::string>(&units)) {
        found.weightRefused = *why;
        return found;
    }
    const std::vector<int>& unit = std::get<std::vector<int>>(units);
    // WeightUnits has already held this sum to LostWeightUnitsUpTo, so an int is enough.
    int total = 0;
    for (std::size_t v = 0; v < unit.size(); ++v) total += unit[v];
    LostDistribution weight;
    try {
        // Weights are given on this path, so 5 * steps equals passes * steps.
        weight =
            LostSweep(diagram, linkP, total, budget, Offset(controls, 4 * steps, 5 * steps), unit);
    } catch (const SweepTooLarge& error) {
        found.weightRefused = error.what();
        return found;
    } catch (const SweepOutOfTime& error) {
        found.weightRefused = error.what();
        return found;
    }
    // The extra last entry stays 0, so that over[k + 1] exists for the highest k.
    std::vector<long double> over(weight.exactly.size() + 1, 0);  // over[k]: k units or more
    for (std::size_t k = weight.exactly.size(); k-- > 0;) over[k] = over[k + 1] + weight.exactly[k];
    // More than x % of the total means at least floor(x * total / 100) + 1 units. With 10 units,
    // 25 % gives 2 + 1, so over[3] is read: 3 units are 30 %, while 2 are only 20 %. At 99 % the
    // index is 10, still within the total.
    for (int percent = 0; percent < 100; ++percent)
        found.lostWeightOver.push_back(
            over[static_cast<std::size_t>(percent * static_cast<std::int64_t>(total) / 100) + 1]);
    return found;
}

// Ranges are appended in step with their values, so the same index serves both. lostWeightOver is
// left empty, as the samples give no distribution of weight here.
Found Sampled(const SampledSource& sampled) {
    Found found;
    for (const SampledU& node : sampled.cutOff) {
        found.cutOff.push_back(node.U);
        found.cutOffRange.emplace_back(node.low, node.high);
    }
    for (const SampledU& more : sampled.lostOver) {
        found.lostOver.push_back(more.U);
        found.lostOverRange.emplace_back(more.low, more.high);
    }
    found.expected = sampled.expected;
    found.samples = sampled.samples;
    return found;
}

}  // namespace

void SourceQuestion::Find(QuestionContext& context, const Request& request, Findings& found) const {
    const SourceOptions& options = request.asked.Get<SourceOptions>(SourceKey);
    const int source = options.source;
    Found figures;
    std::string lostRefused, sampledBecause;
    // The exact callback sets `figures` only when Swept returns, so an exception from it leaves
    // nothing half filled for the sampler to inherit.
    const bool swept = SweepOwnLinks(
        context, request, found, "--source",
        [&](const SweepGraph& links, const SweepPlan& plan, const std::vector<long double>& linkP,
            std::size_t budget, const SweepControls& controls, const OwnLinksGroups& groups) {
            figures = Swept(links, plan, linkP, budget, controls, options, groups, lostRefused);
        },
        [&](const SweepGraph& links, const std::vector<long double>& linkP,
            const std::string& refused) {
            const Policy& spend = context.Spend();
            // No chances are known before sampling, so the cap is asked for with an expectation of
            // 0, where Swept passes the sum it has found.
            figures = Sampled(SampleSource(links, linkP, source, options.weight,
                                           LostCap(0, links.vertices - 1),
                                           context.Sampling(spend.relError, spend.sampleSeconds),
                                           AlsoFailing{context.Of().nodeP, &context.Of().groups}));
            sampledBecause = refused;
        });
    // Neither callback gave figures, so no answer is stored. A sampled answer is recognised by its
    // reason alone: an empty `refused` would drop it here.
    if (!swept && sampledBecause.empty()) return;
    // Only the counts are reported as unanswered; the expectation and each node's chance still go
    // into the answer below.
    if (!lostRefused.empty())
        found.unanswered.push_back(lostRefused + "; --source's lost_over needs the sweep");
    const Network& network = context.Of().network->network;
    SourceAnswer answer;
    answer.name = ShownName(network.names[static_cast<std::size_t>(source)]);
    answer.expected = figures.expected;
    answer.weights = options.weights;
    answer.source = source;
    answer.lostOver = figures.lostOver;
    answer.lostWeightOver = figures.lostWeightOver;
    answer.lostRefused = !lostRefused.empty();
    // An extra of the weights, not asked by name: where it cannot be, the answer says why, and
    // the run stands.
    if (!options.weight.empty() && figures.lostWeightOver.empty() && lostRefused.empty())
        answer.noLostWeightOver =
            "more than x % of the weight cut off needs the sweep and whole-number weights: " +
            (figures.samples > 0 ? std::string("it was sampled") : figures.weightRefused);
    answer.lostOverRange = figures.lostOverRange;
    answer.samples = figures.samples;
    answer.sampledBecause = sampledBecause;
    // byNode takes every node, the source too, so that its index stays the node's number for Mark.
    // cutOff leaves the source out and is reordered afterwards, so it carries names instead.
    for (std::size_t v = 0; v < figures.cutOff.size(); ++v) {
        answer.byNode.push_back(static_cast<double>(figures.cutOff[v]));
        if (static_cast<int>(v) == source) continue;
        SourceAnswer::CutOff node{ShownName(network.names[v]), figures.cutOff[v]};
        // After an exact sweep low and high keep their -1, which is how Json and WindowLines know
        // there is no interval to write.
        if (!figures.cutOffRange.empty()) std::tie(node.low, node.high) = figures.cutOffRange[v];
        answer.cutOff.push_back(node);
    }
    // The stable sort leaves nodes of equal chance in the network's order, so the output does not
    // vary between runs of the same figures.
    std::stable_sort(answer.cutOff.begin(), answer.cutOff.end(),
                     [](const auto& a, const auto& b) { return a.p > b.p; });
    found.answers.Set(SourceKey, std::move(answer));
}

// Null where Find stored no answer, so each reader tests the pointer before using it.
const SourceAnswer* SourceQuestion::Of(const Findings& found) {
    return found.answers.Find<SourceAnswer>(SourceKey);
}

// Shades go to the drawing's points by index, so they are set only when the drawing is not of the
// dual and has exactly one point for each node.
void SourceQuestion::Mark(Findings& found) const {
    const SourceAnswer* answer = Of(found);
    if (!answer || found.drawing->dual || answer->byNode.size() != found.drawing->points.size())
        return;
    found.drawing->shade = answer->byNode;
    found.drawing->shadeFrom = answer->source;
}

void SourceQuestion::TextFields(const Findings& found, std::string& line) const {
    if (const SourceAnswer* answer = Of(found)) {
        line += "\tsource=" + answer->name + "\tsource_connected=" + ToolNumber(answer->expected);
        // The field appears only for a sampled answer; its absence marks the figure as exact.
        if (answer->samples > 0) line += "\tsource_sampled=" + std::to_string(answer->samples);
    }
}

// Writes the nodes, the lost counts, the lost weight and then any reason for its absence, in that
// order. Since `head` opens each line, nothing is added at the end, and an empty list writes no
// lines.
void SourceQuestion::TextLines(const Findings& found, const std::string& head,
                               std::string& text) const {
    if (const SourceAnswer* answer = Of(found))
        for (const SourceAnswer::CutOff& node : answer->cutOff)
            text += head + "source " + answer->name + " cut_off " + node.node + " " +
                    ToolNumber(node.p) +
                    (found.timeShares ? " " + ToolNumber(DowntimeMinutesPerYear(node.p)) + "min/yr"
                                      : std::string());
    if (const SourceAnswer* answer = Of(found))
        for (std::size_t k = 0; k < answer->lostOver.size(); ++k)
            text += head + "source " + answer->name + " lost_over " + std::to_string(k) + " " +
                    ToolNumber(answer->lostOver[k]);
    if (const SourceAnswer* answer = Of(found))
        for (std::size_t x = 0; x < answer->lostWeightOver.size(); ++x)
            text += head + "source " + answer->name + " lost_weight_over " + std::to_string(x) +
                    "% " + ToolNumber(answer->lostWeightOver[x]);
    if (const SourceAnswer* answer = Of(found); answer && !answer->noLostWeightOver.empty())
        text +=
            head + "source " + answer->name + " no lost_weight_over: " + answer->noLostWeightOver;
}

void SourceQuestion::Json(const Findings& found, nlohmann::ordered_json& object) const {
    const SourceAnswer* answer = Of(found);
    if (!answer) return;
    nlohmann::ordered_json cutOff = nlohmann::ordered_json::array();
    for (const SourceAnswer::CutOff& node : answer->cutOff) {
        nlohmann::ordered_json entry = {{"node", node.node}, {"p", static_cast<double>(node.p)}};
        // The comma makes both assignments one statement under the if, so the bounds appear
        // together or not at all.
        if (node.low >= 0)
            entry["low"] = static_cast<double>(node.low),
            entry["high"] = static_cast<double>(node.high);
        // Nines of the site's staying joined: -log10 of its chance of being cut off.
        entry["nines"] = node.p > 0
                             ? nlohmann::ordered_json(static_cast<double>(-std::log10(node.p)))
                             : nlohmann::ordered_json();
        if (found.timeShares) entry["downtime_minutes_per_year"] = DowntimeMinutesPerYear(node.p);
        cutOff.push_back(std::move(entry));
    }
    nlohmann::ordered_json lostOver = nlohmann::ordered_json::array();
    for (std::size_t k = 0; k < answer->lostOver.size(); ++k) {
        nlohmann::ordered_json entry = {{"k", k}, {"p", static_cast<double>(answer->lostOver[k])}};
        // The ranges are empty for an exact answer, so its entries carry no bounds.
        if (k < answer->lostOverRange.size())
            entry["low"] = static_cast<double>(answer->lostOverRange[k].first),
            entry["high"] = static_cast<double>(answer->lostOverRange[k].second);
        lostOver.push_back(std::move(entry));
    }
    // This assignment replaces the whole object, so the optional keys below must be added after
    // it. ordered_json keeps the order of insertion, which makes the order of these statements the
    // order of the output.
    object["source"] = {{"name", answer->name},
                        {"expected_connected", static_cast<double>(answer->expected)},
                        {"cut_off", cutOff},
                        {"lost_over", lostOver}};
    if (!answer->lostWeightOver.empty()) {
        nlohmann::ordered_json byWeight = nlohmann::ordered_json::array();
        for (std::size_t x = 0; x < answer->lostWeightOver.size(); ++x)
            byWeight.push_back(
                {{"percent", x}, {"p", static_cast<double>(answer->lostWeightOver[x])}});
        object["source"]["lost_weight_over"] = byWeight;
    }
    if (!answer->noLostWeightOver.empty())
        object["source"]["no_lost_weight_over"] = answer->noLostWeightOver;
    if (!answer->weights.empty()) object["source"]["weights"] = answer->weights;
    if (answer->samples > 0)
        object["source"]["sampled"] = {{"samples", answer->samples},
                                       {"because", answer->sampledBecause}};
}

void SourceQuestion::WindowLines(const Findings& found, char separator,
                                 std::vector<std::string>& lines) const {
    const SourceAnswer* answer = Of(found);
    if (!answer) return;
    // The source is not in cutOff, so this is the number of other nodes, the one the first
    // sentence gives as the whole when no weights are set.
    const std::size_t others = answer->cutOff.size();
    lines.push_back("От узла " + answer->name + ": в среднем с ним связаны " +
                    WindowFigure(answer->expected, separator) +
                    (answer->weights.empty() ? " из " + std::to_string(others) + " других узлов"
                                             : " (вес связанных узлов)") +
                    (answer->samples > 0
                         ? ", по выборке из " + std::to_string(answer->samples) + " испытаний"
                         : std::string()) +
                    ".");
    lines.push_back("Чаще всего отрезаны от него (вероятность отрезанности, девяток связности):");
    // cutOff is sorted with the likeliest first, so cutting the list short drops the nodes least
    // often cut off.
    const std::size_t shown = std::min(others, WindowSitesListed);
    for (std::size_t k = 0; k < shown; ++k) {
        const SourceAnswer::CutOff& node = answer->cutOff[k];
        std::string line = "  " + node.node + ": " + WindowFigure(node.p, separator);
        if (found.timeShares)
            line += " (" + WindowFigure(DowntimeMinutesPerYear(node.p), separator) + " мин/год)";
        if (node.low >= 0)
            line += " [" + WindowFigure(node.low, separator) + "; " +
                    WindowFigure(node.high, separator) + "]";
        if (const std::optional<double> nines = Nines(node.p))
            line += ", " + WindowFigure(*nines, separator);
        lines.push_back(std::move(line));
    }
    if (shown < others) lines.push_back("  … и ещё " + std::to_string(others - shown) + " узлов");
    if (!answer->lostWeightOver.empty()) {
        std::string line = "Вероятность, что отрезано больше доли веса:";
        // A list that is not empty has an entry for each percent from 0 to 99, so these indexes
        // are in range. The test for 10 picks the separator before the first item and must follow
        // any change of the first number.
        for (const std::size_t x : {10, 25, 50})
            line += (x == 10 ? " " : "; ") + std::to_string(x) +
                    " %: " + WindowFigure(answer->lostWeightOver[x], separator);
        lines.push_back(line);
    }
    if (answer->lostRefused)
        lines.push_back(
            "Вероятность, что отрезано больше k узлов, не вычислена: точный расчёт не умещается "
            "в отведённые ему память и время.");
    // Covers the refused counts reported just above as well, so the heading is never left without
    // lines under it.
    if (answer->lostOver.empty()) return;
    lines.push_back("Вероятность, что отрезано больше k узлов:");
    // The head of the list, up to where the chance is past telling from 0.
    for (std::size_t k = 0; k < std::min(answer->lostOver.size(), WindowSitesListed); ++k) {
        lines.push_back("  больше " + std::to_string(k) + ": " +
                        WindowFigure(answer->lostOver[k], separator));
        // Tested after the line is added, so the first negligible chance is still shown and the
        // reader sees where the list dies out. In a swept answer the chances never rise with k, so
        // those left out are no larger.
        if (answer->lostOver[k] < WindowLostNegligible) break;
    }
}
