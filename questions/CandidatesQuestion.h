#pragma once

#include <string>
#include <vector>

#include "NodeNames.h"
#include "QuestionUnit.h"

// A new link, added alone: its ends by name, its p, and U with it.
struct CandidateLink {
    std::string u, v;
    long double p = 0;
    long double U = 0;
};

// --candidates FILE: new links, one "u v [p]" a line by the network's names (p: the first p
// asked for), each added alone to the network and swept, best (lowest U) first.
//
//   the triangle at 0.1, "a c 0.05\n"   -> a-c at 0.05, with U below the triangle's
//   text  "file\tcandidate a-c (p=0.05): U=…"
//   JSON  "candidates": [{"link": ["a", "c"], "p": 0.05, "U": …}]
//   "a q\n"                             -> QuestionInputError FILE line 1 "no node named 'q'"
class CandidatesQuestion : public QuestionUnit {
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

    static const std::vector<CandidateLink>* Of(const Findings& found);
};
