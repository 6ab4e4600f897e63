// Shared-risk groups as their files give them: "group,p,u,v" lines, as the header's examples say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphFile.h"
#include "NodeNames.h"

namespace {

TEST(RiskGroupsOf, ExamplesOfItsHeader) {
    // a-b twice (parallel links), then b-c: every link between two nodes joins the group.
    const Network path = ReadNetwork("a b\nb c\na b\n");
    // Entry g of names, p and links describes the same group; links holds positions in the
    // network's link list, here 0 for the first a-b, 1 for b-c and 2 for the second a-b.
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> names;
        std::vector<long double> p;
        std::vector<std::vector<int>> links;
    };
    // With semicolons between fields the comma in "0,5" is a decimal point. Ends may come in
    // either order, so "c;b" finds link 1, and a link listed twice enters its group once.
    const Case cases[] = {
        {"two lines of one group",
         "duct1,0.01,a,b\nduct1,0.01,b,c\n",
         {"duct1"},
         {0.01L},
         {{0, 1, 2}}},
        {"a header", "group,p,u,v\nd,0.01,a,b\n", {"d"}, {0.01L}, {{0, 2}}},
        {"semicolons and a decimal comma",
         "d;0,5;c;b\ne;0;b;a\n",
         {"d", "e"},
         {0.5L, 0},
         {{1}, {0, 2}}},
        {"a link twice in one group", "d,0.1,a,b\nd,0.1,b,a\n", {"d"}, {0.1L}, {{0, 2}}},
    };
    for (const Case& c : cases) {
        const RiskGroups groups = RiskGroupsOf(path, c.text);
        EXPECT_EQ(groups.names, c.names) << c.name;
        EXPECT_EQ(groups.links, c.links) << c.name;
        // Stops the test on a size mismatch, since the loop below indexes groups.p by the expected
        // size.
        ASSERT_EQ(groups.p.size(), c.p.size()) << c.name;
        for (std::size_t g = 0; g < c.p.size(); ++g)
            EXPECT_NEAR(groups.p[g], c.p[g], 1e-15L) << c.name;
    }
}

TEST(RiskGroupsOf, FaultsByLine) {
    const Network path = ReadNetwork("a b\nb c\n");
    const struct {
        const char* text;
        int line;
        const char* what;
    } cases[] = {
        {"d,0.01,a,c\n", 1, "no link between 'a' and 'c'"},
        {"d,0.01,a,b\nd,0.02,b,c\n", 2,
         "group 'd' fails with 0.01 on line 1, here with 0.02: give a group one p"},
        {"d,2,a,b\n", 1, "'2' is not a probability (a number from 0 to 1)"},
        {"d,0.1,a,b\nx,y,z,w\n", 2, "'y' is not a probability (a number from 0 to 1)"},
        {"d,0.1,a,q\n", 1, "no node named 'q'"},
        {"d,0.1,a\n", 1, "expected \"group,p,u,v\", found 3 fields"},
    };
    for (const auto& c : cases) {
        try {
            RiskGroupsOf(path, c.text);
            ADD_FAILURE() << c.text;
        } catch (const NameError& error) {
            EXPECT_EQ(error.line, c.line) << c.text;
            EXPECT_EQ(error.what, c.what) << c.text;
        }
    }
}

TEST(RiskGroupsOfAttribute, ExamplesOfItsHeader) {
    Network path = ReadNetwork("a b\nb c\n");
    // One text per link, in link order: "d1; d2" puts link 1 in both groups, so d1 holds links 0
    // and 1 and d2 only link 1.
    path.linkTexts["srlg"] = {"d1", "d1; d2"};
    const RiskGroups groups = RiskGroupsOfAttribute(path, "srlg", 0.01L);
    EXPECT_EQ(groups.names, (std::vector<std::string>{"d1", "d2"}));
    EXPECT_EQ(groups.links, (std::vector<std::vector<int>>{{0, 1}, {1}}));
    EXPECT_EQ(groups.p, (std::vector<long double>{0.01L, 0.01L}));
    // Present but naming nothing, even around a separator, which gives a different fault from an
    // absent attribute.
    path.linkTexts["blank"] = {"", " | "};
    for (const auto& [name, what] :
         {std::pair{"duct",
                    "the edges have no attribute 'duct' naming their groups (they have "
                    "blank, srlg)"},
          {"blank", "no link names a group in its attribute 'blank'"}}) {
        try {
            RiskGroupsOfAttribute(path, name, 0.01L);
            ADD_FAILURE() << name;
        } catch (const NameError& error) {
            EXPECT_EQ(error.what, what);
        }
    }
}

// A graph file's nodes are named by their labels, and by their ids where the labels are not:
// a label wins over another node's id.
TEST(NodeNames, AGraphFilesIdsNameItsNodesToo) {
    // The text "1" is both the id of node 0 and the label of node 2, so the lookups below show
    // which wins.
    const Network network = ReadGraphFile(
        "graph [\n node [ id 1 label \"A\" ] node [ id 2 label \"B\" ] node [ id 3 label \"1\" ]\n"
        " edge [ source 1 target 2 ] edge [ source 2 target 3 ] ]\n",
        NetworkFormat::GML);
    // "A" is node 0 and "2", being no label, is the id of node 1: link 0. "1" is taken as node 2's
    // label, giving link 1; read as an id it would give link 0 again.
    const RiskGroups groups = RiskGroupsOf(network, "d,0.1,A,2\ne,0.1,1,2\n");
    EXPECT_EQ(groups.links, (std::vector<std::vector<int>>{{0}, {1}}));
    EXPECT_EQ(NodeOf(network, "3"), 2);
    // One flag per node, in node order rather than the order of the list.
    EXPECT_EQ(TerminalsOf(network, "2,1"), (std::vector<char>{0, 1, 1}));
    try {
        NodeOf(network, "4");
        ADD_FAILURE() << "found";
    } catch (const NameError& error) {
        EXPECT_EQ(error.what, "no node named '4'");
    }
    // Where the ids are the names, none are kept beside them.
    EXPECT_EQ(ReadGraphFile("graph [ node [ id 1 ] node [ id 2 ] edge [ source 1 target 2 ] ]",
                            NetworkFormat::GML)
                  .ids.size(),
              0u);
}

}  // namespace
