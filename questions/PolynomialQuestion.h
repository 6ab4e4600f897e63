#pragma once

#include "QuestionUnit.h"

// --polynomial, with --exact: N_k, the number of sets of k links whose failure disconnects the
// network, k = 0..m, exact. The analysis counts it in its exact figures (it gives U at every p,
// and D and C where the dual's cycles do not), so this unit asks for it and words it.
//
//   the triangle network -> text lines "file\tN_0=0" "…N_1=0" "…N_2=3" "…N_3=1" after the
//                           result; JSON "links": 3, "N": ["0", "0", "3", "1"]
//   without --exact      -> "--polynomial goes with --exact"
class PolynomialQuestion : public QuestionUnit {
  public:
    std::string_view Name() const override;
    void Declare(CLI::App& app, Answers& values) const override;
    bool Asked(const Answers& values) const override;
    bool NeedsExact() const override { return true; }
    void AskFor(const Answers& values, const QuestionInput& input, Request& request) const override;
    void Find(QuestionContext&, const Request&, Findings&) const override {}
    void TextLines(const Findings& found, const std::string& head,
                   std::string& text) const override;
    void Json(const Findings& found, nlohmann::ordered_json& object) const override;
};
