#pragma once

#include <memory>
#include <optional>

#include "NetworkLinksModel.h"
#include "Sampler.h"
#include "SweepGraph.h"
#include "SweepPlan.h"

// A planar network, or a typed table, at one p for every link: D and C from the dual's shortest
// cycles (CycleConstant.h) or its bridges, the next term from the cycles one longer, U and the
// polynomial by the sweep over the dual, U sampled over the dual's cycles; the links' shares,
// importance and hardening from the diagram of the dual's sweep (DualDiagram.h).
class DualModel : public NetworkLinksModel {
  public:
    using NetworkLinksModel::NetworkLinksModel;

    void Cuts(Findings& found) override;
    std::optional<double> SecondCoefficient(const Findings& found) override;
    bool Sweepable() override;
    int Width() override;
    double JudgingWork() override;
    std::vector<long double> U(const std::vector<long double>& ps, std::size_t budget,
                               double seconds) override;
    std::vector<std::string> Polynomial() override;
    SampledU Sample(long double p, const SampleOptions& options) override;
    void CutsFromSamples(Findings& found) override;
    bool ListsCuts(const Findings& found) const override;
    std::optional<LinkFindings> Links(const Findings& found, const CutListing& asked) override;
    const LinkDiagram& Diagram() override;
    std::string ConnectedCount() override;
    std::optional<Drawing> Draw(int D) override;

  private:
    const SweepGraph& Graph();
    // The dual by breadth-first layers, and the plan its sweeps take: the same, or where that
    // sweep is longer than one run unasked, a narrower order searched from it (LinkPlan.h).
    const SweepPlan& LayersPlan();
    const SweepPlan& Plan();
    const SampleModel& Sampling();

    std::optional<SweepGraph> graph_;
    std::optional<SweepPlan> layersPlan_, plan_;
    std::unique_ptr<SampleModel> sampling_;
    std::optional<LinkDiagram> diagram_;
};
