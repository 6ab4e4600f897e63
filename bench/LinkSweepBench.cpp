// The sweep over a network's own links: a backbone of Kdl's size (754 nodes, 899 links, sparse
// and tree-like, as real ones are), the 10 x 10 grid beside its dual's sweep and diagram, and GEANT
// (with crossings) as its file comes; and the same where nodes fail too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <tuple>

#include "AllPairsSweep.h"
#include "Disasters.h"
#include "DualDiagram.h"
#include "ElementDiagram.h"
#include "LinkBlocks.h"
#include "LinkDiagram.h"
#include "LinkPlan.h"
#include "LinkSweep.h"
#include "LostSweep.h"
#include "NetworkDual.h"
#include "NetworkText.h"
#include "NetworkTexts.h"
#include "PairsSweep.h"
#include "SourceSweep.h"

namespace {

// Sites at random in a square, joined by the shortest links that keep them connected, then as
// many more short links as a backbone of that size has: a spanning tree and 146 cycles.
Network Backbone(int nodes, int cycles, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> place(0, 1);
    std::vector<double> x(static_cast<std::size_t>(nodes)), y(x.size());
    for (std::size_t v = 0; v < x.size(); ++v) x[v] = place(random), y[v] = place(random);
    std::vector<std::tuple<double, int, int>> pairs;
    for (int a = 0; a < nodes; ++a)
        for (int b = a + 1; b < nodes; ++b)
            pairs.push_back({std::hypot(x[a] - x[b], y[a] - y[b]), a, b});
    std::sort(pairs.begin(), pairs.end());
    std::vector<int> piece(static_cast<std::size_t>(nodes));
    std::iota(piece.begin(), piece.end(), 0);
    auto root = [&](int v) {
        while (piece[v] != v) v = piece[v] = piece[piece[v]];
        return v;
    };
    std::string text, more;
    int extra = 0;
    for (const auto& [length, a, b] : pairs) {
        if (root(a) != root(b)) {
            piece[root(a)] = root(b);
            text += std::to_string(a) + " " + std::to_string(b) + "\n";
        } else if (extra < cycles) {
            more += std::to_string(a) + " " + std::to_string(b) + "\n", ++extra;
        }
    }
    return ReadNetwork(text + more);
}

// A network of the Zoo's as its file comes.
Network Zoo(const char* file) {
    std::ifstream in(std::string(ZOO_DIR "/") + file);
    std::stringstream text;
    text << in.rdbuf();
    return ReadAnyNetwork(text.str());
}

void Unreliability(benchmark::State& state, const Network& network) {
    const SweepGraph links = LinksGraph(network);
    const LinkReduction reduction = ReduceLinks(links);
    const SweepPlan plan = PlanSweep(reduction.graph);
    const std::vector<std::vector<long double>> p = {
        std::vector<long double>(links.edges.size(), 0.01L)};
    for (auto _ : state)
        benchmark::DoNotOptimize(LinkUnreliability(reduction, plan, p, std::size_t{4} << 30));
    state.counters["links"] = static_cast<double>(links.edges.size());
    state.counters["left"] = static_cast<double>(reduction.graph.edges.size());
    state.counters["width"] = plan.width;
}

// The same as the tool takes it: the reduced core split into blocks, each planned (greedy, beams,
// local search: OrderBeam.h, OrderSearch.h), the planning's time a counter ("plan s", of the
// first run: the benchmark runs this more than once, and a searched core's plan is kept), beside
// the breadth-first width of the whole core.
void PlannedUnreliability(benchmark::State& state, const Network& network) {
    static std::map<std::pair<int, std::size_t>, double> firstPlanning;  // by nodes and links
    const SweepGraph links = LinksGraph(network);
    const auto start = std::chrono::steady_clock::now();
    const LinkBlocks blocks = SplitIntoBlocks(links);
    const std::chrono::duration<double> planning = std::chrono::steady_clock::now() - start;
    const std::pair key(links.vertices, links.edges.size());
    firstPlanning.emplace(key, planning.count());
    const std::vector<std::vector<long double>> p = {
        std::vector<long double>(links.edges.size(), 0.01L)};
    for (auto _ : state)
        benchmark::DoNotOptimize(BlockedUnreliability(blocks, p, std::size_t{4} << 30));
    state.counters["plan s"] = firstPlanning[key];
    state.counters["breadth-first width"] = PlanSweep(blocks.core.graph).width;
    state.counters["width"] = blocks.Width();
    state.counters["blocks"] = static_cast<double>(blocks.blocks.size());
}

void LowOrder(benchmark::State& state, const Network& network) {
    const SweepGraph links = LinksGraph(network);
    const SweepPlan plan = PlanSweep(links);
    for (auto _ : state)
        benchmark::DoNotOptimize(LinkLowOrder(links, plan, {}, std::size_t{4} << 30));
    state.counters["width"] = plan.width;
}

// The whole exact answer where each link has its own p, on one thread, as the tool gives it for
// a network without bridges: planned, one diagram, D, C and the next size from a pass over the
// nodes a few failures reach, U from a pass up (each link's p from 0.005 to 0.02 by its place).
void OwnPAnswer(benchmark::State& state, const Network& network) {
    const SweepGraph links = LinksGraph(network);
    std::vector<long double> p(links.edges.size());
    for (std::size_t e = 0; e < p.size(); ++e)
        p[e] = 0.005L + 0.015L * static_cast<long double>(e % 7) / 6;
    std::size_t nodes = 0;
    int width = 0;
    for (auto _ : state) {
        const LinkDiagram diagram =
            BuildLinkDiagram(links, PlanLinks(links), {}, std::size_t{4} << 30);
        benchmark::DoNotOptimize(DiagramLowOrder(diagram, links, {}, p));
        benchmark::DoNotOptimize(DiagramU(diagram, p));
        nodes = diagram.Nodes(), width = diagram.width;
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["width"] = width;
}

void BM_OwnPAnswerGrid10(benchmark::State& state) {
    OwnPAnswer(state, ReadNetwork(GridText(10, 10)));
}
BENCHMARK(BM_OwnPAnswerGrid10)->Unit(benchmark::kMillisecond);

void BM_OwnPAnswerGrid12(benchmark::State& state) {
    OwnPAnswer(state, ReadNetwork(GridText(12, 12)));
}
BENCHMARK(BM_OwnPAnswerGrid12)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OwnLinksBackboneOfKdlsSize(benchmark::State& state) {
    Unreliability(state, Backbone(754, 146, 4));
}

// Backbones the size of Rocketfuel's AS1755 (172 nodes, 381 links) and AS1221 (318, 758), in the
// order the tool plans, beside the breadth-first order's width.
void BM_PlannedBackboneOfAS1755sSize(benchmark::State& state) {
    PlannedUnreliability(state, Backbone(172, 381 - 171, 1755));
}
BENCHMARK(BM_PlannedBackboneOfAS1755sSize)->Unit(benchmark::kMillisecond);

void BM_PlannedBackboneOfAS1221sSize(benchmark::State& state) {
    PlannedUnreliability(state, Backbone(318, 758 - 317, 1221));
}
BENCHMARK(BM_PlannedBackboneOfAS1221sSize)->Unit(benchmark::kMillisecond);

// The Zoo's Kdl as its file comes (754 nodes, 899 links; its core 295 links in one block).
void BM_PlannedKdl(benchmark::State& state) {
    PlannedUnreliability(state, Zoo("Kdl.graphml"));
}
BENCHMARK(BM_PlannedKdl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OwnLinksBackboneOfKdlsSize)->Unit(benchmark::kMillisecond);

int NodeNamed(const Network& network, std::string_view name) {
    int node = 0;
    while (network.names[static_cast<std::size_t>(node)] != name) ++node;
    return node;
}

// How much stays joined on Kdl: every node's chance of being cut off from Chicago (the source
// sweep kept whole, down and up), and the expected joined pairs (one sweep), the plan included.
void BM_SourceKdl(benchmark::State& state) {
    const Network kdl = Zoo("Kdl.graphml");
    const SweepGraph links = LinksGraph(kdl);
    const std::vector<long double> p(links.edges.size(), 0.01L);
    const int chicago = NodeNamed(kdl, "Chicago");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SourceSweep(links, PlanLinks(links), p, chicago, {}, std::size_t{4} << 30));
}
BENCHMARK(BM_SourceKdl)->Unit(benchmark::kMillisecond);

void BM_PairsKdl(benchmark::State& state) {
    const Network kdl = Zoo("Kdl.graphml");
    const SweepGraph links = LinksGraph(kdl);
    const std::vector<long double> p(links.edges.size(), 0.01L);
    for (auto _ : state)
        benchmark::DoNotOptimize(PairsSweep(links, PlanLinks(links), p, {}, std::size_t{4} << 30));
}
BENCHMARK(BM_PairsKdl)->Unit(benchmark::kMillisecond);

// How many nodes Chicago loses, as a distribution to the cap the tool asks for (28 at p = 0.01;
// 306 at p = 0.1, where it loses 98 on average) on the two cores of the machine the tool is
// measured on (the source's diagram built, then the pass down with a polynomial a set of
// pieces); and every pair's chance of being parted (one diagram, a pass up, passes down from
// the nodes in batches).
void BM_LostKdl(benchmark::State& state) {
    const Network kdl = Zoo("Kdl.graphml");
    const SweepGraph links = LinksGraph(kdl);
    const std::vector<long double> p(links.edges.size(), state.range(0) / 100.0L);
    const int chicago = NodeNamed(kdl, "Chicago");
    const SweepPlan plan = PlanLinks(links);
    const SourceMeasures measures = SourceSweep(links, plan, p, chicago, {}, std::size_t{4} << 30);
    const int others = static_cast<int>(kdl.names.size()) - 1;
    const int cap = LostCap(others - measures.expected, others);
    SweepControls controls;
    controls.threads = 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            LostSweep(links, plan, p, chicago, cap, std::size_t{4} << 30, controls));
    state.counters["cap"] = cap;
}
BENCHMARK(BM_LostKdl)->Arg(1)->Arg(10)->ArgName("p_percent")->Unit(benchmark::kMillisecond);

