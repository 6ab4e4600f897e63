/*
 * Reduces a network's links, splits the result into biconnected pieces with a sweep plan each, and
 * combines the pieces' disconnection probabilities into the network's. SplitIntoBlocks depends on
 * the graph alone, so one LinkBlocks can serve many sets of probabilities. BlockedUnreliability
 * takes each set down the same path: ApplyReduction turns link figures into core edge figures, and
 * a block's `edges` picks out its own.
 */
#include "LinkBlocks.h"

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/biconnected_components.hpp>

#include "LinkPlan.h"
#include "LinkSweep.h"

int LinkBlocks::Width() const {
    int width = 0;
    for (const Block& block : blocks) width = std::max(width, block.plan.width);
    return width;
}

double LinkBlocks::States() const {
    double states = 0;
    for (const Block& block : blocks) states += block.plan.States();
    return states;
}

LinkBlocks SplitIntoBlocks(const SweepGraph& links, const std::atomic<bool>* stop,
                           const OrderListener* heard) {
    LinkBlocks split;
    split.core = ReduceLinks(links);
    const SweepGraph& core = split.core.graph;
    // With no core edge left there are no blocks, and BlockedUnreliability returns the reduction's
    // `outright` alone.
    if (core.edges.empty()) return split;
    using Graph =
        boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                              boost::property<boost::edge_index_t, std::size_t>>;
    Graph graph(static_cast<std::size_t>(core.vertices));
    // Each edge carries its core index, so `blockOf` is read by core edge and parallel edges stay
    // distinct.
    for (std::size_t e = 0; e < core.edges.size(); ++e)
        boost::add_edge(static_cast<std::size_t>(core.edges[e].a),
                        static_cast<std::size_t>(core.edges[e].b), e, graph);
    std::vector<std::size_t> blockOf(core.edges.size());
    const std::size_t count = boost::biconnected_components(
        graph,
        boost::make_iterator_property_map(blockOf.begin(), boost::get(boost::edge_index, graph)));
    split.blocks.resize(count);
    for (std::size_t e = 0; e < core.edges.size(); ++e)
        split.blocks[blockOf[e]].edges.push_back(static_cast<int>(e));
    // Core vertex to its number in the current block, -1 while it has none; one array serves every
    // block in turn.
    std::vector<int> number(static_cast<std::size_t>(core.vertices), -1);
    for (LinkBlocks::Block& block : split.blocks) {
        SweepGraph own;
        auto local = [&](int v) {
            int& k = number[static_cast<std::size_t>(v)];
            if (k < 0) k = own.vertices++;
            return k;
        };
        // Core edges 4-7 and 7-9 become 0-1 and 1-2, with `vertices` 3. Edge i here must stay
        // block.edges[i], as BlockedUnreliability hands over probabilities in that order.
        for (const int e : block.edges) {
            const auto& edge = core.edges[static_cast<std::size_t>(e)];
            own.edges.push_back({local(edge.a), local(edge.b), 1});
        }
        // A cut vertex lies in several blocks and would carry this block's number into the next.
        // Clearing only the vertices touched costs no pass over the whole core.
        for (const int e : block.edges)
            for (const int v : {core.edges[static_cast<std::size_t>(e)].a,
                                core.edges[static_cast<std::size_t>(e)].b})
                number[static_cast<std::size_t>(v)] = -1;
        block.reduction = ReduceLinks(own);
        block.plan = PlanLinks(block.reduction.graph, stop, heard);
    }
    // The widest first: a sweep refused is refused before the others' time is spent.
    std::stable_sort(split.blocks.begin(), split.blocks.end(),
                     [](const auto& x, const auto& y) { return x.plan.width > y.plan.width; });
    return split;
}

std::vector<long double> BlockedUnreliability(const LinkBlocks& split,
                                              std::span<const std::vector<long double>> failures,
                                              std::size_t budget, const SweepControls& controls) {
    std::vector<ReducedOdds> odds;
    for (const auto& failure : failures) odds.push_back(ApplyReduction(split.core, failure));
    std::vector<long double> apart(failures.size(), 0);  // the core's U
    for (const LinkBlocks::Block& block : split.blocks) {
        std::vector<std::vector<long double>> own;
        for (const ReducedOdds& each : odds) {
            own.emplace_back();
            for (const int e : block.edges)
                own.back().push_back(each.failure[static_cast<std::size_t>(e)]);
        }
        const std::vector<long double> u =
            LinkUnreliability(block.reduction, block.plan, own, budget, controls);
        // 1 - (1 - a)(1 - u) as a sum of positive terms: no cancellation where U is tiny.
        for (std::size_t k = 0; k < u.size(); ++k) apart[k] += (1 - apart[k]) * u[k];
    }
    // `outright` joins as one more independent part: 0.1 with a core at 0.2 gives 0.1 + 0.9 * 0.2
    // = 0.28.
    std::vector<long double> u;
    for (std::size_t k = 0; k < odds.size(); ++k)
        u.push_back(odds[k].outright + (1 - odds[k].outright) * apart[k]);
    return u;
}
