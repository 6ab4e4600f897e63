// Networks as their files come: recognised by content, GraphML and GML read by igraph, and text
// refused as it is read once it is plainly none.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "GraphFile.h"
#include "NetworkFormat.h"
#include "NetworkText.h"

namespace {

std::string Zoo(const std::string& file) {
    std::ifstream in(EXAMPLES_DIR "/zoo/" + file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(NetworkFormat, RecognisedByContent) {
    const struct {
        std::string text;
        NetworkFormat format;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<graphml xmlns=\"x\"><graph/></graphml>",
         NetworkFormat::GraphML},
        {"\xEF\xBB\xBF<graphml><graph/></graphml>", NetworkFormat::GraphML},
        {"Creator \"yEd\"\ngraph [\n  node [ id 1 ]\n]\n", NetworkFormat::GML},
        {"graph\n[\n]\n", NetworkFormat::GML},
        {"a b\nb c\n", NetworkFormat::EdgeList},
        {"source,target\na,b\n", NetworkFormat::EdgeList},
        {"<html></html>", NetworkFormat::EdgeList},
        {"graph x\n", NetworkFormat::EdgeList},
        {"", NetworkFormat::EdgeList},
    };
    for (const auto& c : cases) EXPECT_EQ(RecogniseNetwork(c.text), c.format) << c.text;
    EXPECT_EQ(RecogniseNetwork(Zoo("Geant2012.gml")), NetworkFormat::GML);
    EXPECT_EQ(RecogniseNetwork(Zoo("Abilene.graphml")), NetworkFormat::GraphML);
}

// The header's examples: names by label, the two Londons told apart, places for all.
TEST(GraphFile, TheZoosFiles) {
    const Network abilene = ReadAnyNetwork(Zoo("Abilene.graphml"));
    EXPECT_EQ(abilene.names.size(), 11u);
    EXPECT_EQ(abilene.links.size(), 14u);
    EXPECT_EQ(abilene.names[0], "New York");
    EXPECT_TRUE(abilene.edgeNumbers);
    ASSERT_TRUE(abilene.places.Any());
    EXPECT_NEAR(abilene.places.y[0], 40.7143, 1e-4);  // New York's latitude
    EXPECT_NEAR(abilene.places.x[0], -74.006, 1e-3);
    EXPECT_TRUE(abilene.warnings.empty());

    const Network bt = ReadAnyNetwork(Zoo("BtEurope.graphml"));
    std::vector<std::string> londons;
    for (std::size_t v = 0; v < bt.names.size(); ++v)
        if (bt.names[v].starts_with("London")) londons.emplace_back(bt.names[v]);
    EXPECT_EQ(londons, (std::vector<std::string>{"London (16)", "London (17)"}));

    const Network gml = ReadAnyNetwork(Zoo("Geant2012.gml"));
    const Network graphml = ReadAnyNetwork(Zoo("Geant2012.graphml"));
    EXPECT_EQ(gml.names.size(), 40u);
    EXPECT_EQ(gml.links.size(), 61u);
    EXPECT_EQ(graphml.links.size(), 61u);
}

// Attribute types other writers use ("integer", as some of the Zoo's files have it) are read as
// their GraphML kin; a type no one knows is read as text, with a warning.
TEST(GraphFile, TypesAsOtherWritersSpellThem) {
    std::string text = Zoo("Abilene.graphml");
    for (std::size_t at; (at = text.find("attr.type=\"double\"")) != std::string::npos;)
        text.replace(at, 18, "attr.type=\"integer\"");
    const Network integer = ReadGraphFile(text, NetworkFormat::GraphML);
    EXPECT_EQ(integer.links.size(), 14u);
    ASSERT_TRUE(integer.places.Any());
    EXPECT_NEAR(integer.places.y[0], 40.7143, 1e-4);
    EXPECT_TRUE(integer.warnings.empty());
    const std::string at = "attr.type=\"string\" for=\"node\" id=\"d33\"";
    text.replace(text.find(at), 18, "attr.type=\"weird\"");
    const Network weird = ReadGraphFile(text, NetworkFormat::GraphML);
    EXPECT_EQ(weird.names[0], "New York");
    EXPECT_EQ(weird.warnings,
              std::vector<std::string>{"attribute type 'weird' is no GraphML type: read as text"});
}

// Self-loops and direction dropped, each with a warning; a directed graph's links written both
// ways become one each; a file igraph cannot read is refused with its reason.
TEST(GraphFile, LoopsDirectionAndFaults) {
    const Network network = ReadGraphFile(
        "graph [ directed 1\n node [ id 1 label \"A\" ] node [ id 2 label \"B\" ]\n"
        " node [ id 3 ]\n edge [ source 1 target 2 ] edge [ source 2 target 1 ]\n"
        " edge [ source 2 target 2 ] edge [ source 2 target 3 ] edge [ source 3 target 2 ] ]\n",
        NetworkFormat::GML);
    EXPECT_EQ(network.names[2], "3");  // no label: its id
    ASSERT_EQ(network.links.size(), 2u);
    EXPECT_EQ(network.warnings,
              (std::vector<std::string>{
                  "edge 3: a link from B to itself never disconnects anything; left out",
                  "the GML file's graph is directed: its links are read without their direction",
                  "every link appears in both directions, as a directed export writes it: read "
                  "as 2 links, not 4"}));
    try {
        ReadGraphFile("<graphml><graph><node id=\"a\"/>", NetworkFormat::GraphML);
        ADD_FAILURE();
    } catch (const NetworkError& error) {
        EXPECT_EQ(error.Kind(), NetworkError::Fault::Graph);
        EXPECT_TRUE(std::string(error.what()).starts_with("not a GraphML file: ")) << error.what();
    }
}

// Each link's own p from the edges' attribute named by the caller, numeric or text; a missing
// attribute names those there are, a value that is no probability names its edge.
TEST(GraphFile, EachLinksOwnPFromAnEdgeAttribute) {
    const std::string gml =
        "graph [ node [ id 1 ] node [ id 2 ] node [ id 3 ]\n"
        " edge [ source 1 target 2 p 0.01 km 120 ] edge [ source 2 target 3 p 0.2 km 5 ]\n"
        " edge [ source 3 target 1 p 1 km 2000 ] ]\n";
    EXPECT_EQ(ReadGraphFile(gml, NetworkFormat::GML, "p").linkP,
              (std::vector<double>{0.01, 0.2, 1}));
    EXPECT_TRUE(ReadGraphFile(gml, NetworkFormat::GML).linkP.empty());
    const std::string text =
        "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"><key id=\"q\" for=\"edge\" "
        "attr.name=\"fail\" attr.type=\"string\"/><graph edgedefault=\"undirected\">"
        "<node id=\"a\"/><node id=\"b\"/><edge source=\"a\" target=\"b\"><data "
        "key=\"q\">0,05</data></edge></graph></graphml>";
    EXPECT_EQ(ReadGraphFile(text, NetworkFormat::GraphML, "fail").linkP,
              (std::vector<double>{0.05}));
    const struct {
        const char* attribute;
        int line;
        const char* what;
    } faults[] = {
        {"q", 0, "the GML file's edges have no attribute 'q' for their p (they have km, p)"},
        {"km", 1, "edge 1: its km '120' is not a probability (a number from 0 to 1)"},
    };
    for (const auto& fault : faults) {
        try {
            ReadGraphFile(gml, NetworkFormat::GML, fault.attribute);
            ADD_FAILURE() << fault.attribute;
        } catch (const NetworkError& error) {
            EXPECT_EQ(error.Kind(), NetworkError::Fault::Probability);
            EXPECT_EQ(error.Line(), fault.line);
            EXPECT_STREQ(error.what(), fault.what);
        }
    }
}

// The check refuses a zero byte at once, and an edge list's endless line; a GraphML file's long
// lines are its own business.
TEST(NetworkTextCheck, RefusesWhatIsPlainlyNoText) {
    NetworkTextCheck zero;
    std::string bytes = "a b\nc d\n";
    EXPECT_TRUE(zero.Check()(bytes, 0));
    bytes += std::string("e\0f", 3);
    EXPECT_FALSE(zero.Check()(bytes, 8));
    ASSERT_TRUE(zero.Refusal());
    EXPECT_EQ(zero.Refusal()->Line(), 3);
    EXPECT_STREQ(zero.Refusal()->what(), "not text (a zero byte)");

    NetworkTextCheck lines;
    const std::string endless = "a b\n" + std::string(MaxLineBytes + 1, 'x');
    EXPECT_FALSE(lines.Check()(endless, 0));
    EXPECT_EQ(lines.Refusal()->Line(), 2);
    EXPECT_EQ(lines.Refusal()->Kind(), NetworkError::Fault::LineTooLong);

    NetworkTextCheck xml;
    EXPECT_TRUE(xml.Check()("<graphml>" + std::string(MaxLineBytes + 1, ' '), 0));
}

}  // namespace
