// The next term of the disconnection probability against an enumeration of every link set.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CycleConstant.h"
#include "ExactUnreliability.h"
#include "Network.h"
#include "NetworkTexts.h"
#include "PlanarDual.h"
#include "SecondOrder.h"

namespace {

// d is the expected size of the smallest cut; the coefficients themselves are taken from the
// enumeration, not written down here.
struct Case {
    const char* name;
    std::string network;
    int d;
};

// A ring of six nodes whose links come in bundles of one to three.
const char* const BundledRing = "0 1\n0 1\n1 2\n2 3\n2 3\n2 3\n3 4\n4 5\n4 5\n5 0\n";

class SecondOrderTest : public testing::TestWithParam<Case> {};

// c2 = N_(D+1) - (m - D) C, with N counted by trying every set of links.
TEST_P(SecondOrderTest, CoefficientEqualsTheEnumeration) {
    const Network network = ReadNetwork(GetParam().network);
    const PlanarDual dual = BuildPlanarDual(network);
    // Networks with bridges are of this kind too, and the table is read below in either case.
    ASSERT_EQ(dual.kind, PlanarDual::Kind::Dual);
    // With bridges D and C come from their number, as the cycle search is used only without them.
    const int d = !dual.bridges.empty() ? 1 : CycleConstant(*dual.table)->D;
    const double c =
        !dual.bridges.empty() ? double(dual.bridges.size()) : CycleConstant(*dual.table)->C;
    ASSERT_EQ(d, GetParam().d);

    // counts[k] is the number of sets of k links whose failure disconnects the network.
    const auto counts = DisconnectingSets(network);
    const long long m = static_cast<long long>(network.links.size());
    // C is checked first, since a wrong C would also spoil the expected c2.
    ASSERT_EQ(counts[d], static_cast<long long>(c));
    const auto c2 = SecondCoefficient(*dual.table, d, c);
    ASSERT_TRUE(c2.has_value());
    // The factor (1 - p)^(m - D) of the first term gives -(m - D) C at the next power of p. For
    // the triangle m = 3, D = 2, C = 3 and one set of three links disconnects, so c2 = 1 - 1 * 3 =
    // -2.
    EXPECT_EQ(*c2, static_cast<double>(counts[d + 1] - (m - d) * static_cast<long long>(c)));

    // Where the next term is small against the first, P2 is within a few per cent of U.
    const double p = 0.05;
    const double exact = static_cast<double>(ExactUnreliability(counts, p));
    const double p2 = c * std::pow(p, d) + *c2 * std::pow(p, d + 1);
    // The ratio is compared, not the difference, because U is small itself: the tetrahedron's
    // first term is 4 * 0.05^3 = 0.0005.
    if (d >= 3 || std::string(GetParam().name).starts_with("grid")) {
        EXPECT_NEAR(p2 / exact, 1.0, 0.03) << "P2 " << p2 << " U " << exact;
    }
}

// The 17 links are the 12 of a 3 x 3 grid and five more that add a fourth column, nodes 9 to 11.
INSTANTIATE_TEST_SUITE_P(
    Networks, SecondOrderTest,
    testing::Values(Case{"tree", "a b\nb c\nb d\nd e\ne f\n", 1},
                    Case{"triangle_with_a_tail", "a b\nb c\nc a\nc d\n", 1},
                    Case{"bundled_ring", BundledRing, 2}, Case{"triangle", "a b\nb c\nc a\n", 2},
                    Case{"grid_3x3", Grid(3, 3), 2},
                    Case{"grid_3x4_of_17_links", Grid(3, 3) + "2 9\n5 10\n8 11\n9 10\n10 11\n", 2},
                    Case{"wheel_6", Wheel(6), 3}, Case{"tetrahedron", Tetrahedron, 3},
                    Case{"cube", Cube, 3}, Case{"octahedron", Octahedron, 4}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(SecondOrder, NoneForDFiveOrZero) {
    // Five faces in a ring, numbered from 1. Each pair of neighbours is entered from both sides,
    // the smaller neighbour first: face 1 gets 2, then 5.
    DualTable pentagon(5);
    for (int i = 1; i <= 5; ++i) {
        const int a = i == 1 ? 5 : i - 1, b = i == 5 ? 1 : i + 1;
        pentagon.Add(i, std::min(a, b), 1);
        pentagon.Add(i, std::max(a, b), 1);
    }
    EXPECT_FALSE(SecondCoefficient(pentagon, 5, 1).has_value());
    EXPECT_FALSE(SecondCoefficient(pentagon, 0, 1).has_value());
}

TEST(ExactUnreliability, ATriangle) {
    const auto counts = DisconnectingSets(ReadNetwork("a b\nb c\nc a\n"));
    EXPECT_EQ(counts, (std::vector<std::int64_t>{0, 0, 3, 1}));
    // 3 p^2 (1 - p) + p^3 = 3 p^2 - 2 p^3, which is 0.028 at p = 0.1.
    EXPECT_NEAR(static_cast<double>(ExactUnreliability(counts, 0.1L)), 3 * 0.01 - 2 * 0.001, 1e-15);
    std::string big;
    // A path of 26 links, which the enumeration must refuse.
    for (int k = 0; k < 26; ++k) big += std::to_string(k) + " " + std::to_string(k + 1) + "\n";
    EXPECT_THROW(DisconnectingSets(ReadNetwork(big)), std::invalid_argument);
}

}  // namespace