void BM_AllPairsKdl(benchmark::State& state) {
    const Network kdl = Zoo("Kdl.graphml");
    const SweepGraph links = LinksGraph(kdl);
    const std::vector<long double> p(links.edges.size(), 0.01L);
    const SweepPlan plan = PlanLinks(links);
    SweepControls controls;
    controls.threads = 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(AllPairsSweep(links, plan, p, std::size_t{4} << 30, controls));
}
BENCHMARK(BM_AllPairsKdl)->Unit(benchmark::kMillisecond);

void BM_OwnLinksCutsOfABackboneOfKdlsSize(benchmark::State& state) {
    LowOrder(state, Backbone(754, 146, 4));
}
BENCHMARK(BM_OwnLinksCutsOfABackboneOfKdlsSize)->Unit(benchmark::kMillisecond);

void BM_OwnLinksGrid10(benchmark::State& state) {
    Unreliability(state, ReadNetwork(GridText(10, 10)));
}
BENCHMARK(BM_OwnLinksGrid10)->Unit(benchmark::kMillisecond);

// Every link's importance and U were it never to fail: the diagram built once, then a pass down
// and a pass up; against BM_OwnLinksGrid10, one U.
void BM_ImportanceGrid10(benchmark::State& state) {
    const SweepGraph links = LinksGraph(ReadNetwork(GridText(10, 10)));
    const SweepPlan plan = PlanSweep(links);
    const std::vector<long double> p(links.edges.size(), 0.01L);
    for (auto _ : state) {
        const LinkDiagram diagram = BuildLinkDiagram(links, plan, {}, std::size_t{4} << 30);
        benchmark::DoNotOptimize(DiagramImportance(diagram, p));
        state.counters["nodes"] = static_cast<double>(diagram.Nodes());
    }
    state.counters["width"] = plan.width;
}
BENCHMARK(BM_ImportanceGrid10)->Unit(benchmark::kMillisecond);

