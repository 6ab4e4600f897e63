#pragma once

#include "QuestionUnit.h"

// --count-connected: the exact number of connected spanning subgraphs (sets of working links that
// keep the network connected), by the sweep, as a decimal integer.
//
//   the house  -> text "\tconnected=24" on the result's line, JSON "connected": "24"
//   the 6 x 6 grid, a 1 KiB budget -> AnalysisError "…above the budget of 1 KiB; the count
//                                     needs the sweep"
class ConnectedQuestion : public QuestionUnit {
  public:
    std::string_view Name() const override;
    void Declare(CLI::App& app, Answers& values) const override;
    bool Asked(const Answers& values) const override;
    std::string_view Option() const override { return "count-connected"; }
    bool Threaded() const override { return true; }
    void AskFor(const Answers& values, const QuestionInput& input, Request& request) const override;
    void Find(QuestionContext& context, const Request& request, Findings& found) const override;
    void TextFields(const Findings& found, std::string& line) const override;
    void Json(const Findings& found, nlohmann::ordered_json& object) const override;
};
