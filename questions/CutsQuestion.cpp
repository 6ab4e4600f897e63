/*
 * Serves two options with one question: how many minimum cuts to list and how many links to rank.
 * AskFor folds both counts into one CutListing, filed under this question's name, so either option
 * alone is enough to ask it. Find adds the p to rank at and lets the failure model fill
 * found.links, which TextLines and Json then print, or skip when it is unset.
 */
#include "CutsQuestion.h"

#include "FigureText.h"
#include "Words.h"

namespace {

constexpr std::string_view Key = "cuts", LinksKey = "links";

// --cuts K and --links K, K = 20 where the option is given alone.
void DeclareCount(CLI::App& app, Answers& values, std::string_view key, const std::string& help) {
    // The value is optional: "--cuts" alone means 20, "--cuts 5" means 5. The range refuses 0.
    app.add_option("--" + std::string(key), values.Make<int>(key), help)
        ->expected(0, 1)
        ->default_str("20")
        ->type_name("K")
        ->check(CLI::Range(1, 1'000'000));
}

int Count(const Answers& values, std::string_view key) {
    // 0 stands for an option not given; no accepted K can be mistaken for it, as the declared
    // range starts at 1.
    const int* count = values.Find<int>(key);
    return count ? *count : 0;
}

}  // namespace

std::string_view CutsQuestion::Name() const {
    return Key;
}

void CutsQuestion::Declare(CLI::App& app, Answers& values) const {
    DeclareCount(app, values, Key, "list K minimum cuts by their links (K = 20)");
    DeclareCount(app, values, LinksKey,
                 "the K links that matter most: in how many minimum cuts, and their share of U "
                 "(K = 20)");
}

bool CutsQuestion::Asked(const Answers& values) const {
    return Count(values, Key) > 0 || Count(values, LinksKey) > 0;
}

void CutsQuestion::AskFor(const Answers& values, const QuestionInput&, Request& request) const {
    // With --links alone, cuts stays 0, and the other way round. The p is not set here but in
    // Find.
    CutListing asked;
    asked.cuts = Count(values, Key);
    asked.links = Count(values, LinksKey);
    request.Ask(*this, asked);
}

void CutsQuestion::Find(QuestionContext& context, const Request& request, Findings& found) const {
    FailureModel& model = context.Model();
    // A model that does not list cuts ends the question here, before found.links is assigned.
    if (!model.ListsCuts(found)) return;
    // Checked before front() below, which needs at least one p.
    if (request.ps.empty()) throw std::invalid_argument("the links are ranked at a p");
    CutListing asked = request.asked.Get<CutListing>(Key);
    // Only the first p counts: asked at 0.01 and 0.1, the ranking is made at 0.01. The listing is
    // a copy, so the request itself stays unchanged.
    asked.p = request.ps.front();
    found.links = model.Links(found, asked);
    context.StopPoint();
}

void CutsQuestion::TextLines(const Findings& found, const std::string& head,
                             std::string& text) const {
    if (!found.links) return;
    const LinkFindings& links = *found.links;
    std::size_t number = 0;
    for (const auto& cut : links.cuts) {
        text += head + "cut " + std::to_string(++number) + ": ";
        for (std::size_t k = 0; k < cut.size(); ++k) text += (k ? ", " : "") + LinkName(cut[k]);
    }
    // The total is found.C, not the number of lines above, which may be fewer. It is printed only
    // when cuts were listed.
    if (!links.cuts.empty()) text += head + "cuts: " + ToolNumber(found.C) + " in all";
    if (!links.note.empty()) text += head + links.note;
    // Nodes and shared-risk groups can be ranked too, so the word "link" is put only before plain
    // links. The ending tells whether the share is exactly of U or a first-order share of the
    // cuts.
    for (const RankedLink& ranked : links.ranked)
        text += head + (ranked.link.node || ranked.link.group ? "" : "link ") +
                LinkName(ranked.link) + ": in " + std::to_string(ranked.cuts) +
                (ranked.cuts == 1 ? " minimum cut, " : " minimum cuts, ") +
                ShareText(ranked.share) +
                (links.exactShares ? " of U" : " of the cuts (first order)");
}

void CutsQuestion::Json(const Findings& found, nlohmann::ordered_json& object) const {
    if (!found.links) return;
    using OrderedJson = nlohmann::ordered_json;
    const LinkFindings& links = *found.links;
    // Empty lists leave their keys out rather than giving empty arrays.
    if (!links.cuts.empty()) {
        OrderedJson cuts = OrderedJson::array();
        for (const auto& cut : links.cuts) {
            OrderedJson named = OrderedJson::array();
            for (const NamedLink& link : cut) named.push_back(LinkJson(link));
            cuts.push_back(named);
        }
        object["cuts"] = cuts;
    }
    if (!links.ranked.empty()) {
        OrderedJson ranked = OrderedJson::array();
        for (const RankedLink& link : links.ranked) {
            OrderedJson entry = ElementJson(link.link);
            entry["cuts"] = link.cuts;
            entry["share"] = link.share;
            ranked.push_back(entry);
        }
        object["links"] = ranked;
        // Says once, for the whole ranking, how to read every entry's share, so it appears only
        // together with "links".
        object["shares"] = links.exactShares ? "exact" : "first-order";
    }
    if (!links.note.empty()) object["cuts_note"] = links.note;
}
