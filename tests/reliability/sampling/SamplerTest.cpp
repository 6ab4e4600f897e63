// Sampled U against the exact sweep: its interval covers the truth as often as it says, from
// p = 0.1 down to 1e-6, at a cost that does not grow as U shrinks; and the parts it is made of.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "FrontierSweep.h"
#include "NetworkDual.h"
#include "Sampler.h"
#include "network/NetworkTexts.h"

namespace {

SweepGraph SweepOf(const std::string& network) {
    const NetworkDual outcome = NetworkToDual(network);
    return DualGraph(*outcome.dual, static_cast<std::int64_t>(outcome.bridges.size()));
}

long double ExactU(const SweepGraph& graph, long double p) {
    const long double ps[] = {p};
    return SweepUnreliability(graph, PlanSweep(graph), ps)[0];
}

// Each link numbered by its place, as SpreadLinks numbers them.
DualMultigraph Links(int vertices, std::vector<std::pair<int, int>> ends) {
    DualMultigraph graph{vertices, {}};
    for (const auto& [a, b] : ends)
        graph.links.push_back({a, b, static_cast<int>(graph.links.size())});
    return graph;
}

TEST(Sampler, ExamplesOfTheHeaders) {
    const DualMultigraph house = *SpreadLinks(SweepOf("1 2\n2 3\n3 4\n4 1\n3 5\n4 5\n"));
    EXPECT_EQ(house.links.size(), 6u);
    const CutFamily cuts(house, 1000);
    EXPECT_EQ(cuts.Shortest(), 2);
    EXPECT_EQ(cuts.Longest(), 4);
    EXPECT_EQ(cuts.CountOfSize(2), 4);
    EXPECT_EQ(cuts.CountOfSize(3), 6);
    EXPECT_EQ(cuts.CountOfSize(4), 0);

    EXPECT_EQ(WalkFamily(Links(3, {{0, 1}, {1, 2}, {2, 0}}), 3).Count(), 6);
    EXPECT_EQ(WalkFamily(Links(4, {{0, 1}, {1, 2}, {2, 3}}), 2).Count(), 4);

    SampleOptions options;
    options.seed = 1;
    const SampledU u =
        SampleUnreliability(SampleModel(SweepOf("1 2\n2 3\n3 4\n4 1\n3 5\n4 5\n")), 0.1L, options);
    EXPECT_EQ(u.stop, SampledU::Stop::RelError);
    EXPECT_LE(u.low, 0.042094L);
    EXPECT_GE(u.high, 0.042094L);
}

// A listing over its budget keeps only whole lengths: what it lists is every cycle up to Longest.
TEST(Sampler, CutsOverTheirBudgetKeepWholeLengths) {
    const DualMultigraph grid = *SpreadLinks(SweepOf(Grid(4, 4)));
    const CutFamily all(grid, 1'000'000), some(grid, 40);
    EXPECT_EQ(all.Longest(), all.Shortest() + 2);
    EXPECT_LT(some.Longest(), all.Longest());
    for (int size = 1; size <= some.Longest(); ++size)
        EXPECT_EQ(some.CountOfSize(size), all.CountOfSize(size)) << size;
}

// The walk the rest's samples fail is drawn uniformly: on a dual with bundles and a face of high
// degree, each of its walks turns up as often as any other.
TEST(Sampler, WalksAreDrawnUniformly) {
    const DualMultigraph graph = Links(4, {{0, 1}, {0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 3}, {0, 3}});
    const WalkFamily walks(graph, 3);
    std::vector<int> every(graph.links.size());
    for (std::size_t k = 0; k < every.size(); ++k) every[k] = static_cast<int>(k);
    EXPECT_EQ(walks.CountWithin(graph, every), walks.Count());
    // Every walk by brute force, keyed by its links: a walk that starts along two parallel
    // links back and forth shares its links with the walk the other way.
    std::map<std::vector<int>, int> walksOf;
    for (int start = 0; start < graph.vertices; ++start)
        for (int a = 0; a < 7; ++a)
            for (int b = 0; b < 7; ++b)
                for (int c = 0; c < 7; ++c) {
                    const int steps[] = {a, b, c};
                    int at = start, from = -1;
                    bool walk = true;
                    for (const int link : steps) {
                        const auto [u, v, number] = graph.links[static_cast<std::size_t>(link)];
                        if (link == from || (u != at && v != at)) walk = false;
                        if (!walk) break;
                        at = u == at ? v : u, from = link;
                    }
                    if (walk) ++walksOf[{a, b, c}];
                }
    std::map<std::vector<int>, int> seen;
    SampleRandom random(5);
    const int draws = 200'000;
    std::vector<int> walk;
    for (int k = 0; k < draws; ++k) walks.Draw(random, walk), ++seen[walk];
    double chi = 0;
    for (const auto& [sequence, ways] : walksOf) {
        const double expected = draws * ways / static_cast<double>(walks.Count());
        const double count = seen.count(sequence) ? seen[sequence] : 0;
        chi += (count - expected) * (count - expected) / expected;
    }
    EXPECT_EQ(seen.size(), walksOf.size());                     // nothing drawn that is no walk
    EXPECT_LT(chi / static_cast<double>(walksOf.size()), 1.6);  // about 1 when uniform
}

// 100 seeded runs each: the 95 % interval holds the exact U in at least 90, at every p, on
// networks with a face of high degree, with bridges and parallel links.
TEST(Sampler, IntervalsCoverTheExactValue) {
    std::mt19937 random(11);
    std::vector<std::pair<std::string, std::string>> networks{{"grid 5 x 6", Grid(5, 6)},
                                                              {"wheel 12", Wheel(12)}};
    while (networks.size() < 4) {
        const auto links = RandomPlanarLinks(random);
        const NetworkDual outcome = NetworkToDual(Edges(links));
        if ((outcome.kind == NetworkDual::Kind::Dual ||
             outcome.kind == NetworkDual::Kind::Bridges) &&
            links.size() >= 12)
            networks.push_back({"random " + Edges(links), Edges(links)});
    }
    for (const auto& [name, network] : networks) {
        const SweepGraph graph = SweepOf(network);
        const SampleModel model(graph);
        for (const long double p : {0.1L, 1e-2L, 1e-4L, 1e-6L}) {
            const long double exact = ExactU(graph, p);
            int covered = 0;
            for (std::uint64_t seed = 1; seed <= 100; ++seed) {
                SampleOptions options;
                options.seed = seed;
                options.relError = 0.05;
                const SampledU u = SampleUnreliability(model, p, options);
                covered += u.low <= exact && exact <= u.high;
            }
            EXPECT_GE(covered, 90) << name << " at p = " << static_cast<double>(p);
        }
    }
}

// Bounded relative error: as U falls a millionfold, the samples a 1 % interval takes do not grow.
TEST(Sampler, RareFailureCostsNoMoreSamples) {
    const SampleModel model(SweepOf(Grid(8, 9)));
    SampleOptions options;
    const SampledU common = SampleUnreliability(model, 1e-2L, options);
    const SampledU rare = SampleUnreliability(model, 1e-8L, options);
    EXPECT_EQ(rare.stop, SampledU::Stop::RelError);
    EXPECT_LE(rare.samples, 3 * common.samples);
    EXPECT_LT(rare.U, 1e-14L);
    EXPECT_LE(rare.HalfWidth(), 0.01);
}

TEST(Sampler, TheSameSeedGivesTheSameUOnAnyNumberOfThreads) {
    const SampleModel model(SweepOf(Grid(6, 6)));
    SampleOptions options;
    options.seed = 42;
    options.threads = 1;
    const SampledU one = SampleUnreliability(model, 0.05L, options);
    for (const int threads : {2, 3}) {
        options.threads = threads;
        const SampledU more = SampleUnreliability(model, 0.05L, options);
        EXPECT_EQ(more.U, one.U) << threads;
        EXPECT_EQ(more.samples, one.samples) << threads;
    }
    options.seed = 43;
    EXPECT_NE(SampleUnreliability(model, 0.05L, options).U, one.U);
}

TEST(Sampler, StopsAndSureAnswers) {
    const SampleModel model(SweepOf(Grid(30, 30)));
    SampleOptions options;
    options.relError = 1e-6;  // never reached
    options.timeLimit = 0.2;
    EXPECT_EQ(SampleUnreliability(model, 0.01L, options).stop, SampledU::Stop::TimeLimit);

    std::atomic<bool> stop{true};
    options.timeLimit = 60;
    options.stop = &stop;
    EXPECT_EQ(SampleUnreliability(model, 0.01L, options).stop, SampledU::Stop::Stopped);

    const SampledU one = SampleUnreliability(model, 1.0L, {});
    EXPECT_EQ(one.stop, SampledU::Stop::Exact);
    EXPECT_EQ(one.U, 1);
    // Below the smallest long double: 0 at once, not a minute of samples that cannot tell.
    const SampledU tiny = SampleUnreliability(model, 1e-4000L, {});
    EXPECT_EQ(tiny.U, 0);
    EXPECT_EQ(tiny.samples, 0);
    // Not rare: plain samples, and the interval still holds 1 - U.
    const SampledU plain = SampleUnreliability(model, 0.5L, {});
    EXPECT_EQ(plain.estimator, SampledU::Estimator::Plain);
    EXPECT_LT(plain.low, 1);
}

TEST(Sampler, TooManyLinksAreRefusedWithTheReason) {
    SweepGraph huge{2, {{0, 1, 2'000'000'000}}, 0};
    try {
        SampleModel model(huge);
        FAIL();
    } catch (const SampleTooLarge& error) {
        EXPECT_STREQ(error.what(),
                     "the network has 2000000000 links; sampling takes at most 10000000");
    }
}

}  // namespace
