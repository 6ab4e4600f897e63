/*
 * Turns a radius in km into a list of the worst disks on the network's map and, where exact
 * figures are wanted, into U with one disk striking at a site. Declare and AskFor carry the radius
 * and the node weights into the request; Find runs the scan, copies its result into a
 * DisastersAnswer and stores that under AnswerKey. The output methods read the answer back through
 * Of and add nothing where it is absent, so Find has to run before them. They keep the scan's
 * order, and its first entry is the one drawn on the map and summed up in the text fields.
 */
#include "DisastersQuestion.h"

#include "Disasters.h"
#include "ElementDiagram.h"
#include "ElementFailureModel.h"
#include "FigureText.h"
#include "Limits.h"
#include "LinkPlan.h"
#include "LinkReduction.h"
#include "SourceQuestion.h"
#include "Words.h"

namespace {

// One key serves three stores: the parsed value in Answers, the options in request.asked and the
// result in found.answers. The types differ (double, DisasterOptions, DisastersAnswer), so a
// lookup must name the type that belongs to its store.
constexpr std::string_view AnswerKey = "disaster-radius";

}  // namespace

std::string_view DisastersQuestion::Name() const {
    return AnswerKey;
}

void DisastersQuestion::Declare(CLI::App& app, Answers& values) const {
    // CLI11 writes the parsed value through the reference it is given here, so what Make returns
    // has to stay in place until parsing is over.
    app.add_option("--disaster-radius", values.Make<double>(AnswerKey),
                   "regional disasters: every disk of this radius in km over a grid of centres "
                   "across the map (its step an eighth of the radius), each taking the links "
                   "that pass within it; the worst first, by the nodes they cut off (with "
                   "--exact, also U with one disaster at a site chosen uniformly)")
        ->type_name("KM")
        ->check(CLI::PositiveNumber);
}

bool DisastersQuestion::Asked(const Answers& values) const {
    // An absent value and one that is not positive both count as not asked; on the command line
    // the PositiveNumber check has already turned the latter away.
    const double* radius = values.Find<double>(AnswerKey);
    return radius && *radius > 0;
}

namespace {

// U with one disaster at a site chosen uniformly, for each p asked: one diagram of links, nodes
// (every one may fail: the disk's) and groups, each site's disk failing for certain.
void AddAtASite(QuestionContext& context, const Request& request, DisastersAnswer& answer) {
    // Reads answer.radiusKm, so the caller must have set the radius first. The network must be
    // there too, as it is used without a check.
    const Subject& subject = context.Of();
    const Network& network = subject.network->network;
    const SweepGraph links = LinksGraph(network);
    const std::size_t m = links.edges.size(), n = network.names.size();
    // Each site's disk as the diagram's elements: its links, then its nodes after the links.
    std::vector<std::vector<int>> struck;
    // Elements are numbered links first, then nodes: with 5 links, link 3 is element 3 and node 2
    // is element 5 + 2 = 7. The diagram must number them the same way, or a disk would strike the
    // wrong elements.
    for (const Strike& strike : StrikesAtSites(network, answer.radiusKm)) {
        std::vector<int>& elements = struck.emplace_back(strike.links);
        for (const int v : strike.nodes) elements.push_back(static_cast<int>(m) + v);
    }
    try {
        // The build is given no p, so one diagram serves every p in the loop below and only the
        // evaluation is repeated.
        const LinkDiagram diagram = BuildElementDiagram(
            links,
            PlanLinksWithGroups(links, subject.groups.Failing(), context.Stop(),
                                context.Ordering()),
            std::vector<char>(n, 1), subject.terminals, context.Spend().sweepBudget,
            context.Controls(), subject.groups.Failing());
        for (const long double p : request.ps) {
            // The sites are equally likely, so U is the plain mean over their disks: 0.2, 0.3 and
            // 0.4 at three sites give 0.9 / 3 = 0.3.
            long double sum = 0;
            for (const long double u :
                 DiagramStruckU(diagram, ElementsP(subject, p), struck, context.Controls()))
                sum += u;
            answer.atASite.push_back({p, sum / static_cast<long double>(struck.size())});
        }
    } catch (const SweepStopped&) {
        // A stop abandons the whole analysis, unlike the two refusals below, which keep the disks
        // already found and only leave U out.
        throw AnalysisStopped();
    } catch (const SweepTooLarge& error) {
        answer.noU = error.what();
    } catch (const SweepOutOfTime& error) {
        // Time can run out at a later p, after earlier ones were stored. Clearing them keeps the
        // answer to one of two states: U at all the p asked, or none and the reason in noU.
        answer.atASite.clear();
        answer.noU = error.what();
    }
}

}  // namespace

