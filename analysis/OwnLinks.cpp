/*
 * Sweeps a network's own links, finding each part on first request and keeping it. Without
 * terminals, width, states and U come from the blocks, unless a diagram was already built; with
 * terminals they come from the whole graph's plan and diagram. The lowest-order cuts try bridges,
 * then the diagram, then a listing by flows.
 */
#include "OwnLinks.h"

#include "LinkPlan.h"
#include "TerminalCuts.h"

OwnLinks::OwnLinks(const Network& network, std::vector<char> terminals,
                   const std::atomic<bool>* stop, const OrderListener* heard)
    : graph_(LinksGraph(network)), terminals_(std::move(terminals)), stop_(stop), heard_(heard) {}

const LinkDiagram& OwnLinks::Diagram(std::size_t budget, const SweepControls& controls) {
    // Once built, the diagram is returned whatever the budget; a refusal throws before anything is
    // kept, so a later call tries again.
    if (!diagram_) diagram_ = BuildLinkDiagram(graph_, Plan(), terminals_, budget, controls);
    return *diagram_;
}

const SweepPlan& OwnLinks::Plan() {
    if (!plan_) plan_ = PlanLinks(graph_, stop_, heard_);
    return *plan_;
}

const LinkBlocks& OwnLinks::Blocks() {
    if (!blocks_) blocks_ = SplitIntoBlocks(graph_, stop_, heard_);
    return *blocks_;
}

int OwnLinks::Width() {
    return terminals_.empty() ? Blocks().Width() : Plan().width;
}

double OwnLinks::States() {
    return terminals_.empty() ? Blocks().States() : Plan().States();
}

const LowOrder& OwnLinks::Low(std::span<const long double> linkP, std::size_t budget,
                              const SweepControls& controls) {
    // Bridges come first as they need no sweep, but only where every node must stay joined. The
    // result is kept for the first linkP given, so later calls must pass the same one.
    if (!low_ && terminals_.empty()) low_ = LowOrderFromBridges(graph_, linkP);
    if (low_) return *low_;
    // The cuts listed one by one by flows (the terminals', or every node's), where the sweep does
    // not fit.
    auto listed = [&] {
        const std::vector<char> every(static_cast<std::size_t>(graph_.vertices), 1);
        // Assigns and tests at once: false means the listing gave way too, and the sweep's own
        // exception is then rethrown. A stop is not caught below, so it never starts a listing.
        return bool(low_ = LowOrderFromCuts(graph_, terminals_.empty() ? every : terminals_, linkP,
                                            controls.stop));
    };
    try {
        low_ = DiagramLowOrder(Diagram(budget, controls), graph_, terminals_, linkP);
    } catch (const SweepTooLarge&) {
        if (!listed()) throw;
    } catch (const SweepOutOfTime&) {
        if (!listed()) throw;
    }
    return *low_;
}

std::vector<long double> OwnLinks::U(std::span<const std::vector<long double>> failures,
                                     std::size_t budget, const SweepControls& controls) {
    // The terminals' diagram (no reduction keeps them), or the one built already for the cuts:
    // a pass over it costs far less than sweeping the blocks again.
    if (!terminals_.empty() || diagram_) {
        const LinkDiagram& diagram = Diagram(budget, controls);
        std::vector<long double> u;
        for (const auto& failure : failures) u.push_back(DiagramU(diagram, failure));
        return u;
    }
    return BlockedUnreliability(Blocks(), failures, budget, controls);
}

std::vector<std::string> OwnLinks::Polynomial(std::size_t budget, const SweepControls& controls) {
    return LinkPolynomial(graph_, Plan(), budget, controls);
}
