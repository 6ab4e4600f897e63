#pragma once

#include <string>
#include <vector>

#include "QuestionUnit.h"

// --all-pairs FILE.csv: every pair's two-terminal unreliability, each link failing with its own
// p (or the p asked for), exact from one diagram (AllPairsSweep.h), its progress heard as the
// sources go; nodes and shared-risk groups that fail too swept with the links (OwnLinksSweep.h).
// The tool writes the matrix into FILE.csv, a header row ",n1,n2,…" and a row a node, 0 on the
// diagonal; the report names the worst pairs (the text's line the worst, then a line each; JSON
// "all_pairs": {"worst": [{"a", "b", "U", "nines"}…]}).
//
//   the path a-b-c at 0.1 -> rows "a,0,0.1,0.19", "b,0.1,0,0.1", "c,0.19,0.1,0"
struct AllPairs {
    std::vector<std::string> names;
    std::vector<std::vector<long double>> U;  // by node, by node
    struct Pair {
        std::size_t a, b;  // a < b
        long double U;
    };
    // The `count` pairs most often parted, the worst first.
    std::vector<Pair> Worst(std::size_t count) const;
};

// The worst pairs the report lists by name.
inline constexpr std::size_t WorstPairsListed = 20;

class AllPairsQuestion : public QuestionUnit {
  public:
    std::string_view Name() const override;
    void Declare(CLI::App& app, Answers& values) const override;
    bool Asked(const Answers& values) const override;
    bool NetworkOnly() const override { return true; }
    bool Threaded() const override { return true; }
    void AskFor(const Answers& values, const QuestionInput& input, Request& request) const override;
    void Find(QuestionContext& context, const Request& request, Findings& found) const override;
    void TextFields(const Findings& found, std::string& line) const override;
    void TextLines(const Findings& found, const std::string& head,
                   std::string& text) const override;
    void Json(const Findings& found, nlohmann::ordered_json& object) const override;

    static const AllPairs* Of(const Findings& found);
    // The file asked for, empty where none.
    static std::string File(const Answers& values);
};
