#pragma once

#include <memory>

#include "FailureModel.h"
#include "OwnLinks.h"

// What the models of a network's links share (the dual's, the own links', the one in pieces):
// its links are the elements, each with its own p or the one asked for; importance, hardening
// and new links come from the diagram of the sweep of its own links (OwnLinks.h), found once,
// where the model has no narrower one (the dual's: DualModel).
class NetworkLinksModel : public FailureModel {
  public:
    using FailureModel::FailureModel;

    std::string NoInvestments() const override;
    std::vector<long double> ElementP(long double p) const override;
    NamedLink Element(std::size_t e) const override;
    const LinkDiagram& Diagram() override;
    SampledImportance SampleImportance(const std::vector<long double>& p,
                                       const SampleOptions& options) override;
    long double UWithLink(int u, int v, long double p,
                          const std::vector<long double>& given) override;

  protected:
    OwnLinks& Own();

  private:
    std::unique_ptr<OwnLinks> own_;
};

// A link of the network by name, as the reports word it.
NamedLink NameLink(const Network& network, std::size_t l);