void DisastersQuestion::AskFor(const Answers& values, const QuestionInput& input,
                               Request& request) const {
    // The third field, atASite, keeps its default of false here, so a request made this way gets U
    // at a site only through request.exact.
    request.Ask(*this, DisasterOptions{values.Get<double>(AnswerKey), WeightsAsked(values, input)});
}

void DisastersQuestion::Find(QuestionContext& context, const Request& request,
                             Findings& found) const {
    const auto& [radius, weights, atASite] = request.asked.Get<DisasterOptions>(AnswerKey);
    const Network& network = context.Of().network->network;
    DisasterScan scan;
    try {
        scan = ScanDisasters(network, radius, weights.weight, MaxNamed);
    } catch (const DisasterError& error) {
        // The option's name goes in front so that the message tells the user which request could
        // not be met.
        throw AnalysisError("--disaster-radius: " + error.what);
    }
    // Lets a stop take hold between the scan and the diagram, the two long stages.
    context.StopPoint();
    DisastersAnswer answer;
    answer.radiusKm = radius, answer.stepKm = scan.stepKm, answer.weights = weights.weights;
    answer.centres = scan.centres, answer.distinct = scan.distinct;
    answer.splitting = scan.splitting;
    for (const Disaster& disaster : scan.worst) {
        // The empty third value is the list of link names, filled in just below; disaster.links
        // goes into ids, the indices that Mark needs later to find the lines on the drawing.
        DisastersAnswer::Worst worst{disaster.lat,   disaster.lon,    {},
                                     disaster.links, disaster.cutOff, disaster.weightCutOff};
        for (const int e : disaster.links) {
            // The names are stored ready for output, so the text and JSON writers need no access
            // to the network.
            const Link& link = network.links[static_cast<std::size_t>(e)];
            worst.links.emplace_back(ShownName(network.names[static_cast<std::size_t>(link.u)]),
                                     ShownName(network.names[static_cast<std::size_t>(link.v)]));
        }
        answer.worst.push_back(std::move(worst));
    }
    // Either condition is enough: the first is the request's own exactness, the second lets a
    // caller have U at a site without asking for exact U elsewhere.
    if (request.exact || atASite) AddAtASite(context, request, answer);
    found.answers.Set(AnswerKey, std::move(answer));
}

void DisastersQuestion::Mark(Findings& found) const {
    const DisastersAnswer* answer = Of(found);
    // The pointer is followed before any check, so Mark may be called only once found.drawing is
    // set.
    Drawing& drawing = *found.drawing;
    if (!answer || answer->worst.empty() || !drawing.map) return;
    const DisastersAnswer::Worst& worst = answer->worst.front();
    // DiskOutline takes the longitude first, while Worst holds the latitude first. The points then
    // go through the map's own scaling: with mapScale 0.6, longitude 30 and latitude 50 become
    // (18, -50).
    for (const auto& [lon, lat] : DiskOutline(worst.lon, worst.lat, answer->radiusKm, 72))
        drawing.disk.push_back({lon * drawing.mapScale, -lat});
    // One flag for each drawn line, indexed by the network's link number, so the lines must stand
    // in the order of the links. An index past the last line is skipped rather than written out of
    // bounds.
    drawing.struck.assign(drawing.lines.size(), 0);
    for (const int e : worst.ids)
        if (static_cast<std::size_t>(e) < drawing.struck.size())
            drawing.struck[static_cast<std::size_t>(e)] = 1;
    drawing.diskKm = answer->radiusKm, drawing.diskCutOff = worst.cutOff;
}

const DisastersAnswer* DisastersQuestion::Of(const Findings& found) {
    return found.answers.Find<DisastersAnswer>(AnswerKey);
}

void DisastersQuestion::TextFields(const Findings& found, std::string& line) const {
    const DisastersAnswer* disasters = Of(found);
    if (!disasters || disasters->worst.empty()) return;
    // Only the first disk gets a field, which is the worst because the list comes worst first.
    line += "\tdisaster_worst_cut_off=" + std::to_string(disasters->worst.front().cutOff);
    for (const DisastersAnswer::AtASite& at : disasters->atASite)
        line += "\tdisaster_U(" + ToolNumber(at.p) + ")=" + ToolNumber(at.U);
}

