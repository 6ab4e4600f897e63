#pragma once

#include "QuestionUnit.h"

// --cuts K and --links K: the first K minimum cuts by their links (and nodes, where they fail
// too), and the K elements that matter most, each with the number of minimum cuts it is in and
// its share of U (from the sweep's diagram where it fits, else of the cuts, first order), at the
// first p. Where the model lists no cuts (a dual's of more than 5 links, a network in pieces),
// nothing.
//
//   the house, --cuts 2 --links 1 -> text "file\tcut 1: 1-2 (line 1), 2-3 (line 2)" …
//                                    "file\tcuts: 4 in all"
//                                    "file\tlink 1-2 (line 1): in 2 minimum cuts, 45% of U";
//                                    JSON "cuts": [[["1", "2"], ["2", "3"]], …],
//                                    "links": [{"link": ["1", "2"], "cuts": 2, "share": 0.45}],
//                                    "shares": "exact"
class CutsQuestion : public QuestionUnit {
  public:
    std::string_view Name() const override;
    void Declare(CLI::App& app, Answers& values) const override;
    bool Asked(const Answers& values) const override;
    void AskFor(const Answers& values, const QuestionInput& input, Request& request) const override;
    // Asked with a CutListing (its p is the request's first).
    void Find(QuestionContext& context, const Request& request, Findings& found) const override;
    void TextLines(const Findings& found, const std::string& head,
                   std::string& text) const override;
    void Json(const Findings& found, nlohmann::ordered_json& object) const override;
};
