#pragma once

#include <vector>

#include "QuestionUnit.h"

// A step of the hardening plan: the element made perfect, and U after it (with those before).
struct HardenStep {
    NamedLink link;
    long double U = 0;
};

// --harden K: the K elements which, made perfect one after another, lower U most, each step
// exact from the model's diagram (greedy: the best, then the best with it perfect). It stops
// early once U is 0.
//
//   the triangle, links at 0.1, 0.2, 0.3, K = 2 -> c-a, then U = 0.02; b-c, then U = 0
//   text  "file\tharden 1: c-a (line 3), then U=0.02"
//   JSON  "harden": [{"link": ["c", "a"], "U": 0.02}, …]
//   the window: "Куда вложиться: …" and "  1. c–a (строка 3): U станет 0,02"
class HardenQuestion : public QuestionUnit {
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
    void WindowLines(const Findings& found, char separator,
                     std::vector<std::string>& lines) const override;

    static const std::vector<HardenStep>* Of(const Findings& found);
};