void DisastersQuestion::TextLines(const Findings& found, const std::string& head,
                                  std::string& text) const {
    const DisastersAnswer* disasters = Of(found);
    if (!disasters) return;
    for (std::size_t k = 0; k < disasters->worst.size(); ++k) {
        const DisastersAnswer::Worst& worst = disasters->worst[k];
        // The weights string doubles as the flag for weighted output: empty means that none were
        // given, and the weight is then left out.
        text += head + "disaster " + std::to_string(k + 1) + ": " +
                ToolNumber(disasters->radiusKm) + " km around (" + FigureText(worst.lat, 6, '.') +
                ", " + FigureText(worst.lon, 6, '.') + ") cuts off " +
                std::to_string(worst.cutOff) + (worst.cutOff == 1 ? " node" : " nodes") +
                (disasters->weights.empty() ? "" : " of weight " + ToolNumber(worst.weightCutOff)) +
                ", taking " + std::to_string(worst.links.size()) +
                (worst.links.size() == 1 ? " link" : " links");
        // At most MaxNamed links are spelled out, though the count before them is the full one; a
        // disk that takes three more than that ends in " and 3 more".
        for (std::size_t l = 0; l < worst.links.size() && l < MaxNamed; ++l)
            text += (l == 0 ? ": " : "; ") + worst.links[l].first + "-" + worst.links[l].second;
        if (worst.links.size() > MaxNamed)
            text += " and " + std::to_string(worst.links.size() - MaxNamed) + " more";
    }
}

void DisastersQuestion::Json(const Findings& found, nlohmann::ordered_json& object) const {
    const DisastersAnswer* disasters = Of(found);
    if (!disasters) return;
    // Made an array explicitly, so that a scan with no disks gives [] and not null.
    nlohmann::ordered_json worst = nlohmann::ordered_json::array();
    for (const DisastersAnswer::Worst& each : disasters->worst) {
        nlohmann::ordered_json links = nlohmann::ordered_json::array();
        for (const auto& [u, v] : each.links) links.push_back({u, v});
        worst.push_back({{"center", {each.lat, each.lon}},
                         {"links", std::move(links)},
                         {"cut_off", each.cutOff},
                         {"splits", each.cutOff > 0}});
        if (!disasters->weights.empty()) worst.back()["weight_cut_off"] = each.weightCutOff;
    }
    object["disasters"] = std::move(worst);
    // ordered_json keeps its members in a vector, so adding another key to `object` could leave
    // this reference dangling. Finish with `scan` before adding any.
    nlohmann::ordered_json& scan = object["disaster_scan"];
    scan = {{"radius_km", disasters->radiusKm},
            {"step_km", disasters->stepKm},
            {"centres", disasters->centres},
            {"distinct", disasters->distinct},
            {"splitting", disasters->splitting}};
    if (!disasters->weights.empty()) scan["weights"] = disasters->weights;
    nlohmann::ordered_json atASite = nlohmann::ordered_json::array();
    for (const DisastersAnswer::AtASite& at : disasters->atASite)
        atASite.push_back({{"p", static_cast<double>(at.p)}, {"U", static_cast<double>(at.U)}});
    // The key is left out rather than written empty, so a reader can tell U not asked (neither
    // key) from U refused ("no_at_a_site" with the reason).
    if (!disasters->atASite.empty()) scan["at_a_site"] = std::move(atASite);
    if (!disasters->noU.empty()) scan["no_at_a_site"] = disasters->noU;
}

void DisastersQuestion::WindowLines(const Findings& found, char separator,
                                    std::vector<std::string>& lines) const {
    const DisastersAnswer* disasters = Of(found);
    if (!disasters) return;
    // The counts here cover the whole scan, while the list below stops at WindowSitesListed, so
    // they can exceed the disks shown. The heading appears even when the list is empty.
    lines.push_back("Худшие бедствия радиусом " + WindowFigure(disasters->radiusKm, separator) +
                    " км (круги с центрами по сетке с шагом " +
                    WindowFigure(disasters->stepKm, separator) + " км, разных — " +
                    std::to_string(disasters->distinct) + ", разрывающих сеть — " +
                    std::to_string(disasters->splitting) + "):");
    for (std::size_t k = 0; k < disasters->worst.size() && k < WindowSitesListed; ++k) {
        const DisastersAnswer::Worst& worst = disasters->worst[k];
        lines.push_back("  " + std::to_string(k + 1) + ". центр " +
                        WindowFigure(worst.lat, separator) + "; " +
                        WindowFigure(worst.lon, separator) + ": отрезано узлов — " +
                        std::to_string(worst.cutOff) + ", задето связей — " +
                        std::to_string(worst.links.size()));
    }
    for (const DisastersAnswer::AtASite& at : disasters->atASite)
        lines.push_back("Вероятность распада при одном бедствии у случайного узла: " +
                        WindowFigure(at.U, separator));
    // The window gives a fixed sentence in place of the text in noU, which goes to the JSON.
    if (!disasters->noU.empty())
        lines.push_back(
            "Вероятность распада при одном бедствии у случайного узла не вычислена: точный "
            "расчёт не умещается в отведённые ему память и время.");
}