// The same from the diagram of the dual's sweep, as a planar network's importance is found.
void BM_DualImportanceGrid10(benchmark::State& state) {
    const NetworkDual outcome = NetworkToDual(GridText(10, 10));
    const DualMultigraph dual = SpreadDual(outcome);
    const std::vector<long double> p(dual.links.size(), 0.01L);
    for (auto _ : state) {
        const LinkDiagram diagram = BuildDualDiagram(dual, std::size_t{4} << 30);
        benchmark::DoNotOptimize(DiagramImportance(diagram, p));
        state.counters["nodes"] = static_cast<double>(diagram.Nodes());
        state.counters["width"] = diagram.width;
    }
}
BENCHMARK(BM_DualImportanceGrid10)->Unit(benchmark::kMillisecond);

// A hardening step after the first: the same diagram, the passes again.
void BM_ImportancePassesGrid10(benchmark::State& state) {
    const SweepGraph links = LinksGraph(ReadNetwork(GridText(10, 10)));
    const LinkDiagram diagram = BuildLinkDiagram(links, PlanSweep(links), {}, std::size_t{4} << 30);
    const std::vector<long double> p(links.edges.size(), 0.01L);
    for (auto _ : state) benchmark::DoNotOptimize(DiagramImportance(diagram, p));
}
BENCHMARK(BM_ImportancePassesGrid10)->Unit(benchmark::kMillisecond);

