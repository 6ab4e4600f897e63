#pragma once

#include "NetworkLinksModel.h"

// A network in pieces: apart already, whatever fails (D = 0, C = 1, U = 1 at every p, every set
// of links counted by the polynomial).
class InPiecesModel : public NetworkLinksModel {
  public:
    using NetworkLinksModel::NetworkLinksModel;

    void Cuts(Findings& found) override;
    int Width() override { return 0; }
    double JudgingWork() override;
    std::vector<long double> U(const std::vector<long double>& ps, std::size_t, double) override {
        return std::vector<long double>(ps.size(), 1);
    }
    std::vector<std::string> Polynomial() override;
    SampledU Sample(long double p, const SampleOptions& options) override;
    bool ListsCuts(const Findings&) const override { return false; }
    std::optional<LinkFindings> Links(const Findings&, const CutListing&) override { return {}; }
    std::string ConnectedCount() override { return "0"; }
    std::string NoCurve() const override { return "it is in pieces: U = 1 at every p"; }
    std::optional<Drawing> Draw(int D) override;
};
