#pragma once

#include "NetworkLinksModel.h"

// A network swept over its own links: one with crossings (no dual), one whose links each fail
// with their own p, or one of which only terminals must stay connected. D and C are its fewest
// links that part it (the terminals), from its bridges, the diagram, or flows; with their own p,
// P sums over those cuts their links' product, P2 the next term likewise.
class OwnLinksModel : public NetworkLinksModel {
  public:
    using NetworkLinksModel::NetworkLinksModel;

    void Cuts(Findings& found) override;
    bool OwnP() const override { return !subject().linkP.empty(); }
    std::optional<double> SecondCoefficient(const Findings&) override { return c2_; }
    Estimate EstimateAt(long double p, const Findings& found) override;
    int Width() override;
    double JudgingWork() override;
    std::vector<long double> U(const std::vector<long double>& ps, std::size_t budget,
                               double seconds) override;
    std::string NoPolynomial() const override;
    std::vector<std::string> Polynomial() override;
    bool PolynomialGivesCuts() const override { return subject().terminals.empty(); }
    SampledU Sample(long double p, const SampleOptions& options) override;
    std::optional<LinkFindings> Links(const Findings& found, const CutListing& asked) override;
    std::string ConnectedCount() override;
    std::optional<Drawing> Draw(int D) override;

  private:
    std::optional<double> c2_;
};
