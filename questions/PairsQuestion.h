#pragma once

#include <cstdint>
#include <string>

#include "QuestionUnit.h"

// --pairs: the expected number of pairs of nodes that stay joined by working links, each link
// failing with its own p (or the p asked for), exact by one sweep (PairsSweep.h); with --weights
// (SourceQuestion.h), of the pairs' products of weights. Where nodes or shared-risk groups fail
// too, summed over every pair's chance of being parted, swept with the groups (AllPairsSweep.h,
// OwnLinksSweep.h). With --sample, sampled where the sweep is refused, with its 95 % interval.
//
//   the house at p = 0.1 -> text "\tpairs_connected=9.7…", JSON "pairs": {"expected_connected":
//                           9.7…} (of its 10 pairs)
//   sampled              -> "pairs": {"expected_connected", "low", "high", "sampled":
//                           {"samples", "because"}}; text "\tpairs_sampled=N"
struct PairsAnswer {
    long double expected = 0;
    long double low = 0, high = 0;  // where sampled
    std::int64_t samples = 0;       // 0: exact
    std::string because;            // why sampled
};

class PairsQuestion : public QuestionUnit {
  public:
    std::string_view Name() const override;
    void Declare(CLI::App& app, Answers& values) const override;
    bool Asked(const Answers& values) const override;
    bool NetworkOnly() const override { return true; }
    // Where nodes or groups fail too, every pair's sweep shares the threads.
    bool Threaded() const override { return true; }
    bool Weighed() const override { return true; }
    void AskFor(const Answers& values, const QuestionInput& input, Request& request) const override;
    void Find(QuestionContext& context, const Request& request, Findings& found) const override;
    void TextFields(const Findings& found, std::string& line) const override;
    void Json(const Findings& found, nlohmann::ordered_json& object) const override;

    static const PairsAnswer* Of(const Findings& found);
};
