#pragma once

#include <optional>
#include <vector>

#include "QuestionUnit.h"

// A link's (or a node's) importance: dU/dp (Birnbaum's), and U were it never to fail.
struct LinkWeight {
    NamedLink link;
    long double birnbaum = 0, perfectU = 0;
    // Sampled, beyond the sweep: the two with their 95 % intervals (the figures above are theirs).
    std::optional<SampledU> birnbaumSampled, perfectSampled;
};

// --importance: every element's importance at the first p, most important first (lowest U were
// it never to fail), exactly from the model's diagram; beyond it, sampled where sampling is asked
// for too.
//
//   the triangle, links at 0.1, 0.2, 0.3 -> c-a first: dU/dp = 0.26, U if it never fails 0.02
//   text  "file\timportance c-a (line 3): dU/dp=0.26, U if it never fails=0.02"
//   JSON  "importance": [{"link": ["c", "a"], "birnbaum": 0.26, "U_if_perfect": 0.02}, …]
class ImportanceQuestion : public QuestionUnit {
  public:
    std::string_view Name() const override;
    void Declare(CLI::App& app, Answers& values) const override;
    bool Asked(const Answers& values) const override;
    bool NetworkOnly() const override { return true; }
    void AskFor(const Answers& values, const QuestionInput& input, Request& request) const override;
    void Find(QuestionContext& context, const Request& request, Findings& found) const override;
    void TextLines(const Findings& found, const std::string& head,
                   std::string& text) const override;
    void Json(const Findings& found, nlohmann::ordered_json& object) const override;

    // What it found, most important first; nullptr where it was not asked or found nothing.
    static const std::vector<LinkWeight>* Of(const Findings& found);
};
