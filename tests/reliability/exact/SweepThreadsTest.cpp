// The sweep's wide steps, split into shards and shared between threads: the same figures bit for
// bit whatever the number of threads, and the figures of the sweep that keeps one table.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrontierSweep.h"
#include "LinkReduction.h"
#include "LinkSweep.h"
#include "Network.h"
#include "NetworkDual.h"
#include "SweepEngine.h"
#include "SweepTeam.h"
#include "network/NetworkTexts.h"

namespace {

SweepGraph DualOf(const std::string& text) {
    const NetworkDual outcome = NetworkToDual(text);
    return DualGraph(*outcome.dual, static_cast<std::int64_t>(outcome.bridges.size()));
}

// Every figure to its last bit.
std::vector<std::string> Bits(const std::vector<long double>& values) {
    std::vector<std::string> texts;
    for (const long double value : values) {
        char text[64];
        std::snprintf(text, sizeof text, "%La", value);
        texts.push_back(text);
    }
    return texts;
}

// The 6 x 6 grid with links across two of its squares, which cross: no dual, its own links swept.
std::string GridWithCrossings() {
    return Grid(6, 6) + "7 14\n8 13\n21 28\n22 27\n";
}

// What depends on the order of every sum: each successor's and the ends' values a fingerprint of
// the moves into them, in their order (multiplication first makes a + b differ from b + a).
struct OrderPrint {
    std::uint64_t ends = 0;
    void Start(std::uint64_t* values) { *values = 1; }
    void operator()(const SweepGraph::Edge& edge, const std::uint64_t* from, std::uint64_t* to,
                    Fate fate) {
        std::uint64_t& into = to ? *to : ends;
        into = into * 1000003 + *from + static_cast<std::uint64_t>(fate) * 7 +
               static_cast<std::uint64_t>(edge.width);
    }
};

// What a shared sweep must give of the one-table sweep's figures: the same counts to the digit,
// U to its rounding (the sums come in another order), or nothing (the order itself).
enum class OfOneTable { Digits, Rounding, Nothing };

struct Case {
    const char* name;
    OfOneTable compared;
    std::function<std::vector<std::string>(const SweepControls&)> run;
};

TEST(SweepThreads, SameFiguresWhateverTheThreads) {
    const long double ps[] = {0.3L, 0.01L, 1e-6L};
    const SweepGraph grid = DualOf(Grid(7, 7));
    const SweepPlan plan = PlanSweep(grid);
    const SweepGraph links = LinksGraph(ReadNetwork(GridWithCrossings()));
    const LinkReduction reduction = ReduceLinks(links);
    const SweepPlan reducedPlan = PlanSweep(reduction.graph), linksPlan = PlanSweep(links);
    const Case cases[] = {
        {"the order of every sum", OfOneTable::Nothing,
         [&](const SweepControls& c) {
             OrderPrint print;
             const auto last = Sweep<std::uint64_t>(grid, plan, 1, ToolSweepBudget, print, c);
             return std::vector<std::string>{std::to_string(print.ends),
                                             std::to_string(last.at(0))};
         }},
        {"the dual's U at three p", OfOneTable::Rounding,
         [&](const SweepControls& c) {
             return Bits(SweepUnreliability(grid, plan, ps, ToolSweepBudget, c));
         }},
        {"the dual's polynomial", OfOneTable::Digits,
         [&](const SweepControls& c) { return SweepPolynomial(grid, plan, ToolSweepBudget, c); }},
        {"the dual's connected count", OfOneTable::Digits,
         [&](const SweepControls& c) {
             return std::vector<std::string>{DualConnectedCount(grid, plan, ToolSweepBudget, c)};
         }},
        {"own links' U, each link its own p", OfOneTable::Rounding,
         [&](const SweepControls& c) {
             std::vector<std::vector<long double>> failures(2);
             for (std::size_t e = 0; e < links.edges.size(); ++e)
                 failures[0].push_back(0.01L * static_cast<long double>(e % 7 + 1)),
                     failures[1].push_back(1e-5L);
             return Bits(LinkUnreliability(reduction, reducedPlan, failures, ToolSweepBudget, c));
         }},
        {"own links' polynomial", OfOneTable::Digits,
         [&](const SweepControls& c) {
             return LinkPolynomial(links, linksPlan, ToolSweepBudget, c);
         }},
    };
    for (const Case& each : cases) {
        const std::vector<std::string> oneTable = each.run({});
        SweepControls controls;
        controls.wideStates = 32;  // all but the first few steps split into shards
        std::vector<std::string> first;
        for (const int threads : {1, 2, 3}) {
            controls.threads = threads;
            const std::vector<std::string> shared = each.run(controls);
            if (threads == 1) first = shared;
            EXPECT_EQ(shared, first) << each.name << ", " << threads << " threads";
        }
        ASSERT_EQ(first.size(), oneTable.size()) << each.name;
        for (std::size_t k = 0; k < first.size() && each.compared != OfOneTable::Nothing; ++k) {
            if (each.compared == OfOneTable::Digits) {
                EXPECT_EQ(first[k], oneTable[k]) << each.name << ", " << k;
            } else {
                const long double shared = std::strtold(first[k].c_str(), nullptr),
                                  alone = std::strtold(oneTable[k].c_str(), nullptr);
                EXPECT_NEAR(shared / alone, 1.0L, 1e-17L) << each.name << ", " << k;
            }
        }
    }
}

// A stop asked for in the middle of a shared step ends the sweep, so does a budget passed as it
// goes, and a team keeps working after one of its threads threw.
TEST(SweepThreads, AStopOrTheBudgetEndsASharedStepAndATeamOutlivesAnError) {
    const SweepGraph grid = DualOf(Grid(7, 7));
    const SweepPlan plan = PlanSweep(grid);
    std::atomic<bool> stop{false};
    SweepControls controls;
    controls.stop = &stop;
    controls.threads = 2;
    controls.wideStates = 1;
    // Asks for the stop at its thousandth move, from whichever thread makes it.
    struct Evaluator {
        std::atomic<bool>& stop;
        std::atomic<int> moves{0};
        void Start(int* values) { *values = 1; }
        void operator()(const SweepGraph::Edge&, const int*, int*, Fate) {
            if (++moves == 1000) stop = true;
        }
    } evaluator{stop};
    EXPECT_THROW(Sweep<int>(grid, plan, 1, ToolSweepBudget, evaluator, controls), SweepStopped);
    EXPECT_LT(evaluator.moves, 2000);

    // The budget is checked as the shards go, not only before (where the callers estimate it).
    SweepControls shared;
    shared.threads = 2;
    shared.wideStates = 32;
    OrderPrint print;
    const SweepGraph nine = DualOf(Grid(9, 9));
    const SweepPlan ninePlan = PlanSweep(nine);
    try {
        Sweep<std::uint64_t>(nine, ninePlan, 1, 256 << 10, print, shared);
        ADD_FAILURE() << "no refusal";
    } catch (const SweepTooLarge& error) {
        const std::string what = error.what();
        // Passed on the way: how far it got and what it held, not a need it cannot know.
        EXPECT_EQ(what.rfind("the exact sweep's frontier is " + std::to_string(ninePlan.width) +
                                 " wide: at step ",
                             0),
                  0u)
            << what;
        EXPECT_NE(what.find(" of " + std::to_string(ninePlan.order.size()) + " it already held "),
                  std::string::npos)
            << what;
        EXPECT_NE(what.find(", above the budget of 256 KiB"), std::string::npos) << what;
    }

    SweepTeam team(3);
    std::vector<int> ran(3, 0);
    team.Run([&](int thread) { ++ran[static_cast<std::size_t>(thread)]; });
    EXPECT_EQ(ran, (std::vector<int>{1, 1, 1}));
    EXPECT_THROW(team.Run([](int thread) {
        if (thread == 2) throw std::runtime_error("thread 2");
    }),
                 std::runtime_error);
    team.Run(2, [&](int thread) { ++ran[static_cast<std::size_t>(thread)]; });
    EXPECT_EQ(ran, (std::vector<int>{2, 2, 1}));
}

}  // namespace
