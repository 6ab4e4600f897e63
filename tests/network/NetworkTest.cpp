// Networks to their minimal cuts: the reader, the dual, and D and C against a search over link
// subsets.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "CycleConstant.h"
#include "DualTable.h"
#include "Lookalikes.h"
#include "Network.h"
#include "NetworkTexts.h"
#include "PlanarDual.h"

namespace {

// D and C of a network as the tool finds them: D = 0 in pieces, 1 with bridges, else the dual's
// shortest cycles; nothing when there is no cut of 5 links or fewer.
std::optional<CycleConstants> Cuts(const Network& network) {
    const PlanarDual dual = BuildPlanarDual(network);
    EXPECT_EQ(dual.kind != PlanarDual::Kind::NotPlanar, true);
    // This comes before the bridge test because a network in pieces may hold bridges too, as "4 5"
    // does in two_pieces. Its one smallest cut is the empty set, hence C = 1 with D = 0; C is the
    // first member here and D the second.
    if (dual.kind == PlanarDual::Kind::InPieces) return CycleConstants{1, 0};
    // Each bridge is a cut by itself, so D is 1 and C is their number: the tree of four links
    // gives 4 and 1. The table is read only when there are none.
    if (!dual.bridges.empty()) return CycleConstants{double(dual.bridges.size()), 1};
    return CycleConstant(*dual.table);
}

std::optional<CycleConstants> Cuts(const std::string& text) {
    return Cuts(ReadNetwork(text));
}

// 12 nodes of degree 5 and 30 links. The smallest cuts take all the links of one node, so 12 cuts
// of 5 are expected, the largest size the tool looks for.
const char* const Icosahedron =
    "1 2\n1 3\n1 4\n1 5\n1 6\n2 3\n2 6\n2 7\n2 8\n3 4\n3 8\n3 9\n4 5\n4 9\n4 10\n5 6\n5 10\n"
    "5 11\n6 7\n6 11\n7 8\n7 11\n7 12\n8 9\n8 12\n9 10\n9 12\n10 11\n10 12\n11 12\n";
// 20 nodes of degree 3 and 30 links, so 20 cuts of 3 are expected, one around each node.
const char* const Dodecahedron =
    "1 2\n1 10\n1 11\n2 3\n2 12\n3 4\n3 13\n4 5\n4 14\n5 6\n5 15\n6 7\n6 16\n7 8\n7 17\n8 9\n"
    "8 18\n9 10\n9 19\n10 20\n11 13\n11 19\n12 14\n12 20\n13 15\n14 16\n15 17\n16 18\n17 19\n"
    "18 20\n";

// The name becomes part of the test's name, so it keeps to letters, digits and underscores and
// must be unique in the suite.
struct Case {
    const char* name;
    std::string network;
    double c;
    int d;
};

class NetworkCutsTest : public testing::TestWithParam<Case> {};

TEST_P(NetworkCutsTest, FindsTheMinimalCuts) {
    // The optional is asserted before it is read. C is a double but holds a whole count, so exact
    // comparison is right.
    const auto cuts = Cuts(GetParam().network);
    ASSERT_TRUE(cuts.has_value());
    EXPECT_EQ(cuts->D, GetParam().d);
    EXPECT_EQ(cuts->C, GetParam().c);
}

// Most figures follow from node degrees: a grid has four corners with two links each, hence 4 cuts
// of 2, and each rim node of a wheel has three. In the triangle with a doubled link only c can be
// cut off by two links, so C is 1. The "# line" tail must be dropped by the reader, or that line
// would have four fields. The spreadsheet case mixes blanks, commas, semicolons and tabs over six
// links that join four nodes pairwise, so it must give the tetrahedron's 4 and 3.
INSTANTIATE_TEST_SUITE_P(
    Networks, NetworkCutsTest,
    testing::Values(
        Case{"tetrahedron", Tetrahedron, 4, 3}, Case{"cube", Cube, 8, 3},
        Case{"octahedron", Octahedron, 6, 4}, Case{"icosahedron", Icosahedron, 12, 5},
        Case{"dodecahedron", Dodecahedron, 20, 3}, Case{"grid_4x5_corners", Grid(4, 5), 4, 2},
        Case{"grid_30x30_corners", Grid(30, 30), 4, 2}, Case{"wheel_7", Wheel(7), 7, 3},
        Case{"wheel_100", Wheel(100), 100, 3}, Case{"tree", "a b\nb c\nb d\nd e\n", 4, 1},
        Case{"two_triangles_and_a_bridge", "1 2\n2 3\n3 1\n3 4\n4 5\n5 6\n6 4\n", 1, 1},
        Case{"triangle_with_a_doubled_link", "a b\na b\nb c\nc a\n", 1, 2},
        Case{"tripled_link_only", "a b\na b\na b\n", 1, 3},
        Case{"two_pieces", "1 2\n2 3\n3 1\n4 5\n", 1, 0},
        Case{"node_names_any_tokens", "Москва Тверь # line\n\nТверь Клин\nКлин Москва\n", 3, 2},
        // Links as spreadsheets export them: one link per line whatever the separator.
        Case{"separators_as_spreadsheets_write_them",
             "s11 s12\ns12,s13\ns13;s14\ns14\ts11\ns11 , s13\n s12 ;\ts14 \n", 4, 3}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(PlanarDual, ASelfLoopIsLeftOutWithAWarning) {
    const Network network = ReadNetwork("a b\nb b\nb c\nc a\n");
    // ASSERT rather than EXPECT, as warnings[0] is read next.
    ASSERT_EQ(network.warnings.size(), 1u);
    EXPECT_EQ(network.warnings[0],
              "line 2: a link from b to itself never disconnects anything; left out");
    EXPECT_EQ(network.links.size(), 3u);
}

TEST(PlanarDual, NonPlanarNetworksNameAnObstruction) {
    // K5 with its 10 links, then K3,3 with its 9.
    for (const char* text : {"1 2\n1 3\n1 4\n1 5\n2 3\n2 4\n2 5\n3 4\n3 5\n4 5\n",
                             "a x\na y\na z\nb x\nb y\nb z\nc x\nc y\nc z\n"}) {
        const PlanarDual dual = BuildPlanarDual(ReadNetwork(text));
        EXPECT_EQ(dual.kind, PlanarDual::Kind::NotPlanar);
        // Every obstruction is a subdivided K5 or K3,3, so it has no fewer links than the 9 of
        // K3,3.
        EXPECT_GE(dual.obstruction.size(), 9u);
    }
    // K5 with one link subdivided and a planar part hung on: the obstruction leaves that part out.
    const PlanarDual dual = BuildPlanarDual(
        ReadNetwork("1 2\n1 3\n1 4\n1 5\n2 3\n2 4\n2 9\n9 5\n3 4\n3 5\n4 5\n5 6\n6 7\n7 5\n"));
    ASSERT_EQ(dual.kind, PlanarDual::Kind::NotPlanar);
    for (const Link& link : dual.obstruction) EXPECT_LT(link.line, 12) << link.line;
}

TEST(PlanarDual, ABundleBecomesAChainOfTwoSidedFaces) {
    // Two nodes with three links: three faces, each pair of neighbours joined once.
    const PlanarDual dual = BuildPlanarDual(ReadNetwork("a b\na b\na b\n"));
    ASSERT_TRUE(dual.table.has_value());
    EXPECT_EQ(dual.table->Order(), 3);
    // Three neighbouring pairs, each entered from both sides, give 3 * 2 = 6.
    EXPECT_EQ(dual.table->NonZeros(), 6u);
}

// Each link's own p as a third field, kept by position through a header row and a directed
// export's folding.
TEST(NetworkReader, ReadsEachLinksOwnP) {
    // Both notations are read, and 1 itself is still a valid p.
    const Network plain = ReadNetwork("a b 0.01\nb c 1e-3\nc a 1\n");
    EXPECT_EQ(plain.linkP, (std::vector<double>{0.01, 0.001, 1}));
    // The title row has a third field as well; it must leave no entry in linkP, or each p would
    // move to the link after its own.
    const Network headed = ReadNetwork("source,target,p\na,b,0.2\nb,c,0.3\n");
    EXPECT_EQ(headed.links.size(), 2u);
    EXPECT_EQ(headed.linkP, (std::vector<double>{0.2, 0.3}));
    // Four lines fold to two links, and their p must fold with them: one 0.1 and one 0.4, still in
    // the order of the links.
    const Network folded = ReadNetwork("a b 0.1\nb a 0.1\nb c 0.4\nc b 0.4\n");
    EXPECT_EQ(folded.links.size(), 2u);
    EXPECT_EQ(folded.linkP, (std::vector<double>{0.1, 0.4}));
    // Without third fields the vector stays empty instead of being filled with some default p.
    EXPECT_TRUE(ReadNetwork("a b\nb c\n").linkP.empty());
}

TEST(NetworkReader, RefusesMalformedLines) {
    const struct {
        const char* text;
        int line;
        NetworkError::Fault fault;
        const char* what;
    } cases[] = {
        {"a b\n\na b c d\n", 3, NetworkError::Fault::TokenCount,
         "expected two node names, found 4"},
        {"a b\n\na b c\n", 3, NetworkError::Fault::Probability,
         "'c' is not a probability: a link's third field is its own p, a number from 0 to 1"},
        {"1 2 3\n", 1, NetworkError::Fault::Probability,
         "'3' is not a probability: a link's third field is its own p, a number from 0 to 1"},
        {"1 2 0.1\n2 3\n", 2, NetworkError::Fault::Probability,
         "no probability, where line 1 gives its link one: give every link its p, or none"},
        {"1 2\n2 3 0.5\n", 2, NetworkError::Fault::Probability,
         "a probability, where line 1 gives its link none: give every link its p, or none"},
        {"a b 0.1\nb c nan\n", 2, NetworkError::Fault::Probability,
         "'nan' is not a probability: a link's third field is its own p, a number from 0 to 1"},
    };
    for (const auto& c : cases) {
        try {
            ReadNetwork(c.text);
            // Reached only when nothing was thrown; the loop then goes on to the other cases.
            ADD_FAILURE() << c.text;
        } catch (const NetworkError& error) {
            EXPECT_EQ(error.Line(), c.line) << c.text;
            EXPECT_EQ(error.Kind(), c.fault) << c.text;
            EXPECT_STREQ(error.what(), c.what);
        }
    }
    EXPECT_THROW(ReadNetwork("a\n"), NetworkError);
    // The length of 8 is given because the text holds a zero byte: built from the pointer alone,
    // the string would end after "c" and the byte would never reach the reader.
    EXPECT_THROW(ReadNetwork(std::string("a b\nc\0d\n", 8)), NetworkError);
    // A text with no links and one whose only link is a self-loop both end as SingleNode, not as a
    // network in pieces.
    EXPECT_EQ(BuildPlanarDual(ReadNetwork("")).kind, PlanarDual::Kind::SingleNode);
    EXPECT_EQ(BuildPlanarDual(ReadNetwork("x x\n")).kind, PlanarDual::Kind::SingleNode);
}

// ---- D and C against every set of at most five links -------------------------------------

bool Connected(int n, const std::vector<std::pair<int, int>>& links, unsigned long long cut) {
    // Union-find over the links that still work: bit k of cut set means that link k has failed.
    // The mask limits the links to 64; the random networks here have at most 24.
    std::vector<int> parent(n);
    for (int v = 0; v < n; ++v) parent[v] = v;
    // Finds the root and, on the way up, points each visited node at its grandparent, which keeps
    // later walks short.
    auto find = [&](int v) {
        while (parent[v] != v) v = parent[v] = parent[parent[v]];
        return v;
    };
    // Every node starts as a piece of its own, and each link between two different roots joins two
    // pieces. A node without working links stays a piece, so it counts as disconnected.
    int pieces = n;
    for (std::size_t k = 0; k < links.size(); ++k) {
        if (cut >> k & 1) continue;
        const int a = find(links[k].first), b = find(links[k].second);
        if (a != b) parent[a] = b, --pieces;
    }
    return pieces == 1;
}

// The size of the smallest set of links whose failure disconnects, and how many such sets.
std::optional<CycleConstants> SearchCuts(int n, const std::vector<std::pair<int, int>>& links) {
    // Already in pieces: the empty set is the only cut of size 0, written as Cuts writes it.
    if (!Connected(n, links, 0)) return CycleConstants{1, 0};
    const int m = static_cast<int>(links.size());
    // Sizes go upwards and the search stops at the first that disconnects, so every set it counts
    // is a smallest cut. The limit of 5 is the tool's own, so both sides give nothing in the same
    // cases.
    for (int size = 1; size <= 5 && size <= m; ++size) {
        long long found = 0;
        // pick holds the chosen link numbers in ascending order, starting from 0, 1, 2 and so on.
        std::vector<int> pick(size);
        for (int i = 0; i < size; ++i) pick[i] = i;
        while (true) {
            unsigned long long cut = 0;
            for (int k : pick) cut |= 1ull << k;
            found += !Connected(n, links, cut);
            // Steps to the next choice: the last position that can still grow goes up by one, and
            // those after it follow on directly. Position i can reach m - size + i at most. With m
            // = 4 and size = 2 the choices run 01, 02, 03, 12, 13, 23: at 03 the second position
            // is at its limit 3, so the first becomes 1 and the second 2. When no position can
            // grow, all sets have been tried.
            int i = size - 1;
            while (i >= 0 && pick[i] == m - size + i) --i;
            if (i < 0) break;
            ++pick[i];
            for (int j = i + 1; j < size; ++j) pick[j] = pick[j - 1] + 1;
        }
        if (found) return CycleConstants{double(found), size};
    }
    return std::nullopt;
}

// A stacked triangulation of n >= 3 nodes: each new node goes into a random face.
std::vector<std::pair<int, int>> StackedTriangulation(int n, std::mt19937& rng) {
    // A triangle has two faces with the same corners, the inside and the outside. Each further
    // node adds three links and two faces, so n nodes have 3n - 6 links: 6 for n = 4.
    std::vector<std::pair<int, int>> edges{{0, 1}, {1, 2}, {0, 2}};
    std::vector<std::array<int, 3>> faces{{0, 1, 2}, {0, 1, 2}};
    for (int v = 3; v < n; ++v) {
        const auto f = std::uniform_int_distribution<std::size_t>(0, faces.size() - 1)(rng);
        // A copy, not a reference: faces[f] is overwritten below, and push_back may move the
        // vector's storage.
        const auto [a, b, c] = faces[f];
        edges.insert(edges.end(), {{a, v}, {b, v}, {c, v}});
        // The chosen face is split in three around v: one part takes its place and the other two
        // are appended. v is joined only to corners of one face, which keeps the network planar.
        faces[f] = {a, b, v};
        faces.push_back({b, c, v});
        faces.push_back({a, c, v});
    }
    return edges;
}

// A small planar network: a stacked triangulation thinned, subdivided and with links doubled.
std::vector<std::pair<int, int>> RandomPlanarNetwork(std::mt19937& rng, int& n) {
    std::uniform_int_distribution<int> percent(0, 99);
    // Starts with 3 to 8 nodes. n is also a result: every subdivided link raises it by one, so the
    // caller must use the value left at the end.
    n = 3 + percent(rng) % 6;
    const auto edges = StackedTriangulation(n, rng);
    std::vector<std::pair<int, int>> links;
    for (auto [a, b] : edges) {
        // Of 100 rolls, 0 to 24 drop the link, 25 to 39 subdivide it, 40 to 90 keep it and 91 to
        // 99 double it. From 20 links on, a roll of 25 to 39 keeps the link whole.
        const int roll = percent(rng);
        if (roll < 25) continue;  // dropped
        if (roll < 40 && links.size() < 20) {
            links.push_back({a, n});  // subdivided
            // n is raised only after both halves have used it as their middle node.
            links.push_back({n++, b});
        } else {
            links.push_back({a, b});
            if (roll > 90) links.push_back({a, b});  // doubled
        }
        // A step adds at most two links, so the total never passes 24. That fits the mask of
        // Connected and leaves SearchCuts at most 42504 sets of five to try.
        if (links.size() > 22) break;
    }
    return links;
}

TEST(NetworkCuts, EqualASearchOverSmallLinkSets) {
    // A fixed seed, so a failing round comes back on the next run; the trace below prints its
    // links.
    std::mt19937 rng(2026);
    std::set<int> seen;
    for (int round = 0; round < 150; ++round) {
        int n = 0;
        const auto links = RandomPlanarNetwork(rng, n);
        SCOPED_TRACE(Edges(links));
        // Nodes that lost all their links still exist: name them with a self-loop.
        std::string text = Edges(links);
        // The reader leaves the loops themselves out but keeps their nodes. Without them a node
        // whose links were all dropped would be missing from the text, and Cuts would judge the
        // rest alone while SearchCuts reports D = 0.
        for (int v = 0; v < n; ++v) text += std::to_string(v) + " " + std::to_string(v) + "\n";
        const auto expected = SearchCuts(n, links);
        const auto actual = Cuts(text);
        // Having no cut of five links or fewer must be agreed on as well; only then is there
        // nothing further to compare.
        ASSERT_EQ(actual.has_value(), expected.has_value());
        if (!expected) continue;
        EXPECT_EQ(actual->D, expected->D);
        EXPECT_EQ(actual->C, expected->C);
        seen.insert(expected->D);
    }
    EXPECT_TRUE(seen.count(0) && seen.count(1) && seen.count(2) && seen.count(3))
        << "the generator must reach every kind of cut";
}

// A simple planar network always has a node of degree at most five: D <= 5 (or D = 1 with
// bridges, 0 in pieces).
TEST(NetworkCuts, ASimplePlanarNetworkAlwaysHasACutOfAtMostFive) {
    std::mt19937 rng(5);
    for (int round = 0; round < 40; ++round) {
        // From 6 to 45 nodes. Only the bounds are checked, as 45 nodes have 129 links, too many
        // for the mask of SearchCuts.
        const auto cuts = Cuts(Edges(StackedTriangulation(6 + round, rng)));
        ASSERT_TRUE(cuts.has_value());
        EXPECT_LE(cuts->D, 5);
        EXPECT_GE(cuts->D, 3);  // a triangulation has no node of degree below 3
    }
}

}  // namespace

namespace {

// What spreadsheets and exports add to an edge list, read for what it is: the links read, and
// the warning that says how.
struct Slip {
    // The links are given by node names in the order and direction expected, the warnings as whole
    // texts; an empty list means that the reader must stay silent.
    const char* name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> links;
    std::vector<std::string> warnings;
};

class SlipTest : public testing::TestWithParam<Slip> {};

TEST_P(SlipTest, IsReadForWhatItIs) {
    const Network network = ReadNetwork(GetParam().text);
    std::vector<std::pair<std::string, std::string>> links;
    // Links hold indices into names, so they are turned back into names before comparing.
    for (const Link& link : network.links)
        links.push_back({std::string(network.names[link.u]), std::string(network.names[link.v])});
    EXPECT_EQ(links, GetParam().links);
    EXPECT_EQ(network.warnings, GetParam().warnings);
}

// The byte order mark is a literal of its own because "\xBF" would otherwise take the following
// "a" as another hex digit. "from to" stays a link since "to" is a node of the next line. A single
// p of 0.9 beside 0.1 brings no warning; three above one half do. Folding needs every link in both
// directions: one reversed pair among four links stays as two parallel links. The folded pair "c
// a", "a c" is expected as a to c.
INSTANTIATE_TEST_SUITE_P(
    Slips, SlipTest,
    testing::Values(
        Slip{"a_byte_order_mark",
             "\xEF\xBB\xBF"
             "a,b\nb,c\nc,a\n",
             {{"a", "b"}, {"b", "c"}, {"c", "a"}},
             {}},
        Slip{"a_header_row",
             "source,target\na,b\nb,c\n",
             {{"a", "b"}, {"b", "c"}},
             {"line 1 (source, target) is a header row, left out: both are column titles and "
              "neither names a node of another link"}},
        Slip{"titles_that_are_nodes", "from to\nto x\n", {{"from", "to"}, {"to", "x"}}, {}},
        Slip{"a_russian_header_row",
             "Откуда;Куда\nМосква;Казань\nКазань;Самара\n",
             {{"Москва", "Казань"}, {"Казань", "Самара"}},
             {"line 1 (Откуда, Куда) is a header row, left out: both are column titles and "
              "neither names a node of another link"}},
        Slip{"a_russian_export_with_decimal_commas",
             "\"Узел А\";\"Узел Б\";\"Вероятность отказа\"\n\"Москва\";\"Казань\";0,05\n"
             "\"Казань\";\"Самара\";0,1\n",
             {{"Москва", "Казань"}, {"Казань", "Самара"}},
             {"line 1 (Узел А, Узел Б) is a header row, left out: both are column titles and "
              "neither names a node of another link"}},
        Slip{"availabilities_for_p",
             "a b 0.99\nb c 0.995\nc a 0.98\n",
             {{"a", "b"}, {"b", "c"}, {"c", "a"}},
             {"every link's p is above one half (the least 0.98): these look like "
              "availabilities, the chance that a link works; a link's p here is the chance that "
              "it fails, 1 - availability"}},
        Slip{"one_p_above_one_half_is_a_p", "a b 0.9\nb c 0.1\n", {{"a", "b"}, {"b", "c"}}, {}},
        Slip{"a_word_where_a_p_stands",
             "Anfang Ende Ausfall\n105 61 0,0613\n61 7 0,1\n",
             {{"105", "61"}, {"61", "7"}},
             {"line 1 (Anfang, Ende) is a header row, left out: its third field is a title where "
              "the others give a p, and neither name names a node of another link"}},
        Slip{"a_directed_export",
             "a b\nb a\nb c\nc b\nc a\na c\n",
             {{"a", "b"}, {"b", "c"}, {"a", "c"}},
             {"every link appears in both directions, as a directed export writes it: read as 3 "
              "links, not 6"}},
        Slip{"one_reversed_pair_among_others",
             "1 2\n2 3\n3 1\n2 1\n",
             {{"1", "2"}, {"2", "3"}, {"3", "1"}, {"2", "1"}},
             {}},
        Slip{"names_with_blanks",
             "\"Nizhny Novgorod\",\"Kazan\"\nKazan\tSamara\nSamara; Nizhny Novgorod\n",
             {{"Nizhny Novgorod", "Kazan"}, {"Kazan", "Samara"}, {"Samara", "Nizhny Novgorod"}},
             {}}),
    [](const testing::TestParamInfo<Slip>& info) { return info.param.name; });

// A line past MaxLineBytes is refused with its number; a message quotes a long name's start only.
TEST(ReadNetwork, RefusesAnEndlessLineAndShortensLongNames) {
    try {
        // One byte over the limit, on the second line, so the line number is checked too.
        ReadNetwork("a b\n" + std::string(MaxLineBytes + 1, 'x') + "\n");
        ADD_FAILURE();
    } catch (const NetworkError& error) {
        EXPECT_EQ(error.Line(), 2);
        EXPECT_EQ(error.Kind(), NetworkError::Fault::LineTooLong);
        EXPECT_STREQ(error.what(), "longer than 65536 bytes");
    }
    // Twice 30000 bytes and a blank make 60001, still within the line limit, so the name reaches
    // the warning and is cut there to its first 100 bytes.
    const std::string name(30000, 'n');
    const Network loop = ReadNetwork(name + " " + name + "\n");
    ASSERT_EQ(loop.warnings.size(), 1u);
    EXPECT_EQ(loop.warnings[0], "line 1: a link from " + std::string(100, 'n') +
                                    "… to itself never disconnects anything; left out");
    EXPECT_EQ(ShownName("Москва"), "Москва");
}

}  // namespace

namespace {

// The header's examples: a one-letter slip beside its twin's neighbour and a case slip are found;
// towns a letter apart far from each other, a leaf linked to its twin, codes with digits, short
// codes and the reader's own suffixes are no slips.
TEST(Lookalikes, OneLetterOrCaseApart) {
    const Network network = ReadNetwork(
        "Omsk Tomsk\nKazan Samara\nSamara Tomsk\nkazan Samara\nUA MD\nMD MT\nOmks Tomsk\n"
        "Dijon Paris\nParis Tomsk\nGijon Oviedo\nOviedo Tomsk\nPA-2 Paris\nPD-2 Paris\n"
        "Orel Orle\nOrel Paris\n\"Jackson (25)\" Paris\n\"Jackson (28)\" Paris\n");
    // Gives a name's index in network.names, or -1 when the network has no such node.
    auto node = [&](std::string_view name) {
        for (std::size_t v = 0; v < network.names.size(); ++v)
            if (network.names[v] == name) return static_cast<int>(v);
        return -1;
    };
    // Each of these has exactly one link. The first two are slips and must be matched; the others
    // must not be. Dijon and Gijon, for one, are four links apart, by way of Paris, Tomsk and
    // Oviedo.
    const char* const leaves[] = {"Omks",  "kazan", "UA",   "MT",           "Dijon",
                                  "Gijon", "PA-2",  "Orle", "Jackson (25)", "Jackson (28)"};
    std::vector<int> nodes;
    for (const char* leaf : leaves) nodes.push_back(node(leaf));
    // The answers stand in the order of the nodes asked for, so like[k] belongs to leaves[k].
    const auto like = Lookalikes(network, nodes);
    ASSERT_EQ(like.size(), nodes.size());
    ASSERT_TRUE(like[0]);
    EXPECT_EQ(network.names[static_cast<std::size_t>(*like[0])], "Omsk");
    ASSERT_TRUE(like[1]);
    EXPECT_EQ(network.names[static_cast<std::size_t>(*like[1])], "Kazan");
    for (std::size_t k = 2; k < nodes.size(); ++k) EXPECT_FALSE(like[k]) << leaves[k];
}

}  // namespace
