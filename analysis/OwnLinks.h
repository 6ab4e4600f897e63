#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "LinkBlocks.h"
#include "LinkDiagram.h"
#include "LinkPlan.h"
#include "LinkSweep.h"
#include "Network.h"
#include "SweepPlan.h"

// A network's own links as the analysis sweeps them where the dual cannot serve (a network with
// crossings, or links that each fail with their own p), each part found once and kept: the links'
// graph and its plan (for the cuts and the polynomial), the reduced core's blocks and their plans
// (for U, LinkBlocks.h),
// and the minimum cuts with the next size; with terminals (by node), the diagram of the sweep
// that marks them (LinkDiagram.h), from which U, the cuts and every link's importance come.
class OwnLinks {
  public:
    // `stop` cuts the search for the sweep's order short, and `heard` hears how far it is
    // (LinkPlan.h).
    OwnLinks(const Network& network, std::vector<char> terminals = {},
             const std::atomic<bool>* stop = nullptr, const OrderListener* heard = nullptr);

    const SweepGraph& Graph() const { return graph_; }
    std::int64_t Links() const { return static_cast<std::int64_t>(graph_.edges.size()); }
    // The widest frontier of the sweeps of U, and the states they may meet: the blocks', or with
    // terminals (which no reduction keeps, and which may lie in one piece of a network in pieces)
    // the diagram's.
    int Width();
    double States();
    // D, C and the next size, with the links' own p where given (LinkSweep.h); where the diagram
    // does not fit, the cuts (the terminals', or every node's) listed by flows, without the next
    // size.
    const LowOrder& Low(std::span<const long double> linkP, std::size_t budget,
                        const SweepControls& controls);
    // U for each set of link probabilities: from the diagram where there is one (the terminals',
    // or the cuts' built already), else block by block.
    std::vector<long double> U(std::span<const std::vector<long double>> failures,
                               std::size_t budget, const SweepControls& controls);
    // The diagram of the sweep (every node, or the terminals), for the importance of every link
    // and U at any p without a sweep again.
    const LinkDiagram& Diagram(std::size_t budget, const SweepControls& controls);
    const std::vector<char>& Terminals() const { return terminals_; }
    // Low's finding, once it is found.
    const std::optional<LowOrder>& LowFound() const { return low_; }
    std::vector<std::string> Polynomial(std::size_t budget, const SweepControls& controls);

  private:
    const SweepPlan& Plan();
    const LinkBlocks& Blocks();

    SweepGraph graph_;
    std::vector<char> terminals_;
    const std::atomic<bool>* stop_;
    const OrderListener* heard_;
    std::optional<LinkDiagram> diagram_;
    std::optional<SweepPlan> plan_;
    std::optional<LinkBlocks> blocks_;
    std::optional<LowOrder> low_;
};
