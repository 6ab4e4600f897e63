// The questions beyond D, C and the estimates, over the failure models: importance, the hardening
// plan and new links against the enumeration of every set of links; the sampled importance beyond
// the sweep; each question's words; and the values they carry by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "Analysis.h"
#include "CandidatesQuestion.h"
#include "DisastersQuestion.h"
#include "HardenQuestion.h"
#include "ImportanceQuestion.h"
#include "Investments.h"
#include "Network.h"
#include "NetworkDual.h"
#include "Questions.h"
#include "SourceQuestion.h"
#include "Words.h"
#include "analysis/Subjects.h"
#include "reliability/LinkEnumeration.h"

namespace {

// Importance, the hardening plan and new links against the enumeration of every set of links, with
// each link's own p, for every node and for two terminals.
TEST(Investments, EqualTheEnumeration) {
    const std::string text =
        "a b 0.1\nb c 0.2\nc d 0.05\nd a 0.3\na c 0.15\nc e 0.25\ne d 0.1\nb e 0.4\n";
    const Network network = ReadNetwork(text);
    std::vector<long double> p(network.linkP.begin(), network.linkP.end());
    for (const bool terminals : {false, true}) {
        Subject subject = NetworkSubject(text);
        std::vector<char> marked;
        if (terminals) {
            marked.assign(network.names.size(), 0);
            marked[0] = marked[4] = 1;  // a and e
            subject.SetTerminals(marked);
        }
        Request request = At(0.1L);
        request.exact = true;
        request.Ask(QuestionNamed("importance"), true);
        request.Ask(QuestionNamed("harden"), 2);
        request.Ask(QuestionNamed("candidates"), std::vector<NewLink>{{1, 3, 0.2L}, {0, 4, 0.05L}});
        const Findings found = Analysis(subject, Policy::Tool()).Find(request);
        auto enumerated = [&](const Network& of, const std::vector<long double>& ps) {
            return Enumerate(of, ps, marked).U;
        };
        EXPECT_NEAR(static_cast<double>(*found.estimates[0].U), enumerated(network, p), 1e-12);
        const auto& importance = *ImportanceQuestion::Of(found);
        ASSERT_EQ(importance.size(), p.size());
        for (const LinkWeight& weight : importance) {
            const auto l = static_cast<std::size_t>(weight.link.line - 1);
            std::vector<long double> never = p, sure = p;
            never[l] = 0, sure[l] = 1;
            EXPECT_NEAR(static_cast<double>(weight.perfectU), enumerated(network, never), 1e-9);
            EXPECT_NEAR(static_cast<double>(weight.birnbaum),
                        enumerated(network, sure) - enumerated(network, never), 1e-9);
        }
        // Each step the best there was, and U after it.
        std::vector<long double> hardened = p;
        for (const HardenStep& step : *HardenQuestion::Of(found)) {
            long double best = 2;
            for (std::size_t l = 0; l < p.size(); ++l) {
                std::vector<long double> trial = hardened;
                trial[l] = 0;
                best = std::min(best, enumerated(network, trial));
            }
            hardened[static_cast<std::size_t>(step.link.line - 1)] = 0;
            EXPECT_NEAR(static_cast<double>(step.U), enumerated(network, hardened), 1e-9);
            EXPECT_NEAR(static_cast<double>(step.U), best, 1e-9);
        }
        const auto& candidates = *CandidatesQuestion::Of(found);
        ASSERT_EQ(candidates.size(), 2u);
        for (const CandidateLink& candidate : candidates) {
            const Network with =
                ReadNetwork(text + candidate.u + " " + candidate.v + " " +
                            std::to_string(static_cast<double>(candidate.p)) + "\n");
            std::vector<long double> ps = p;
            ps.push_back(candidate.p);
            EXPECT_NEAR(static_cast<double>(candidate.U), enumerated(with, ps), 1e-9);
        }
        EXPECT_LE(candidates[0].U, candidates[1].U);
    }
}

// A planar network at one p, from the diagram of its dual's sweep: importance and the hardening
// plan against the enumeration, links that are alike (the ring's, the spur's) in the network's
// order.
TEST(Investments, OfAPlanarNetworkFromItsDual) {
    const std::string text = "a b\nb c\nc d\nd e\ne a\na c\ne x\nx y\n";
    const Network network = ReadNetwork(text);
    const std::vector<long double> p(network.links.size(), 0.1L);
    Request request = At(0.1L);
    request.Ask(QuestionNamed("importance"), true);
    request.Ask(QuestionNamed("harden"), 3);
    const Findings found = Analysis(NetworkSubject(text), Policy::Tool()).Find(request);
    std::vector<int> lines;
    for (const LinkWeight& weight : *ImportanceQuestion::Of(found)) {
        const auto l = static_cast<std::size_t>(weight.link.line - 1);
        std::vector<long double> never = p, sure = p;
        never[l] = 0, sure[l] = 1;
        EXPECT_NEAR(static_cast<double>(weight.perfectU), Enumerate(network, never).U, 1e-15);
        EXPECT_NEAR(static_cast<double>(weight.birnbaum),
                    Enumerate(network, sure).U - Enumerate(network, never).U, 1e-14);
        lines.push_back(weight.link.line);
    }
    // The spur's two bridges first, then the square's c-d, d-e and e-a, the triangle's a-b and
    // b-c, and the chord a-c that both share.
    EXPECT_EQ(lines, (std::vector<int>{7, 8, 3, 4, 5, 1, 2, 6}));
    // The spur's first bridge of the two alike, then its second.
    std::vector<long double> hardened = p;
    lines.clear();
    for (const HardenStep& step : *HardenQuestion::Of(found)) {
        hardened[static_cast<std::size_t>(step.link.line - 1)] = 0;
        EXPECT_NEAR(static_cast<double>(step.U), Enumerate(network, hardened).U, 1e-15);
        lines.push_back(step.link.line);
    }
    EXPECT_EQ(lines, (std::vector<int>{7, 8, 3}));
    EXPECT_EQ(RankKey(0.0278901234567891L), RankKey(0.02789012345679L));
    EXPECT_NEAR(RankKey(0.0278901234567891L), 0.0278901234568L, 1e-20L);
    EXPECT_LT(RankKey(0.02789012345L), RankKey(0.02789012346L));
}

// Beyond the sweep (a budget too small for it), each link's importance sampled with its interval,
// about the exact figures; without --sample it is refused with the reason.
TEST(Investments, ImportanceSampledBeyondTheSweep) {
    const std::string text = "a b\nb c\nc d\nd a\na c\nc e\ne d\nb e\n";
    Request request = At(0.1L);
    request.Ask(QuestionNamed("importance"), true);
    const Findings exact = Analysis(NetworkSubject(text), Policy::Tool()).Find(request);
    Policy tight = Policy::Tool();
    tight.sweepBudget = 1024;
    tight.relError = 0.01;
    try {
        Analysis(NetworkSubject(text), tight).Find(request);
        ADD_FAILURE() << "no refusal";
    } catch (const AnalysisError& error) {
        EXPECT_TRUE(std::string(error.what())
                        .ends_with("; the importance of links needs it (or "
                                   "--sample)"))
            << error.what();
    }
    request.sample = true;
    const Findings sampled = Analysis(NetworkSubject(text), tight).Find(request);
    const auto& exactWeights = *ImportanceQuestion::Of(exact);
    ASSERT_EQ(ImportanceQuestion::Of(sampled)->size(), exactWeights.size());
    for (const LinkWeight& weight : *ImportanceQuestion::Of(sampled)) {
        ASSERT_TRUE(weight.birnbaumSampled && weight.perfectSampled);
        const auto same =
            std::find_if(exactWeights.begin(), exactWeights.end(),
                         [&](const LinkWeight& w) { return w.link.line == weight.link.line; });
        ASSERT_NE(same, exactWeights.end());
        for (const auto& [figure, interval] : {std::pair{same->birnbaum, *weight.birnbaumSampled},
                                               std::pair{same->perfectU, *weight.perfectSampled}}) {
            const long double half = (interval.high - interval.low) / 2;
            EXPECT_LT(half, 0.1L * interval.U) << weight.link.line;
            EXPECT_LE(std::fabs(interval.U - figure), 3 * half) << weight.link.line;
        }
    }
}

// The values a question carries by its name, as Answers.h gives them.
TEST(Answers, KeepEachValueByNameAndType) {
    Answers values;
    values.Set("harden", 3);
    EXPECT_EQ(values.Get<int>("harden"), 3);
    EXPECT_EQ(values.Find<int>("importance"), nullptr);
    bool& flag = values.Make<bool>("importance");
    values.Set("candidates", std::string("new.txt"));
    flag = true;  // an option's place stays put while others are set
    EXPECT_TRUE(values.Get<bool>("importance"));
    for (const auto& [what, expected] :
         {std::pair<std::function<void()>, std::string>{[&] { values.Get<bool>("harden"); },
                                                        "answer 'harden' is of another type"},
          {[&] { values.Get<int>("source"); }, "no answer 'source'"}}) {
        try {
            what();
            ADD_FAILURE() << expected;
        } catch (const std::logic_error& error) {
            EXPECT_EQ(std::string(error.what()), expected);
        }
    }
}

// The names of links and nodes in the tool's words and the window's, as Words.h gives them.
TEST(Words, NameLinksAndNodesAsEachFrontEndDoes) {
    struct Case {
        NamedLink link;
        std::string tool, json, window;
    };
    const Case cases[] = {
        {{"3", "5", 5, false, false}, "3-5 (line 5)", R"({"link":["3","5"]})", "3–5 (строка 5)"},
        {{"a", "b", 7, true, false}, "a-b (edge 7)", R"({"link":["a","b"]})", "a–b (связь 7)"},
        {{"1", "3", 0, false, false}, "1-3", R"({"link":[1,3]})", "1–3"},
        {{"b", "", 0, false, true}, "node b", R"({"node":"b"})", "узел b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinkName(c.link), c.tool);
        EXPECT_EQ(ElementJson(c.link).dump(), c.json);
        EXPECT_EQ(WindowLinkText(c.link), c.window);
    }
    EXPECT_EQ(ToolNumber(0.042094L), "0.042094");
    EXPECT_EQ(ToolSampled(0.0418543L), "0.04185");
    EXPECT_EQ(WindowFigure(0.0420941L, ','), "0,04209");
}

// The window's words from a source: its header's line, each site with its downtime where the p
// are shares of the time down, and the lost counts that gave way said so rather than left out
// unsaid; the weight's shares where they were found.
TEST(Words, OfASourceInTheWindow) {
    SourceAnswer answer;
    answer.name = "A";
    answer.expected = 5.83L;
    answer.cutOff = {{"B", 0.001L}, {"C", 0}};
    answer.lostRefused = true;
    answer.lostWeightOver.assign(100, 0.5L);
    Findings found;
    found.timeShares = true;
    found.answers.Set("source", answer);
    std::vector<std::string> lines;
    QuestionNamed("source").WindowLines(found, ',', lines);
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "От узла A: в среднем с ним связаны 5,83 из 2 других узлов.",
                  "Чаще всего отрезаны от него (вероятность отрезанности, девяток связности):",
                  "  B: 0,001 (526 мин/год), 3", "  C: 0 (0 мин/год)",
                  "Вероятность, что отрезано больше доли веса: 10 %: 0,5; 25 %: 0,5; 50 %: 0,5",
                  "Вероятность, что отрезано больше k узлов, не вычислена: точный расчёт не "
                  "умещается в отведённые ему память и время."}));
}

