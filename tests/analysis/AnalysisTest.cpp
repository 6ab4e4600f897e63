// The one road from an input to its findings: the cuts and the next term against an enumeration
// of every link set, U exact in one sweep whatever else is asked, "exact, else sampled" by each
// program's policy, and the curve's figures against the sweep.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <string>

#include "Analysis.h"
#include "FrontierSweep.h"
#include "Network.h"
#include "NetworkDual.h"
#include "Questions.h"
#include "analysis/Subjects.h"
#include "network/ExactUnreliability.h"
#include "network/NetworkTexts.h"
#include "reliability/ElementEnumeration.h"
#include "reliability/LinkEnumeration.h"

namespace {

const char* const House = "1 2\n2 3\n3 4\n4 1\n3 5\n4 5\n";

struct Case {
    const char* name;
    std::string network;
    int d;
};

const char* const K33 = "1 4\n1 5\n1 6\n2 4\n2 5\n2 6\n3 4\n3 5\n3 6\n";

// A ring of six nodes whose links come in bundles of one to three.
const char* const BundledRing = "0 1\n0 1\n1 2\n2 3\n2 3\n2 3\n3 4\n4 5\n4 5\n5 0\n";

class CutsAndNextTerm : public testing::TestWithParam<Case> {};

// D, C and c2 = N_(D+1) - (m - D) C, with N counted by trying every set of links; U exact.
TEST_P(CutsAndNextTerm, EqualTheEnumeration) {
    const Network network = ReadNetwork(GetParam().network);
    Request request = At(0.05L);
    request.exact = true;
    const Findings found =
        Analysis(NetworkSubject(GetParam().network), Policy::Tool()).Find(request);
    ASSERT_TRUE(found.cutsFound);
    const int d = found.D;
    const double c = found.C;
    ASSERT_EQ(d, GetParam().d);

    const auto counts = DisconnectingSets(network);
    const long long m = static_cast<long long>(network.links.size());
    ASSERT_EQ(counts[d], static_cast<long long>(c));
    ASSERT_TRUE(found.c2.has_value());
    EXPECT_EQ(*found.c2, static_cast<double>(counts[d + 1] - (m - d) * static_cast<long long>(c)));

    // Where the next term is small against the first, P2 is within a few per cent of U.
    const double p = 0.05;
    const double exact = static_cast<double>(ExactUnreliability(counts, p));
    EXPECT_NEAR(static_cast<double>(*found.estimates[0].U) / exact, 1.0, 1e-12);
    const double p2 = c * std::pow(p, d) + *found.c2 * std::pow(p, d + 1);
    if (d >= 3 || std::string(GetParam().name).starts_with("grid")) {
        EXPECT_NEAR(p2 / exact, 1.0, 0.03) << "P2 " << p2 << " U " << exact;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Networks, CutsAndNextTerm,
    testing::Values(Case{"tree", "a b\nb c\nb d\nd e\ne f\n", 1},
                    Case{"triangle_with_a_tail", "a b\nb c\nc a\nc d\n", 1},
                    Case{"bundled_ring", BundledRing, 2}, Case{"triangle", "a b\nb c\nc a\n", 2},
                    Case{"grid_3x3", Grid(3, 3), 2},
                    Case{"grid_3x4_of_17_links", Grid(3, 3) + "2 9\n5 10\n8 11\n9 10\n10 11\n", 2},
                    Case{"wheel_6", Wheel(6), 3}, Case{"tetrahedron", Tetrahedron, 3},
                    Case{"cube", Cube, 3}, Case{"octahedron", Octahedron, 4},
                    // With crossings: no dual, the network's own links swept.
                    Case{"k33", K33, 3},
                    Case{"k5", "1 2\n1 3\n1 4\n1 5\n2 3\n2 4\n2 5\n3 4\n3 5\n4 5\n", 4},
                    Case{"petersen",
                         "0 1\n1 2\n2 3\n3 4\n4 0\n0 5\n1 6\n2 7\n3 8\n4 9\n5 7\n7 9\n9 6\n6 8\n"
                         "8 5\n",
                         3}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// The header's first example, and the polynomial giving U without a second sweep: the same
// figures as the sweep's own, to the last bits that matter.
TEST(Analysis, TheHouseExactWithItsPolynomial) {
    Request request = At(0.1L);
    request.exact = true;
    const Findings plain = Analysis(NetworkSubject(House), Policy::Tool()).Find(request);
    EXPECT_EQ(plain.D, 2);
    EXPECT_EQ(plain.C, 4);
    EXPECT_EQ(plain.width, 3);
    EXPECT_DOUBLE_EQ(plain.estimates[0].P, 0.04);
    EXPECT_NEAR(static_cast<double>(plain.estimates[0].second->P2), 0.044, 1e-15);
    EXPECT_NEAR(static_cast<double>(*plain.estimates[0].U), 0.042094, 1e-15);

    request.polynomial = true;
    request.ps = {1e-6L, 0.1L, 0.5L, 1};
    const Findings both = Analysis(NetworkSubject(House), Policy::Tool()).Find(request);
    EXPECT_EQ(both.N, (std::vector<std::string>{"0", "0", "4", "20", "15", "6", "1"}));
    const SweepGraph graph = DualGraph(*NetworkToDual(House).dual);
    const auto swept = SweepUnreliability(graph, PlanSweep(graph), request.ps);
    for (std::size_t k = 0; k < request.ps.size(); ++k)
        EXPECT_NEAR(static_cast<double>(*both.estimates[k].U / swept[k]), 1.0, 1e-17)
            << static_cast<double>(request.ps[k]);
}

// The header's examples of links with their own p, and of a network with crossings: exact U
// against the enumeration, the sampled interval about it, the polynomial refused.
TEST(Analysis, EachLinksOwnPAndCrossings) {
    Request request = At(0.1L);
    request.exact = true;
    const Findings triangle =
        Analysis(NetworkSubject("a b 0.1\nb c 0.2\nc a 0.3\n"), Policy::Tool()).Find(request);
    EXPECT_TRUE(triangle.ownP);
    EXPECT_EQ(triangle.D, 2);
    EXPECT_EQ(triangle.C, 3);
    EXPECT_NEAR(triangle.estimates[0].P, 0.11, 1e-16);
    // The triangle's U has no term past p^3: its second order is U itself.
    EXPECT_NEAR(static_cast<double>(triangle.estimates[0].second->P2), 0.098, 1e-16);
    EXPECT_NEAR(static_cast<double>(*triangle.estimates[0].U), 0.098, 1e-16);
    request.polynomial = true;
    try {
        Analysis(NetworkSubject("a b 0.1\nb c 0.2\nc a 0.3\n"), Policy::Tool()).Find(request);
        ADD_FAILURE() << "no refusal";
    } catch (const AnalysisError& error) {
        EXPECT_STREQ(error.what(),
                     "the polynomial counts sets of links that fail alike: it needs one p for "
                     "every link, and these links each have their own");
    }

    std::string k33 = K33;
    for (std::size_t at = k33.find('\n'), k = 1; at != std::string::npos;
         at = k33.find('\n', at + 6), ++k) {
        const std::string p = " 0." + std::to_string(k);
        k33.insert(at, p);
    }
    Subject subject = NetworkSubject(k33);
    ASSERT_FALSE(subject.dual);
    ASSERT_EQ(subject.linkP.size(), 9u);
    const Network network = ReadNetwork(k33);
    request.polynomial = false;
    const Findings exact = Analysis(subject, Policy::Tool()).Find(request);
    request.exact = false, request.sample = true;
    Policy loose = Policy::Tool();
    loose.relError = 0.02;
    const Findings sampled = Analysis(subject, loose).Find(request);
    ASSERT_EQ(exact.estimates.size(), 1u);
    ASSERT_EQ(sampled.estimates.size(), 1u);
    ASSERT_TRUE(exact.estimates[0].U && sampled.estimates[0].sampled);
    EXPECT_EQ(exact.D, 3);
    EXPECT_EQ(exact.C, 6);
    EXPECT_LE(sampled.estimates[0].sampled->low, *exact.estimates[0].U);
    EXPECT_GE(sampled.estimates[0].sampled->high, *exact.estimates[0].U);
}

// Where the terminals' sweep does not fit, their cuts are still theirs (listed by flows) and U is
// sampled: never the whole network's bridges, nor its polynomial's U.
TEST(Analysis, TerminalsBeyondTheirSweepAreAnsweredAsTheirs) {
    // A ring of five with two spurs (bridges): the network's D = 1, C = 2; a and c's D = 2, C = 6.
    const std::string text = "a b\nb c\nc d\nd e\ne a\ne x\nc y\n";
    const Network network = ReadNetwork(text);
    std::vector<char> marked(network.names.size(), 0);
    marked[0] = marked[2] = 1;  // a and c
    Policy tiny = Policy::Tool();
    tiny.sweepBudget = 16;
    for (const bool sample : {false, true}) {
        Subject subject = NetworkSubject(text);
        subject.SetTerminals(marked);
        Request request = At(0.1L);
        request.exact = true;
        request.sample = sample;
        if (!sample) {
            // What was found stands, and why U is not follows it.
            const Findings refused = Analysis(subject, tiny).Find(request);
            EXPECT_EQ(refused.D, 2);
            EXPECT_FALSE(refused.estimates.at(0).U);
            EXPECT_EQ(refused.unanswered.size(), 1u);
            continue;
        }
        const Findings found = Analysis(subject, tiny).Find(request);
        ASSERT_TRUE(found.cutsFound);
        EXPECT_EQ(found.D, 2);
        EXPECT_EQ(found.C, 6);
        ASSERT_TRUE(found.estimates[0].sampled);
        EXPECT_FALSE(found.estimates[0].U);
        const long double u = Enumerate(network, std::vector<long double>(7, 0.1L), marked).U;
        EXPECT_LE(found.estimates[0].sampled->low, u);
        EXPECT_GE(found.estimates[0].sampled->high, u);
    }
}

// A ring of 12 nodes, every link tripled: no dual cycle of 2 to 5, so the polynomial gives D and
// C, and U comes from that same polynomial.
TEST(Analysis, TheTripledRingsCutsFromItsPolynomial) {
    std::string ring;
    for (int k = 0; k < 12; ++k)
        for (int copy = 0; copy < 3; ++copy)
            ring += std::to_string(k) + " " + std::to_string((k + 1) % 12) + "\n";
    Request request = At(0.1L);
    request.exact = true;
    const Findings found = Analysis(NetworkSubject(ring), Policy::Tool()).Find(request);
    ASSERT_TRUE(found.cutsFound);
    EXPECT_EQ(found.D, 6);
    EXPECT_EQ(found.C, 66);
    EXPECT_TRUE(found.N.empty());  // not asked for
    const SweepGraph graph = DualGraph(*NetworkToDual(ring).dual);
    const long double ps[] = {0.1L};
    EXPECT_NEAR(static_cast<double>(*found.estimates[0].U /
                                    SweepUnreliability(graph, PlanSweep(graph), ps)[0]),
                1.0, 1e-17);
}

// Exact, else sampled: a sweep over its budget is refused with the reason, after what was found,
// when sampling is not asked for, and gives way to it when it is; the window's time does the same.
TEST(Analysis, ExactElseSampled) {
    Policy tiny = Policy::Tool();
    tiny.sweepBudget = 1024;
    Request request = At(0.1L);
    request.exact = true;
    {
        const Findings refused = Analysis(NetworkSubject(Grid(6, 6)), tiny).Find(request);
        EXPECT_EQ(refused.D, 2);
        EXPECT_FALSE(refused.estimates.at(0).U);
        EXPECT_EQ(
            refused.unanswered,
            std::vector<std::string>{
                "the exact sweep's frontier is 7 wide: it would need about 21 KiB, above "
                "the budget of 1 KiB; no exact U for it (try a larger --max-memory, or --sample)"});
    }
    request.sample = true;
    const Findings sampled = Analysis(NetworkSubject(Grid(6, 6)), tiny).Find(request);
    ASSERT_TRUE(sampled.noExact);
    EXPECT_EQ(sampled.noExact->why, NoExactU::Why::TooLarge);
    EXPECT_EQ(sampled.noExact->width, 7);
    EXPECT_EQ(sampled.width, -1);
    ASSERT_TRUE(sampled.estimates[0].sampled);
    EXPECT_FALSE(sampled.estimates[0].U);

    Policy hurried = Policy::Window();
    hurried.sweepSeconds = 1e-9;
    const Findings late = Analysis(NetworkSubject(Grid(6, 6)), hurried).Find(request);
    ASSERT_TRUE(late.noExact);
    EXPECT_EQ(late.noExact->why, NoExactU::Why::TooLong);
    EXPECT_TRUE(late.estimates[0].sampled);
}

TEST(Analysis, AStopEndsIt) {
    std::atomic<bool> stop{true};
    Request request = At(0.1L);
    request.exact = request.sample = true;
    EXPECT_THROW(Analysis(NetworkSubject(Grid(6, 6)), Policy::Window(), &stop).Find(request),
                 AnalysisStopped);
}

// Without U asked for, a cheap sweep judges P all the same: the house at p = 0.3, where P is 5 %
// above U though 23 % off P2.
TEST(Analysis, ACheapSweepJudgesTheEstimate) {
    const Findings found = Analysis(NetworkSubject(House), Policy::Tool()).Find(At(0.3L));
    const Estimate& estimate = found.estimates[0];
    EXPECT_FALSE(estimate.U);
    ASSERT_TRUE(estimate.judgingU);
    EXPECT_NEAR(static_cast<double>(*estimate.judgingU), 0.342126, 1e-15);
    EXPECT_NEAR(static_cast<double>(estimate.second->errP), -0.2308, 1e-4);
}

// The curve's figures: U exact at 33 points, the sweep's own, with P and P2 where they are
// probabilities; and sampled at 9 where the sweep does not fit.
TEST(Analysis, TheHousesCurve) {
    Request request = At(0.1L);
    request.curve = true;
    const Findings found = Analysis(NetworkSubject(House), Policy::Tool()).Find(request);
    ASSERT_TRUE(found.curve);
    const UCurve& curve = *found.curve;
    ASSERT_TRUE(curve.exact);
    ASSERT_EQ(curve.points.size(), 33u);
    EXPECT_NEAR(static_cast<double>(curve.points.front().p), 1e-4, 1e-12);
    EXPECT_NEAR(static_cast<double>(curve.points.back().p), 0.5, 1e-12);
    const SweepGraph graph = DualGraph(*NetworkToDual(House).dual);
    for (const CurvePoint& point : curve.points) {
        const long double ps[] = {point.p};
        EXPECT_EQ(*point.U, SweepUnreliability(graph, PlanSweep(graph), ps)[0]);
        // P and P2 where they are probabilities: P = 4p² reaches 1 at p = 0.5.
        const double P = 4 * std::pow(static_cast<double>(point.p), 2);
        ASSERT_EQ(point.P.has_value(), P < 1) << static_cast<double>(point.p);
        if (point.P) {
            EXPECT_NEAR(static_cast<double>(*point.P), P, 1e-15);
        }
        if (point.p <= 0.1L) {
            EXPECT_TRUE(point.P2);
        }
    }
    // P is within 10 % of U up to p = 0.3 or so, and off beyond.
    const auto off = WhereEstimateIsOff(curve);
    ASSERT_EQ(off.size(), 1u);
    EXPECT_GT(off[0].first, 0.25L);
    EXPECT_NEAR(static_cast<double>(off[0].second), 0.5, 1e-12);
}

// A sampled U is its interval: P within 10 % of any figure of it is not off, whatever the
// sample's own U.
TEST(Analysis, ASampledPointIsOffOnlyOutsideItsInterval) {
    UCurve curve;
    curve.D = 1, curve.C = 1;  // P = p
    SampledU near, far;
    near.U = 0.0008L, near.low = 0.0007L, near.high = 0.00105L;  // P = 0.001 within reach
    far.U = 0.0005L, far.low = 0.0004L, far.high = 0.0006L;
    curve.points = {
        {0.001L, {}, {}, {}, near}, {0.002L, {}, {}, {}, {}}, {0.004L, {}, {}, {}, far}};
    const auto off = WhereEstimateIsOff(curve);
    ASSERT_EQ(off.size(), 1u);
    EXPECT_NEAR(static_cast<double>(off[0].first), std::sqrt(0.002 * 0.004), 1e-12);
}

TEST(Analysis, ACurveTooWideForTheSweepIsSampled) {
    Policy nothing = Policy::Tool();
    nothing.sweepBudget = 1;  // nothing fits
    Request request = At(0.1L);
    request.curve = true;
    const Findings found = Analysis(NetworkSubject(House), nothing).Find(request);
    const UCurve& curve = *found.curve;
    EXPECT_FALSE(curve.exact);
    EXPECT_NE(curve.note.find("wide"), std::string::npos) << curve.note;
    ASSERT_EQ(curve.points.size(), 9u);
    for (const CurvePoint& point : curve.points) ASSERT_TRUE(point.sampled);
}

// The subjects: a network's bridges are its cuts, one in pieces is disconnected already.
TEST(Analysis, BridgesAndPieces) {
    Request request = At(0.1L);
    request.exact = true;
    const Findings bridged =
        Analysis(NetworkSubject("a b\nb c\nc a\nc d\nd e\n"), Policy::Tool()).Find(request);
    EXPECT_EQ(bridged.D, 1);
    EXPECT_EQ(bridged.C, 2);
    const Findings pieces = Analysis(NetworkSubject("a b\nc d\n"), Policy::Tool()).Find(request);
    EXPECT_EQ(pieces.D, 0);
    EXPECT_EQ(pieces.C, 1);
    EXPECT_EQ(*pieces.estimates[0].U, 1);
    EXPECT_EQ(pieces.width, 0);
}

}  // namespace

namespace {

// Where nodes fail too, the analysis decides exact, sampled or refused as for links alone: the
// diagram of links and nodes in its budget gives U, the cuts and the ranked elements; past it,
// D = 1 and C come from the single points of failure, U is sampled where asked, and an exact U
// alone is refused with the reason.
TEST(Analysis, NodesThatFailTooExactSampledOrRefused) {
    // A ring of five with a spur: node e and the spur's link are single points of failure.
    const std::string text = "a b\nb c\nc d\nd e\ne a\ne x\n";
    const Network network = ReadNetwork(text);
    const std::size_t m = network.links.size(), n = network.names.size();
    std::vector<long double> p(m + n, 0.1L);
    const ElementsEnumerated expected = EnumerateElements(network, p);
    ASSERT_EQ(expected.D, 1);
    auto subject = [&] {
        Subject s = NetworkSubject(text);
        s.SetNodeP(std::vector<long double>(n, 0.1L));
        return s;
    };
    Request request = At(0.1L);
    request.exact = true;
    CutListing listing;
    listing.cuts = 10, listing.links = 3;
    request.Ask(QuestionNamed("cuts"), listing);
    const Findings exact = Analysis(subject(), Policy::Tool()).Find(request);
    ASSERT_TRUE(exact.cutsFound);
    EXPECT_EQ(exact.D, 1);
    EXPECT_EQ(exact.C, static_cast<double>(expected.C));
    EXPECT_NEAR(static_cast<double>(*exact.estimates[0].U), static_cast<double>(expected.U), 1e-15);
    ASSERT_TRUE(exact.links);
    EXPECT_EQ(exact.links->cuts.size(), static_cast<std::size_t>(expected.C));
    EXPECT_TRUE(exact.links->exactShares);

    Policy tiny = Policy::Tool();
    tiny.sweepBudget = 16;
    EXPECT_EQ(Analysis(subject(), tiny).Find(request).unanswered.size(), 1u);
    request.sample = true;
    const Findings sampled = Analysis(subject(), tiny).Find(request);
    ASSERT_TRUE(sampled.cutsFound);
    EXPECT_EQ(sampled.D, 1);
    EXPECT_EQ(sampled.C, static_cast<double>(expected.C));
    ASSERT_TRUE(sampled.noExact);
    ASSERT_TRUE(sampled.estimates[0].sampled);
    EXPECT_LE(sampled.estimates[0].sampled->low, expected.U);
    EXPECT_GE(sampled.estimates[0].sampled->high, expected.U);
    ASSERT_TRUE(sampled.links);
    EXPECT_EQ(sampled.links->cuts.size(), static_cast<std::size_t>(expected.C));
    EXPECT_FALSE(sampled.links->exactShares);
}

}  // namespace
