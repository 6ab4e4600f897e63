#pragma once

#include "QuestionUnit.h"

// --pairs: the expected number of pairs of nodes that stay joined by working links, each link
// failing with its own p (or the p asked for), exact by one sweep (PairsSweep.h); with --weights
// (SourceQuestion.h), of the pairs' products of weights. Link failures only: where nodes fail
// too, it says it cannot answer.
//
//   the house at p = 0.1 -> text "\tpairs_connected=9.7…", JSON "pairs": {"expected_connected":
//                           9.7…} (of its 10 pairs)
class PairsQuestion : public QuestionUnit {
  public:
    std::string_view Name() const override;
    void Declare(CLI::App& app, Answers& values) const override;
    bool Asked(const Answers& values) const override;
    bool NetworkOnly() const override { return true; }
    void AskFor(const Answers& values, const QuestionInput& input, Request& request) const override;
    void Find(QuestionContext& context, const Request& request, Findings& found) const override;
    void TextFields(const Findings& found, std::string& line) const override;
    void Json(const Findings& found, nlohmann::ordered_json& object) const override;
};
