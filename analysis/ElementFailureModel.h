#pragma once

#include <optional>

#include "FailureModel.h"
#include "SweepGraph.h"
#include "SweepPlan.h"

// Nodes that fail too, each with its own p (Subject::nodeP; 0: it never fails), and shared-risk
// groups of links (Subject::groups), the links with their p or the one asked for. A failed node
// takes its links down, a failed group its links; the network is whole while its working nodes
// are joined by working links (with terminals: while every terminal works and they are joined).
// The elements are the links, the nodes, then the groups: D and C count the fewest failure
// events, all kinds together, that split the working rest; a node or a group whose loss cuts the
// network, as a bridge, is D = 1. U, the cuts and every element's importance come from one
// diagram of them all (ElementDiagram.h); beyond it, U is sampled, and D = 1 and C come from the
// single points of failure (ElementCuts.h), without the next term.
//
//   a path a-b-c, every element at 0.1 -> D = 1, C = 3 (node b, a-b, b-c), P = 0.3
//   the triangle, nodes at 0.1, links at 0.1 -> D = 2, C = 6, U by the diagram
//   the triangle, two of its links in one group -> D = 1, C = 1 (the group)
// Each element's p as the diagram of links, nodes and groups takes them: the links' own (or `p`),
// the nodes' (0 where none fail), the groups'.
std::vector<long double> ElementsP(const Subject& subject, long double p);

class ElementFailureModel : public FailureModel {
  public:
    explicit ElementFailureModel(const ModelContext& context);

    void Cuts(Findings& found) override;
    bool OwnP() const override { return true; }
    Estimate EstimateAt(long double p, const Findings& found) override;
    int Width() override;
    double JudgingWork() override;
    std::vector<long double> U(const std::vector<long double>& ps, std::size_t budget,
                               double seconds) override;
    std::string NoPolynomial() const override;
    std::vector<std::string> Polynomial() override;
    bool PolynomialGivesCuts() const override { return false; }
    SampledU Sample(long double p, const SampleOptions& options) override;
    std::optional<LinkFindings> Links(const Findings& found, const CutListing& asked) override;
    std::vector<long double> ElementP(long double p) const override;
    NamedLink Element(std::size_t e) const override;
    const LinkDiagram& Diagram() override;
    SampledImportance SampleImportance(const std::vector<long double>& p,
                                       const SampleOptions& options) override;
    long double UWithLink(int u, int v, long double p,
                          const std::vector<long double>& given) override;
    std::string ConnectedCount() override;
    std::string NoCurve() const override {
        return std::string(subject().nodeP.empty() ? "groups" : "nodes") +
               " fail with their own p: U has no curve against the links' one p";
    }
    std::optional<Drawing> Draw(int D) override;

  private:
    const LinkDiagram& Diagram(std::size_t budget, double seconds);
    std::vector<char> Fails() const;
    // What fails, as the messages name it: "links and nodes", "links and groups", …
    const char* Elements() const;
    // "nodes fail too", "links fail in groups too", …
    const char* Failing() const;
    // Beyond the diagram: the minimum sets, the single points of failure (ElementCuts.h) where
    // there are some, else by flows (MixedCuts.h); nothing where those give way. Found once.
    struct MinimumSets {
        int D = 0;
        std::vector<std::vector<int>> sets;
    };
    const std::optional<MinimumSets>& Sets();
    // D, C and the sums at `p`: from the diagram where it was built, else from Sets().
    std::optional<LowOrder> Low(long double p);
    // The cuts and ranked elements from Sets(), beyond the diagram (`why`).
    LinkFindings SetFindings(const CutListing& asked, const std::string& why);
    int Fewest() const;

    SweepGraph graph_;
    std::optional<SweepPlan> plan_;
    std::optional<LinkDiagram> diagram_;
    std::optional<MinimumSets> sets_;
    bool setsFound_ = false;
    // Why the diagram was refused, and in what budget.
    std::optional<SweepTooLarge> refused_;
    std::size_t refusedBudget_ = 0;
};