void BM_OwnLinksGeant2012(benchmark::State& state) {
    Unreliability(state, Zoo("Geant2012.graphml"));
}
BENCHMARK(BM_OwnLinksGeant2012)->Unit(benchmark::kMillisecond);

// Where nodes fail too: the diagram of links and nodes, then U and every element's importance
// from it, on the 8 x 8 grid (its nodes' states multiply the frontier's: the 10 x 10 grid's
// diagram holds 25 times BM_ImportanceGrid10's nodes) and on GEANT.
void Elements(benchmark::State& state, const Network& network) {
    const SweepGraph links = LinksGraph(network);
    const SweepPlan plan = PlanLinks(links);
    const std::vector<long double> p(links.edges.size() + network.names.size(), 0.01L);
    for (auto _ : state) {
        const LinkDiagram diagram = BuildElementDiagram(links, plan, {}, {}, std::size_t{4} << 30);
        benchmark::DoNotOptimize(DiagramImportance(diagram, p));
        state.counters["nodes"] = static_cast<double>(diagram.Nodes());
    }
    state.counters["width"] = plan.width;
}

void BM_NodesFailTooGrid8(benchmark::State& state) {
    Elements(state, ReadNetwork(GridText(8, 8)));
}
BENCHMARK(BM_NodesFailTooGrid8)->Unit(benchmark::kMillisecond);

void BM_NodesFailTooGeant2012(benchmark::State& state) {
    Elements(state, Zoo("Geant2012.graphml"));
}
BENCHMARK(BM_NodesFailTooGeant2012)->Unit(benchmark::kMillisecond);

// Shared-risk groups: ducts along Kdl's chains, the links of each chain of degree-2 nodes five
// at a time (236 groups, as scripts/chain-ducts.py writes them), each group and link at 0.001;
// the diagram of links and groups, then U and every element's importance from it.
std::vector<std::vector<int>> ChainDucts(const SweepGraph& links) {
    std::vector<std::vector<int>> around(static_cast<std::size_t>(links.vertices));
    for (std::size_t e = 0; e < links.edges.size(); ++e)
        if (links.edges[e].a != links.edges[e].b)
            around[static_cast<std::size_t>(links.edges[e].a)].push_back(static_cast<int>(e)),
                around[static_cast<std::size_t>(links.edges[e].b)].push_back(static_cast<int>(e));
    std::vector<char> seen(links.edges.size(), 0);
    std::vector<std::vector<int>> ducts;
    for (int start = 0; start < links.vertices; ++start) {
        if (around[static_cast<std::size_t>(start)].size() == 2) continue;
        for (const int first : around[static_cast<std::size_t>(start)]) {
            std::vector<int> chain;
            for (int at = start, e = first; !seen[static_cast<std::size_t>(e)];) {
                seen[static_cast<std::size_t>(e)] = 1;
                chain.push_back(e);
                const auto& edge = links.edges[static_cast<std::size_t>(e)];
                at = edge.a == at ? edge.b : edge.a;
                const auto& next = around[static_cast<std::size_t>(at)];
                if (next.size() != 2) break;
                e = next[0] == e ? next[1] : next[0];
            }
            for (std::size_t k = 0; k + 1 < chain.size(); k += 5)
                ducts.emplace_back(
                    chain.begin() + static_cast<std::ptrdiff_t>(k),
                    chain.begin() + static_cast<std::ptrdiff_t>(std::min(chain.size(), k + 5)));
        }
    }
    return ducts;
}

