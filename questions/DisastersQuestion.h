#pragma once

#include <string>
#include <vector>

#include "QuestionUnit.h"
#include "SourceQuestion.h"

// --disaster-radius KM: the regional disasters a disk of that radius on the map can be, over a
// grid of centres (Disasters.h), the worst distinct sets of links it takes listed first, each
// with its centre, its links and the nodes it cuts off (outside the largest piece left); with
// --weights or --weights-attr (SourceQuestion.h), worst by the weight cut off, and each gives it
// ("weight_cut_off").
//
//   the path a-b-c laid 300 km apart, radius 100 km -> JSON "disasters": [{"center": [lat, lon],
//       "links": [["a", "b"], ["b", "c"]], "cut_off": 2, "splits": true}, …], worst first, and
//       "disaster_scan": {"radius_km": 100, "step_km": 12.5, "centres": …, "distinct": 3,
//       "splitting": 3}; text "\tdisaster_worst_cut_off=2", and a line a disk; --draw shows the
//       worst on the map
//   with --exact, U with one disaster at a site chosen uniformly -> "disaster_scan":
//       {…, "at_a_site": [{"p", "U"}]}, text "\tdisaster_U(0.1)=…"
//   no Longitude and Latitude -> AnalysisError "--disaster-radius: the network's nodes have no
//       Longitude and Latitude: a disaster has nowhere to strike"
// What the question is asked with: the radius, and the nodes' weights where given.
struct DisasterOptions {
    double radiusKm = 0;
    SourceOptions weights;
    bool atASite = false;  // U with one disaster at a site even where U is not asked exact
};

struct DisastersAnswer {
    double radiusKm = 0, stepKm = 0;
    std::string weights;  // where the weights came from; empty: none
    std::size_t centres = 0, distinct = 0, splitting = 0;
    struct Worst {
        double lat, lon;
        std::vector<std::pair<std::string, std::string>> links;  // by their ends' names
        std::vector<int> ids;                                    // the network's links
        int cutOff;
        double weightCutOff;
    };
    std::vector<Worst> worst;
    // With --exact, U at each p asked with one disaster on top of the independent failures, its
    // centre a site chosen uniformly: the nodes within the disk fail and the links it takes; the
    // rest must stay joined. Empty where the sweep did not fit (`noU` says why).
    struct AtASite {
        long double p, U;
    };
    std::vector<AtASite> atASite;
    std::string noU;
};

class DisastersQuestion : public QuestionUnit {
  public:
    std::string_view Name() const override;
    void Declare(CLI::App& app, Answers& values) const override;
    bool Asked(const Answers& values) const override;
    bool NetworkOnly() const override { return true; }
    bool Threaded() const override { return true; }
    bool Weighed() const override { return true; }
    void AskFor(const Answers& values, const QuestionInput& input, Request& request) const override;
    void Find(QuestionContext& context, const Request& request, Findings& found) const override;
    // A map shows the worst disk and the links it takes.
    void Mark(Findings& found) const override;
    void TextFields(const Findings& found, std::string& line) const override;
    void TextLines(const Findings& found, const std::string& head,
                   std::string& text) const override;
    void Json(const Findings& found, nlohmann::ordered_json& object) const override;
    void WindowLines(const Findings& found, char separator,
                     std::vector<std::string>& lines) const override;

    static const DisastersAnswer* Of(const Findings& found);
};