// The window's words from the worst disasters: the scan's line, a line a disk, and U at a site
// found or said not found.
TEST(Words, OfDisastersInTheWindow) {
    DisastersAnswer answer;
    answer.radiusKm = 100, answer.stepKm = 12.5, answer.distinct = 36, answer.splitting = 11;
    answer.worst.push_back({28.98, -95.86, {{"Houston", "Atlanta"}}, {0}, 1, 0});
    answer.atASite.push_back({0.1L, 0.2923L});
    Findings found;
    found.answers.Set("disaster-radius", answer);
    std::vector<std::string> lines;
    QuestionNamed("disaster-radius").WindowLines(found, ',', lines);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Худшие бедствия радиусом 100 км (круги с центрами по сетке с шагом "
                         "12,5 км, разных — 36, разрывающих сеть — 11):",
                         "  1. центр 28,98; -95,86: отрезано узлов — 1, задето связей — 1",
                         "Вероятность распада при одном бедствии у случайного узла: 0,2923"}));
    answer.atASite.clear();
    answer.noU = "the exact sweep's frontier is 9 wide: …";
    found.answers.Set("disaster-radius", answer);
    lines.clear();
    QuestionNamed("disaster-radius").WindowLines(found, ',', lines);
    EXPECT_EQ(lines.back(),
              "Вероятность распада при одном бедствии у случайного узла не вычислена: точный "
              "расчёт не умещается в отведённые ему память и время.");
}

// Every question is found by its name, and all their options go on one command line together.
TEST(Questions, AreFoundByNameAndDeclareTogether) {
    CLI::App app;
    Answers values;
    for (const QuestionUnit* question : Questions()) {
        EXPECT_EQ(&QuestionNamed(question->Name()), question);
        question->Declare(app, values);
        EXPECT_FALSE(question->Asked(values)) << question->Name();
    }
    app.parse(
        std::vector<std::string>{"3", "--harden", "--importance"});  // reversed, as CLI11 takes
    EXPECT_TRUE(QuestionNamed("importance").Asked(values));
    EXPECT_EQ(values.Get<int>("harden"), 3);
    EXPECT_FALSE(QuestionNamed("connected").Asked(values));
}

}  // namespace
