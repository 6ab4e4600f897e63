#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "QuestionUnit.h"
#include "SourceSweep.h"

// --source S: how much of the network stays joined to one site, each link failing with its own
// p (or the p asked for), exact by the source sweep (SourceSweep.h) over the network's links:
// the expected number of the other nodes joined to S, each node's chance of being cut off from
// it, the worst first, and the chance that more than k nodes are (LostSweep.h); with --weights FILE
// ("name weight" lines, customers say, a node not listed weighing 0), the expected weight joined
// instead. Where nodes or shared-risk groups fail too, they are swept with the links
// (OwnLinksSweep.h).
//
//   the house, --source 1 -p 0.1 -> text "\tsource=1\tsource_connected=3.8…", then a line a
//                                   node "source 1 cut_off 5 0.1…"; JSON "source": {"name": "1",
//                                   "expected_connected": 3.8…, "cut_off": [{"node": "5", "p":
//                                   …, "nines": -log10 p}, …], "lost_over": [{"k": 0, "p": …},
//                                   …]}, and lines "source 1 lost_over 0 0.2…"
//   --source zz                  -> the input refused: "--source: no node named 'zz'"
// What --source and --pairs are asked with: the source (none for --pairs), the nodes' weights
// (empty: each 1) and the file they came from.
struct SourceOptions {
    int source = -1;
    std::vector<double> weight;
    std::string weights;
};
// The weights named by --weights, read for this input (every question that weighs takes them).
SourceOptions WeightsAsked(const Answers& values, const QuestionInput& input);

struct SourceAnswer {
    std::string name;
    long double expected = 0;
    struct CutOff {
        std::string node;
        long double p;
        long double low = -1, high = -1;  // the 95 % interval, where sampled
    };
    std::vector<CutOff> cutOff;  // every other node, the most often cut off first
    std::string weights;         // the file of the nodes' weights, where given
    int source = -1;
    std::vector<double> byNode;  // each node's chance of being cut off, by node
    // lostOver[k]: the chance that more than k of the other nodes are cut off, k from 0 to the
    // sweep's cap less one (LostSweep.h) or to all of them but one; empty where refused.
    std::vector<long double> lostOver;
    std::vector<std::pair<long double, long double>> lostOverRange;  // where sampled
    // lostWeightOver[x]: the chance that more than x % of the other nodes' weight is cut off,
    // x = 0 .. 99, where weights were given as whole numbers (LostWeightUnitsUpTo); else empty.
    std::vector<long double> lostWeightOver;
    std::string noLostWeightOver;  // why not, where weights were given
    bool lostRefused = false;      // the counts' sweep gave way: lostOver is empty
    std::int64_t samples = 0;      // 0: exact; else sampled, the sweep refused as
    std::string sampledBecause;    // this says
};

class SourceQuestion : public QuestionUnit {
  public:
    std::string_view Name() const override;
    void Declare(CLI::App& app, Answers& values) const override;
    bool Asked(const Answers& values) const override;
    bool NetworkOnly() const override { return true; }
    bool Threaded() const override { return true; }
    bool Weighed() const override { return true; }
    void AskFor(const Answers& values, const QuestionInput& input, Request& request) const override;
    void Find(QuestionContext& context, const Request& request, Findings& found) const override;
    // The drawing's nodes coloured by their chance of being cut off (Drawing::shade).
    void Mark(Findings& found) const override;
    void TextFields(const Findings& found, std::string& line) const override;
    void TextLines(const Findings& found, const std::string& head,
                   std::string& text) const override;
    void Json(const Findings& found, nlohmann::ordered_json& object) const override;
    // "От узла A: в среднем с ним связаны 5,83 из 6 других узлов.", the sites most often cut off
    // with their chance and nines, and the chance that more than k are.
    void WindowLines(const Findings& found, char separator,
                     std::vector<std::string>& lines) const override;

    static const SourceAnswer* Of(const Findings& found);
};

// The window's details name this many sites, and as many entries of the lost counts at most,
// those after a chance below WindowLostNegligible left out.
inline constexpr std::size_t WindowSitesListed = 20;
// The weight's distribution is swept in whole units of the weights' greatest common divisor,
// each a coefficient of every set of pieces: this many at most.
inline constexpr int LostWeightUnitsUpTo = 1000;
inline constexpr long double WindowLostNegligible = 1e-12L;