void BM_GroupsKdl(benchmark::State& state) {
    const Network kdl = Zoo("Kdl.graphml");
    const SweepGraph links = LinksGraph(kdl);
    const SweepPlan plan = PlanLinks(links);
    const std::vector<std::vector<int>> ducts = ChainDucts(links);
    std::vector<long double> p(links.edges.size() + kdl.names.size() + ducts.size(), 0.001L);
    std::fill_n(p.begin() + static_cast<std::ptrdiff_t>(links.edges.size()), kdl.names.size(), 0);
    const std::vector<char> nodesUp(kdl.names.size(), 0);
    for (auto _ : state) {
        const LinkDiagram diagram =
            BuildElementDiagram(links, plan, nodesUp, {}, std::size_t{4} << 30, {}, ducts);
        benchmark::DoNotOptimize(DiagramImportance(diagram, p));
        state.counters["nodes"] = static_cast<double>(diagram.Nodes());
    }
    state.counters["groups"] = static_cast<double>(ducts.size());
}
BENCHMARK(BM_GroupsKdl)->Unit(benchmark::kMillisecond);

// How much Chicago keeps with those ducts, at p = 0.001 on the two cores: the source's diagram
// with a level for each duct (in the order that keeps a duct's links close, as the tool plans
// it), each node's chance of being cut off, then the distribution of the nodes lost to the cap
// the tool asks for.
void BM_SourceGroupsKdl(benchmark::State& state) {
    const Network kdl = Zoo("Kdl.graphml");
    const SweepGraph links = LinksGraph(kdl);
    const std::vector<std::vector<int>> ducts = ChainDucts(links);
    const SweepPlan plan = PlanLinksWithGroups(links, ducts);
    const std::vector<long double> p(links.edges.size() + ducts.size(), 0.001L);
    const int chicago = NodeNamed(kdl, "Chicago");
    SweepControls controls;
    controls.threads = 2;
    for (auto _ : state) {
        const SourceDiagram diagram = BuildSourceDiagram(links, plan, chicago, std::size_t{4} << 30,
                                                         SourceSweepStateBytes, {}, ducts);
        const SourceMeasures measures = SourceSweep(diagram, p, {}, std::size_t{4} << 30);
        long double lost = 0;
        for (const long double each : measures.cutOff) lost += each;
        benchmark::DoNotOptimize(LostSweep(diagram, p, LostCap(lost, links.vertices - 1),
                                           std::size_t{4} << 30, controls));
        double states = 0;
        for (const SourceDiagram::Level& level : diagram.levels)
            states += static_cast<double>(level.keys.size());
        state.counters["states"] = states;
    }
}
BENCHMARK(BM_SourceGroupsKdl)->Unit(benchmark::kMillisecond);

// Regional disasters: every 100 km disk over Kdl's map on a grid every 12.5 km (20,935 centres near
// its links), each distinct set of links it takes with what it cuts off, the worst ten listed.
void BM_DisastersKdl(benchmark::State& state) {
    const Network kdl = Zoo("Kdl.graphml");
    for (auto _ : state) {
        const DisasterScan scan = ScanDisasters(kdl, 100, {}, 10);
        state.counters["distinct"] = static_cast<double>(scan.distinct);
    }
}
BENCHMARK(BM_DisastersKdl)->Unit(benchmark::kMillisecond);

}  // namespace
