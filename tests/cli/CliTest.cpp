// The command-line tool as users run it: arguments in, lines and exit status out.
#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>

#include "Cli.h"
#include "LinkFigures.h"

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome Cli(std::vector<std::string> arguments, const std::string& stdinText = "") {
    std::istringstream in(stdinText);
    std::ostringstream out, err;
    const int status = RunCli(arguments, in, out, err);
    return {status, out.str(), err.str()};
}

const std::string House = EXAMPLES_DIR "/house.edges";

TEST(Cli, TheHouseNetwork) {
    // The triangle's apex has two links: cut both and it is alone. So is the bottom corner pair.
    const Outcome run = Cli({"--network", House, "-p", "0.05"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, House + "\tD=2\tC=4\tP(0.05)=0.01\tP2(0.05)=0.0105\terrP(0.05)=-4.8%\n");
    EXPECT_EQ(run.err, "");
    // The window's decimal comma reads alike.
    EXPECT_EQ(Cli({"--network", House, "-p", "0,05"}).out, run.out);
}

TEST(Cli, JsonOneObjectPerInputInTheirOrder) {
    const Outcome run =
        Cli({"--json", "-p", "0.1", "-p", "0.01", "--dual", "-", "--network", House},
            "0 1 1\n1 0 1\n1 1 0\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    const auto triangle = nlohmann::json::parse(first), house = nlohmann::json::parse(second);
    EXPECT_EQ(triangle["input"], "-");
    EXPECT_EQ(triangle["D"], 3);
    EXPECT_EQ(triangle["C"], 1);
    ASSERT_EQ(triangle["estimates"].size(), 2u);
    EXPECT_DOUBLE_EQ(triangle["estimates"][1]["p"].get<double>(), 0.01);
    EXPECT_DOUBLE_EQ(triangle["estimates"][1]["P"].get<double>(), 1e-6);
    EXPECT_EQ(house["D"], 2);
    EXPECT_EQ(house["C"], 4);
}

TEST(Cli, StatusesAndMessages) {
    struct Case {
        std::vector<std::string> arguments;
        std::string stdinText;
        int status;
        std::string err;
    };
    const std::vector<Case> cases{
        {{}, "", 2, "planar-reliability-cli: give at least one --network FILE or --dual FILE\n"},
        {{"-p", "0", "--network", House},
         "",
         2,
         "planar-reliability-cli: -p: 0 is not between 0 and 1\n"},
        {{"-p", "x", "--network", House},
         "",
         2,
         "planar-reliability-cli: -p: 'x' is not a valid floating point value\n"},
        {{"-p", "0,1,2", "--network", House},
         "",
         2,
         "planar-reliability-cli: -p: '0,1,2' is not a valid floating point value\n"},
        {{"--network", "-"},
         "a b\nb c d e\n",
         1,
         "planar-reliability-cli: -:2: expected two node names, found 4\n"},
        {{"--network", "-"},
         "a b 0.1\nb c 1.5\n",
         1,
         "planar-reliability-cli: -:2: '1.5' is not a probability: a link's third field is its "
         "own p, a number from 0 to 1\n"},
        {{"--network", "-", "--link-p", "p"},
         "<?xml version=\"1.0\"?><graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">"
         "<graph edgedefault=\"undirected\"><node id=\"a\"/><node id=\"b\"/>"
         "<edge source=\"a\" target=\"b\"/></graph></graphml>\n",
         1,
         "planar-reliability-cli: -: the GraphML file's edges have no attribute 'p' for their p "
         "(they have none)\n"},
        {{"--network", "-"}, "", 1, "planar-reliability-cli: -: no links\n"},
        {{"--dual", "-"},
         "0 1\n1 x\n",
         1,
         "planar-reliability-cli: -:2: 'x' is not a valid integer value\n"},
        {{"--dual", "-"},
         "0 1 1\n1 0\n1 1 0\n",
         1,
         "planar-reliability-cli: -:2: 2 cells where the 3 rows ask for 3\n"},
        {{"--dual", "-"},
         "1 0\n0 0\n",
         1,
         "planar-reliability-cli: -: the diagonal sums to 1, not 0\n"},
        // Tables that cannot be a dual are refused, naming the first such cell.
        {{"--dual", "-"},
         "0 1 1\n0 0 1\n0 0 0\n",
         1,
         "planar-reliability-cli: -:1: row 1, column 2 holds 1 but row 2, column 1 holds 0; a "
         "dual is symmetric\n"},
        {{"--dual", "-"},
         "0 -1\n-1 0\n",
         1,
         "planar-reliability-cli: -:1: row 1, column 2 holds -1; a number of links cannot be "
         "negative\n"},
        {{"--dual", "-"},
         "2 0\n0 -2\n",
         1,
         "planar-reliability-cli: -:1: row 1, column 1 holds 2; a face is no neighbour of "
         "itself\n"},
        {{"--network", "/nonexistent/x.edges"},
         "",
         1,
         "planar-reliability-cli: /nonexistent/x.edges: cannot be opened\n"},
    };
    for (const Case& c : cases) {
        const Outcome run = Cli(c.arguments, c.stdinText);
        EXPECT_EQ(run.status, c.status) << c.stdinText;
        // Usage faults add one line pointing at --help.
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
    }
}

// A network with crossings has no dual: it is answered from its own links, and the links that
// show the crossings are named.
TEST(Cli, NotPlanarIsAnsweredFromItsOwnLinks) {
    const Outcome run =
        Cli({"--network", "-", "--exact"}, "a x\na y\na z\nb x\nb y\nb z\nc x\nc y\nc z\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "-\tD=3\tC=6\tP(0.1)=0.006\tP2(0.1)=0.0069\terrP(0.1)=-13.0%\t"
              "U(0.1)=0.006736771\twidth=4\n");
    EXPECT_EQ(
        run.err.substr(0, run.err.find('\n')),
        "-: not planar (these links form a subdivided K5 or K3,3: a-x (line 1), a-y (line 2), "
        "a-z (line 3), b-x (line 4), b-y (line 5), b-z (line 6), c-x (line 7), c-y (line 8), "
        "c-z (line 9)): it has no dual, and its own links are swept instead");
    const Outcome dualOut = Cli({"--network", "-", "--dual-out", "/tmp/never.csv"},
                                "a x\na y\na z\nb x\nb y\nb z\nc x\nc y\nc z\n");
    EXPECT_NE(dualOut.err.find("-: no dual to write (the network is not planar)"),
              std::string::npos)
        << dualOut.err;
}

// Each link with its own p: P over the cuts' products, U exact, the polynomial refused.
TEST(Cli, EachLinksOwnP) {
    const std::string triangle = "a b 0.1\nb c 0.2\nc a 0.3\n";
    Outcome run = Cli({"--network", "-", "--exact"}, triangle);
    EXPECT_EQ(run.out,
              "-\tD=2\tC=3\tP(own)=0.11\tP2(own)=0.098\terrP(own)=+12.2%\t"
              "U(own)=0.098\twidth=0\n");
    EXPECT_NE(run.err.find("-: each link fails with its own p (its third field)"),
              std::string::npos);
    run = Cli({"--network", "-", "--exact", "--json"}, triangle);
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["estimates"][0]["p"], "own");
    EXPECT_EQ(json["link_p"], "its third field");
    run = Cli({"--network", "-", "--exact", "--polynomial"}, triangle);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(
                  "planar-reliability-cli: -: the polynomial counts sets of links that fail alike: "
                  "it needs one p for every link, and these links each have their own\n"),
              std::string::npos);
    run = Cli({"--network", "-", "--exact", "-p", "0.1"}, triangle);
    EXPECT_EQ(run.out,
              "-\tD=2\tC=3\tP(0.1)=0.03\tP2(0.1)=0.028\terrP(0.1)=+7.1%\t"
              "U(0.1)=0.028\twidth=2\n");
    EXPECT_NE(run.err.find("the links' own p are set aside: -p gives every link one p"),
              std::string::npos);
}

// Availabilities for p: the same triangle as above, its links available 0.9, 0.8 and 0.7 of the
// time, gives the same U, with downtime a year (U x 525,960 minutes) and nines (-log10 U) beside
// it; no warning that the figures look like availabilities; a GraphML attribute alike; and the
// uses that cannot be, refused with their reason.
TEST(Cli, AvailabilitiesGiveDowntimeAndNines) {
    const std::string triangle = "a b 0.9\nb c 0.8\nc a 0.7\n";
    Outcome run = Cli({"--network", "-", "--exact", "--availability"}, triangle);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "-\tD=2\tC=3\tP(own)=0.11\tP2(own)=0.098\terrP(own)=+12.2%\t"
              "U(own)=0.098\tdowntime(own)=51544.08min/yr\tnines(own)=1.01\twidth=0\n");
    EXPECT_EQ(run.err.find("look like availabilities"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("each link fails with its own p (1 - the availability in its third "
                           "field)"),
              std::string::npos)
        << run.err;
    run = Cli({"--network", "-", "--exact", "--availability", "--json"}, triangle);
    auto json = nlohmann::json::parse(run.out);
    EXPECT_DOUBLE_EQ(json["estimates"][0]["U"].get<double>(), 0.098);
    EXPECT_NEAR(json["estimates"][0]["downtime_minutes_per_year"].get<double>(), 51544.08, 1e-6);
    EXPECT_NEAR(json["estimates"][0]["nines"].get<double>(), 1.0087739243075051, 1e-12);
    // Without --exact there is no U, and so no downtime.
    json = nlohmann::json::parse(Cli({"--network", "-", "--availability", "--json"}, triangle).out);
    EXPECT_FALSE(json["estimates"][0].contains("downtime_minutes_per_year"));
    // Each site's chance of being cut off and each pair's of being parted come as downtime too;
    // b is cut off from a where a-b fails and one of the other two does: 0.1 x (1 - 0.8 x 0.7).
    const std::string matrix = ::testing::TempDir() + "availability-pairs.csv";
    run =
        Cli({"--network", "-", "--availability", "--source", "a", "--all-pairs", matrix, "--json"},
            triangle);
    json = nlohmann::json::parse(run.out);
    for (const auto& node : json["source"]["cut_off"])
        EXPECT_NEAR(node["downtime_minutes_per_year"].get<double>(),
                    node["p"].get<double>() * 525960, 1e-9)
            << node;
    EXPECT_NEAR(json["source"]["cut_off"][1]["downtime_minutes_per_year"].get<double>(),
                0.1 * (1 - 0.8 * 0.7) * 525960, 1e-7)
        << json["source"]["cut_off"];
    for (const auto& pair : json["all_pairs"]["worst"])
        EXPECT_NEAR(pair["downtime_minutes_per_year"].get<double>(),
                    pair["U"].get<double>() * 525960, 1e-9);
    run = Cli({"--network", "-", "--availability", "--source", "a"}, triangle);
    EXPECT_NE(run.out.find("\tsource a cut_off b 0.044 23142.24min/yr"), std::string::npos)
        << run.out;
    json = nlohmann::json::parse(
        Cli({"--network", "-", "--source", "a", "--json"}, "a b 0.1\nb c 0.2\nc a 0.3\n").out);
    EXPECT_FALSE(json["source"]["cut_off"][0].contains("downtime_minutes_per_year"));
    const std::string graphml =
        "<?xml version=\"1.0\"?><graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">"
        "<key id=\"a\" for=\"edge\" attr.name=\"avail\" attr.type=\"double\"/>"
        "<graph edgedefault=\"undirected\"><node id=\"a\"/><node id=\"b\"/><node id=\"c\"/>"
        "<edge source=\"a\" target=\"b\"><data key=\"a\">0.9</data></edge>"
        "<edge source=\"b\" target=\"c\"><data key=\"a\">0.8</data></edge>"
        "<edge source=\"c\" target=\"a\"><data key=\"a\">0.7</data></edge></graph></graphml>";
    json = nlohmann::json::parse(
        Cli({"--network", "-", "--exact", "--availability", "--link-p", "avail", "--json"}, graphml)
            .out);
    EXPECT_DOUBLE_EQ(json["estimates"][0]["U"].get<double>(), 0.098);
    EXPECT_EQ(json["link_p"], "1 - the availability in the edges' attribute avail");

    struct Refused {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    for (const Refused& refused : std::vector<Refused>{
             {{"--network", "-", "--availability", "-p", "0.1"},
              2,
              "--availability reads the links' own figures: it does not go with -p"},
             {{"--dual", "-", "--availability"}, 2, "--availability takes --network inputs"},
             {{"--network", EXAMPLES_DIR "/house.edges", "--availability"},
              1,
              "--availability: its links have no figures of their own: give each link's "
              "availability as a third field (\"u v 0.9995\") or name its edge attribute with "
              "--link-p"}}) {
        run = Cli(refused.arguments, triangle);
        EXPECT_EQ(run.status, refused.status) << run.err;
        EXPECT_NE(run.err.find(refused.message), std::string::npos) << run.err;
    }
}

// Weights from the graph file's numeric node attribute, a node without it weighing 0: the same
// expectations as the same weights in a file; an attribute the nodes lack, or a weight that is
// none, refused with what they have.
TEST(Cli, WeightsFromANodeAttribute) {
    auto graph = [](const std::string& cWeight) {
        return "<?xml version=\"1.0\"?><graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">"
               "<key id=\"w\" for=\"node\" attr.name=\"customers\" attr.type=\"double\"/>"
               "<graph edgedefault=\"undirected\"><node id=\"a\"/>"
               "<node id=\"b\"><data key=\"w\">100</data></node>"
               "<node id=\"c\"><data key=\"w\">" +
               cWeight +
               "</data></node><node id=\"d\"/>"
               "<edge source=\"a\" target=\"b\"/><edge source=\"b\" target=\"c\"/>"
               "<edge source=\"c\" target=\"a\"/><edge source=\"c\" target=\"d\"/>"
               "</graph></graphml>";
    };
    const std::string weights = ::testing::TempDir() + "attribute-weights.txt";
    std::ofstream(weights) << "b 100\nc 2,5\n";
    const std::string network = ::testing::TempDir() + "attribute-weights.graphml";
    std::ofstream(network) << graph("2.5");
    for (const char* question : {"--source", "--pairs"}) {
        std::vector<std::string> arguments = {"--network", network, "--json", question};
        if (std::string(question) == "--source") arguments.push_back("a");
        std::vector<std::string> byFile = arguments, byAttribute = arguments;
        byFile.insert(byFile.end(), {"--weights", weights});
        byAttribute.insert(byAttribute.end(), {"--weights-attr", "customers"});
        const auto fromFile = nlohmann::json::parse(Cli(byFile).out);
        const Outcome run = Cli(byAttribute);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto fromAttribute = nlohmann::json::parse(run.out);
        const char* key = question + 2;
        EXPECT_DOUBLE_EQ(fromAttribute[key]["expected_connected"].get<double>(),
                         fromFile[key]["expected_connected"].get<double>())
            << question;
    }
    Outcome run = Cli({"--network", network, "--source", "a", "--weights-attr", "users"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("--weights-attr: the nodes have no numeric attribute 'users' for "
                           "their weight (they have customers)"),
              std::string::npos)
        << run.err;
    std::ofstream(network) << graph("-3");
    run = Cli({"--network", network, "--source", "a", "--weights-attr", "customers"});
    EXPECT_NE(run.err.find("--weights-attr: node 'c': its customers '-3' is not a weight (a "
                           "number from 0 up)"),
              std::string::npos)
        << run.err;
    run = Cli({"--network", network, "--source", "a", "--weights-attr", "customers", "--weights",
               weights});
    EXPECT_NE(run.err.find("give the weights once: --weights or --weights-attr"), std::string::npos)
        << run.err;
}

// MTBF and MTTR, and lengths with a rate per km: the same triangle as its p give it, as an edge
// list's columns and as a GraphML file's attributes (lengths there from the nodes' places), U as
// the p give it, downtime and nines where the p are shares of the time down; and the uses that
// cannot be, refused with their reason.
TEST(Cli, HoursAndLengthsBecomeTheLinksP) {
    auto U = [](const Outcome& run) {
        EXPECT_EQ(run.status, 0) << run.err;
        return nlohmann::json::parse(run.out)["estimates"][0];
    };
    const auto byP =
        U(Cli({"--network", "-", "--exact", "--json"}, "a b 0.001\nb c 0.002\nc a 0.004\n"));
    const auto hours = U(Cli({"--network", "-", "--exact", "--json", "--mtbf-mttr"},
                             "a b 9990 10\nb c 4990 10\nc a 2490 10\n"));
    EXPECT_NEAR(hours["U"].get<double>() / byP["U"].get<double>(), 1, 1e-12);
    EXPECT_NEAR(hours["downtime_minutes_per_year"].get<double>(), hours["U"].get<double>() * 525960,
                1e-9);
    const std::string placed =
        "<?xml version=\"1.0\"?><graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">"
        "<key id=\"x\" for=\"node\" attr.name=\"Longitude\" attr.type=\"double\"/>"
        "<key id=\"y\" for=\"node\" attr.name=\"Latitude\" attr.type=\"double\"/>"
        "<key id=\"f\" for=\"edge\" attr.name=\"mtbf\" attr.type=\"double\"/>"
        "<key id=\"r\" for=\"edge\" attr.name=\"mttr\" attr.type=\"string\"/>"
        "<graph edgedefault=\"undirected\">"
        "<node id=\"a\"><data key=\"x\">0</data><data key=\"y\">0</data></node>"
        "<node id=\"b\"><data key=\"x\">1</data><data key=\"y\">0</data></node>"
        "<node id=\"c\"><data key=\"x\">0</data><data key=\"y\">2</data></node>"
        "<edge source=\"a\" target=\"b\"><data key=\"f\">9990</data><data "
        "key=\"r\">10</data></edge>"
        "<edge source=\"b\" target=\"c\"><data key=\"f\">4990</data><data "
        "key=\"r\">10</data></edge>"
        "<edge source=\"c\" target=\"a\"><data key=\"f\">2490</data><data "
        "key=\"r\">10</data></edge>"
        "</graph></graphml>";
    const Outcome graphHours = Cli(
        {"--network", "-", "--exact", "--json", "--mtbf-mttr", "--link-p", "mtbf,mttr"}, placed);
    EXPECT_NEAR(U(graphHours)["U"].get<double>() / byP["U"].get<double>(), 1, 1e-12);
    EXPECT_EQ(nlohmann::json::parse(graphHours.out)["link_p"],
              "MTTR / (MTBF + MTTR), the hours in the edges' attributes mtbf,mttr");

    // The great-circle lengths of the triangle's sides, each made a p, against the edge list
    // that gives the same lengths.
    const double ab = GreatCircleKm(0, 0, 1, 0), bc = GreatCircleKm(1, 0, 0, 2),
                 ca = GreatCircleKm(0, 2, 0, 0);
    std::ostringstream lengths;
    lengths.precision(17);
    lengths << "a b " << ab << "\nb c " << bc << "\nc a " << ca << "\n";
    for (const std::vector<std::string>& mend :
         {std::vector<std::string>{}, std::vector<std::string>{"--mttr", "12"}}) {
        std::vector<std::string> arguments = {"--network", "-",        "--exact",
                                              "--json",    "--per-km", "0.0001"};
        arguments.insert(arguments.end(), mend.begin(), mend.end());
        const auto fromList = U(Cli(arguments, lengths.str()));
        const Outcome fromPlaces = Cli(arguments, placed);
        EXPECT_NEAR(U(fromPlaces)["U"].get<double>() / fromList["U"].get<double>(), 1, 1e-12);
        const PerKm perKm{0.0001, mend.empty() ? 0 : 12.0};
        const double pab = PerKmP(perKm, ab), pbc = PerKmP(perKm, bc), pca = PerKmP(perKm, ca);
        EXPECT_NEAR(
            fromList["U"].get<double>() / (pab * pbc + pbc * pca + pca * pab - 2 * pab * pbc * pca),
            1, 1e-12);
        EXPECT_EQ(fromList.contains("downtime_minutes_per_year"), !mend.empty());
    }
    EXPECT_EQ(nlohmann::json::parse(
                  Cli({"--network", "-", "--json", "--per-km", "0.0001"}, placed).out)["link_p"],
              "1 - e^(-0.0001 x km), km the great-circle distance between its ends");

    struct Refused {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    for (const Refused& refused : std::vector<Refused>{
             {{"--network", "-", "--mtbf-mttr", "--per-km", "1"},
              2,
              "give the links' figures one way: --availability, --mtbf-mttr or --per-km"},
             {{"--network", "-", "--mttr", "12"}, 2, "--mttr goes with --per-km"},
             {{"--network", "-", "--per-km", "0.1", "-p", "0.1"},
              2,
              "--per-km reads the links' own figures: it does not go with -p"},
             {{"--dual", "-", "--mtbf-mttr"}, 2, "--mtbf-mttr takes --network inputs"},
             {{"--network", "-", "--per-km", "0"}, 2, "--per-km: '0' is not a number above 0"},
             {{"--network", EXAMPLES_DIR "/house.edges", "--mtbf-mttr"},
              1,
              "--mtbf-mttr: its links have no figures of their own: give each link's MTBF and "
              "MTTR in hours as a third and fourth field (\"u v 8760 12\") or name its two edge "
              "attributes with --link-p MTBF,MTTR"},
             {{"--network", EXAMPLES_DIR "/house.edges", "--per-km", "0.001"},
              1,
              "no length in km: give each link its length as a third field"},
             {{"--network", "-", "--mtbf-mttr", "--link-p", "mtbf"},
              1,
              "--link-p 'mtbf': name the edges' two attributes of MTBF and MTTR in hours with "
              "--link-p, as \"mtbf,mttr\""}}) {
        const Outcome run = Cli(refused.arguments, placed);
        EXPECT_EQ(run.status, refused.status) << run.err;
        EXPECT_NE(run.err.find(refused.message), std::string::npos) << run.err;
    }
}

// --source: each node's chance of being cut off from the source is the U of that pair as
// --terminals finds it (another sweep), the expected number joined their complements' sum; the
// JSON's keys; a name that is no node, and nodes that fail too, refused with the reason.
TEST(Cli, HowMuchStaysJoinedToASource) {
    const std::string office = EXAMPLES_DIR "/office.edges";
    Outcome run = Cli({"--network", office, "-p", "0.1", "--source", "router1", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    const auto& source = json["source"];
    EXPECT_EQ(source["name"], "router1");
    ASSERT_EQ(source["cut_off"].size(), 7u);
    double joined = 0, last = 1;
    for (const auto& node : source["cut_off"]) {
        const double p = node["p"].get<double>();
        EXPECT_LE(p, last);  // the most often cut off first
        last = p;
        joined += 1 - p;
        const auto pair =
            nlohmann::json::parse(Cli({"--network", office, "-p", "0.1", "--exact", "--json",
                                       "--terminals", "router1," + node["node"].get<std::string>()})
                                      .out);
        EXPECT_NEAR(p, pair["estimates"][0]["U"].get<double>(), 1e-15) << node["node"];
        EXPECT_NEAR(node["nines"].get<double>(), -std::log10(p), 1e-12);
    }
    EXPECT_NEAR(source["expected_connected"].get<double>(), joined, 1e-12);
    // How many are lost, by another sweep: more than none is the network's parting (U), the
    // chances of more than k sum to the expected number lost, and they fall with k.
    const auto& lostOver = source["lost_over"];
    ASSERT_EQ(lostOver.size(), 7u);
    const auto whole =
        nlohmann::json::parse(Cli({"--network", office, "-p", "0.1", "--exact", "--json"}).out);
    EXPECT_NEAR(lostOver[0]["p"].get<double>() / whole["estimates"][0]["U"].get<double>(), 1,
                1e-12);
    double lostMean = 0;
    for (std::size_t k = 0; k < lostOver.size(); ++k) {
        EXPECT_EQ(lostOver[k]["k"], k);
        if (k > 0) {
            EXPECT_LE(lostOver[k]["p"].get<double>(), lostOver[k - 1]["p"].get<double>());
        }
        lostMean += lostOver[k]["p"].get<double>();
    }
    EXPECT_NEAR(lostMean, 7 - joined, 1e-12);
    run = Cli({"--network", office, "-p", "0.1", "--source", "router1"});
    EXPECT_NE(run.out.find("\tsource=router1\tsource_connected="), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\tsource router1 cut_off switch"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\tsource router1 lost_over 0 "), std::string::npos) << run.out;

    // With weights (customers): the expected weight joined; a weight that is none refused.
    const std::string weights = ::testing::TempDir() + "office-weights.txt";
    std::ofstream(weights) << "router2 100\nswitch6 2,5\n";
    const auto weighed = nlohmann::json::parse(
        Cli({"--network", office, "--source", "router1", "--weights", weights, "--json"}).out);
    double joinedWeight = 0;
    for (const auto& node : weighed["source"]["cut_off"])
        joinedWeight += (node["node"] == "router2"   ? 100
                         : node["node"] == "switch6" ? 2.5
                                                     : 0) *
                        (1 - node["p"].get<double>());
    EXPECT_NEAR(weighed["source"]["expected_connected"].get<double>(), joinedWeight, 1e-12);
    EXPECT_EQ(weighed["source"]["weights"], weights);
    // Weights of 2,5 are no wholeWeights numbers: the weight's distribution is left out, and says
    // why.
    EXPECT_FALSE(weighed["source"].contains("lost_weight_over"));
    EXPECT_EQ(weighed["source"]["no_lost_weight_over"],
              "more than x % of the weight cut off needs the sweep and whole-number weights: the "
              "weights are not all whole numbers");
    EXPECT_FALSE(weighed.contains("unanswered"));
    // Whole numbers: more than half of 153 is lost exactly when router2 (100) is.
    std::ofstream(weights) << "router2 100\nswitch6 3\nswitch1 50\n";
    const auto wholeWeights = nlohmann::json::parse(
        Cli({"--network", office, "--source", "router1", "--weights", weights, "--json"}).out);
    const auto& byWeight = wholeWeights["source"]["lost_weight_over"];
    ASSERT_EQ(byWeight.size(), 100u);
    double router2 = 0;
    for (const auto& node : wholeWeights["source"]["cut_off"])
        if (node["node"] == "router2") router2 = node["p"].get<double>();
    EXPECT_EQ(byWeight[50]["percent"], 50);
    EXPECT_NEAR(byWeight[50]["p"].get<double>(), router2, 1e-15);
    for (std::size_t x = 1; x < 100; ++x)
        EXPECT_LE(byWeight[x]["p"].get<double>(), byWeight[x - 1]["p"].get<double>()) << x;
    std::ofstream(weights) << "router2 -1\n";
    run = Cli({"--network", office, "--pairs", "--weights", weights});
    EXPECT_NE(run.err.find(weights + ":1: '-1' is not a weight (a number from 0 up)"),
              std::string::npos)
        << run.err;
    run = Cli({"--network", office, "--weights", weights});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--weights goes with --source, --pairs or --disaster-radius"),
              std::string::npos)
        << run.err;

    // Drawn, its sites are shaded by their chance and the key says from whom.
    const std::string drawn = ::testing::TempDir() + "office-source.svg";
    run = Cli({"--network", office, "--source", "router1", "--draw", drawn});
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream svg(drawn);
    const std::string picture{std::istreambuf_iterator<char>(svg), {}};
    EXPECT_NE(picture.find(">chance of being cut off from router1: "), std::string::npos);

    run = Cli({"--network", office, "--source", "routr1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(office + ": --source: no node named 'routr1'; did you mean 'router1'?"),
              std::string::npos)
        << run.err;
    // What is found stands where the question gives no answer; the run is no success.
    const std::string matrix = ::testing::TempDir() + "office-refused.csv";
    run = Cli({"--network", office, "--all-pairs", matrix, "--max-memory", "1KB"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("\tD="), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("above the budget of 1 KiB; --all-pairs needs the sweep"),
              std::string::npos)
        << run.err;
}

// --source (and --pairs) past the sweep's budget, with --sample: every figure sampled with its
// interval, which holds the exact one (given a half-width's slack: the same seed gives the same
// draws, so this is no coin toss); the reason the sweep was refused kept; without --sample,
// refused.
TEST(Cli, ASourcePastTheSweepIsSampled) {
    const std::string office = EXAMPLES_DIR "/office.edges";
    const auto exact = nlohmann::json::parse(
        Cli({"--network", office, "-p", "0.1", "--source", "router1", "--json"}).out)["source"];
    const Outcome run = Cli({"--network", office, "-p", "0.1", "--source", "router1", "--json",
                             "--sample", "--max-memory", "1KB"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto sampled = nlohmann::json::parse(run.out)["source"];
    EXPECT_GT(sampled["sampled"]["samples"].get<int>(), 1000);
    EXPECT_NE(sampled["sampled"]["because"].get<std::string>().find("above the budget of 1 KiB"),
              std::string::npos);
    auto within = [](const nlohmann::json& figure, double p) {
        const double low = figure["low"].get<double>(), high = figure["high"].get<double>();
        return low - (high - low) / 2 <= p && p <= high + (high - low) / 2;
    };
    std::map<std::string, double> cutOff;
    for (const auto& node : exact["cut_off"]) cutOff[node["node"]] = node["p"].get<double>();
    for (const auto& node : sampled["cut_off"])
        EXPECT_TRUE(within(node, cutOff[node["node"]])) << node;
    ASSERT_EQ(sampled["lost_over"].size(), exact["lost_over"].size());
    for (std::size_t k = 0; k < exact["lost_over"].size(); ++k)
        EXPECT_TRUE(within(sampled["lost_over"][k], exact["lost_over"][k]["p"].get<double>())) << k;
    EXPECT_NEAR(sampled["expected_connected"].get<double>(),
                exact["expected_connected"].get<double>(), 0.01);
    const double exactPairs =
        nlohmann::json::parse(Cli({"--network", office, "-p", "0.1", "--pairs", "--json"})
                                  .out)["pairs"]["expected_connected"]
            .get<double>();
    const auto sampledPairs =
        nlohmann::json::parse(Cli({"--network", office, "-p", "0.1", "--pairs", "--json",
                                   "--sample", "--max-memory", "1KB"})
                                  .out)["pairs"];
    EXPECT_TRUE(within(sampledPairs, exactPairs)) << sampledPairs << " " << exactPairs;
    EXPECT_GE(sampledPairs["sampled"]["samples"].get<int>(), 1024);
    const Outcome refused =
        Cli({"--network", office, "--source", "router1", "--max-memory", "1KB"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("--source needs the sweep"), std::string::npos) << refused.err;
}

// Nodes that fail too: --source sweeps them as groups of their links, exact; past its budget,
// and for --pairs (whose sweep weighs links alone), --sample draws the nodes with the links. A
// triangle s, a, b with a spur b-c, every link at 0.1 and every node at 0.2: each figure as every
// state of the four links and four nodes gives it, or within the samples' interval of it.
TEST(Cli, ASourceWithFailingNodesIsExactElseSampled) {
    const std::string network = "s a\na b\nb s\nb c\n";
    const Outcome exact =
        Cli({"--network", "-", "--node-p", "0.2", "--source", "s", "--json"}, network);
    ASSERT_EQ(exact.status, 0) << exact.err;
    const auto swept = nlohmann::json::parse(exact.out)["source"];
    EXPECT_FALSE(swept.contains("sampled")) << swept;
    const Outcome run = Cli({"--network", "-", "--node-p", "0.2", "--source", "s", "--sample",
                             "--rel-error", "0.01", "--max-memory", "1KB", "--json"},
                            network);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto sampled = nlohmann::json::parse(run.out)["source"];
    EXPECT_NE(sampled["sampled"]["because"].get<std::string>().find("above the budget of 1 KiB"),
              std::string::npos)
        << sampled;
    // Every state: links s-a, a-b, b-s, b-c (bits 0-3) and nodes s, a, b, c (bits 4-7) failed.
    const int links[4][2] = {{0, 1}, {1, 2}, {2, 0}, {2, 3}};
    std::map<std::string, double> cutOff;
    std::vector<double> lostOver(3, 0);
    double joined = 0, pairs = 0;
    const char* names[] = {"s", "a", "b", "c"};
    for (int state = 0; state < 256; ++state) {
        double chance = 1;
        for (int bit = 0; bit < 8; ++bit)
            chance *= (state >> bit & 1) ? (bit < 4 ? 0.1 : 0.2) : (bit < 4 ? 0.9 : 0.8);
        int piece[4] = {0, 1, 2, 3};
        auto root = [&](int v) {
            while (piece[v] != v) v = piece[v];
            return v;
        };
        for (int l = 0; l < 4; ++l) {
            const int a = links[l][0], b = links[l][1];
            if ((state >> l & 1) || (state >> (4 + a) & 1) || (state >> (4 + b) & 1)) continue;
            piece[root(a)] = root(b);
        }
        int lost = 0;
        for (int v = 1; v < 4; ++v) {
            const bool off = (state >> 4 & 1) || (state >> (4 + v) & 1) || root(v) != root(0);
            if (off)
                cutOff[names[v]] += chance, ++lost;
            else
                joined += chance;
        }
        for (int k = 0; k < lost; ++k) lostOver[static_cast<std::size_t>(k)] += chance;
        for (int u = 0; u < 4; ++u)
            for (int v = u + 1; v < 4; ++v)
                pairs += (state >> (4 + u) & 1) || (state >> (4 + v) & 1) || root(u) != root(v)
                             ? 0
                             : chance;
    }
    auto within = [](const nlohmann::json& figure, double p) {
        const double low = figure["low"].get<double>(), high = figure["high"].get<double>();
        return low - (high - low) / 2 <= p && p <= high + (high - low) / 2;
    };
    for (const auto& node : sampled["cut_off"])
        EXPECT_TRUE(within(node, cutOff[node["node"]])) << node << " " << cutOff[node["node"]];
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_TRUE(within(sampled["lost_over"][k], lostOver[k])) << k << " " << lostOver[k];
    EXPECT_NEAR(sampled["expected_connected"].get<double>(), joined, 0.02);
    for (const auto& node : swept["cut_off"])
        EXPECT_NEAR(node["p"].get<double>(), cutOff[node["node"]], 1e-15) << node;
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(swept["lost_over"][k]["p"].get<double>(), lostOver[k], 1e-15) << k;
    EXPECT_NEAR(swept["expected_connected"].get<double>(), joined, 1e-14);
    // The expected joined pairs alike, two nodes joined only where both work: from every
    // pair's chance of being parted, which --all-pairs writes; sampled past the budget.
    const std::string matrix = ::testing::TempDir() + "nodes-fail.csv";
    const Outcome pairsRun = Cli(
        {"--network", "-", "--node-p", "0.2", "--pairs", "--all-pairs", matrix, "--json"}, network);
    ASSERT_EQ(pairsRun.status, 0) << pairsRun.err;
    EXPECT_NEAR(nlohmann::json::parse(pairsRun.out)["pairs"]["expected_connected"].get<double>(),
                pairs, 1e-14);
    std::ifstream rows(matrix);
    std::string row;
    double partedSum = 0;
    for (std::getline(rows, row); std::getline(rows, row);) {
        std::stringstream cells(row);
        std::string cell;
        std::getline(cells, cell, ',');
        while (std::getline(cells, cell, ',')) partedSum += std::stod(cell);
    }
    EXPECT_NEAR(6 - partedSum / 2, pairs, 1e-12);  // six pairs of four nodes
    const Outcome sampledRun = Cli({"--network", "-", "--node-p", "0.2", "--pairs", "--sample",
                                    "--rel-error", "0.01", "--max-memory", "1KB", "--json"},
                                   network);
    ASSERT_EQ(sampledRun.status, 0) << sampledRun.err;
    const auto sampledPairs = nlohmann::json::parse(sampledRun.out)["pairs"];
    EXPECT_TRUE(within(sampledPairs, pairs)) << sampledPairs << " " << pairs;
    EXPECT_NE(sampledPairs["sampled"]["because"].get<std::string>().find("above the budget"),
              std::string::npos)
        << sampledPairs;
}

// --pairs: the expected number of joined pairs is half the sum, over every node as the source,
// of the expected number joined to it (another sweep); its JSON key and its text field.
// Two triangles on a-c; a duct carries a-b and b-c, so one backhoe cuts b off: D = 1, C = 1,
// the cut named by its group, U as every group's and link's state gives it (0.071983), with the
// links' own p from the network too, and the faults of the groups' file by line.
TEST(Cli, SharedRiskGroups) {
    const std::string network = "a b\nb c\nc a\nc d\nd a\n";
    const std::string groups = ::testing::TempDir() + "ducts.csv";
    std::ofstream(groups) << "group,p,u,v\nduct1,0.05,a,b\nduct1,0.05,c,b\n";
    Outcome run = Cli({"--network", "-", "-p", "0.1", "--groups", groups, "--exact", "--cuts", "3",
                       "--links", "2", "--json"},
                      network);
    ASSERT_EQ(run.status, 0) << run.err;
    auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["D"], 1);
    EXPECT_EQ(json["C"], 1);
    EXPECT_NEAR(json["estimates"][0]["U"].get<double>(), 0.071983, 1e-15);
    EXPECT_EQ(json["groups"], groups + " (1 group)");
    EXPECT_EQ(json["cuts"], nlohmann::json::parse(R"([[{"group": "duct1"}]])"));
    EXPECT_EQ(json["links"][0]["group"], "duct1");
    EXPECT_EQ(json["links"][0]["cuts"], 1);
    EXPECT_NE(run.err.find(": links fail in shared-risk groups too (" + groups +
                           " (1 group)): D, C, the cuts and the importance count failure "
                           "events, groups and links"),
              std::string::npos)
        << run.err;
    // Between two terminals, a and b: as every state gives it.
    run = Cli({"--network", "-", "-p", "0.1", "--groups", groups, "--terminals", "a,b", "--exact",
               "--json"},
              network);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NEAR(nlohmann::json::parse(run.out)["estimates"][0]["U"].get<double>(), 0.0611245,
                1e-15);
    run = Cli({"--network", "-", "-p", "0.1", "--groups", groups, "--cuts", "3"}, network);
    EXPECT_NE(run.out.find("\tcut 1: group duct1\n"), std::string::npos) << run.out;
    // Sampled, near it.
    run = Cli({"--network", "-", "-p", "0.1", "--groups", groups, "--sample", "--json"}, network);
    ASSERT_EQ(run.status, 0) << run.err;
    json = nlohmann::json::parse(run.out);
    EXPECT_LE(json["estimates"][0]["U_low"].get<double>(), 0.071983);
    EXPECT_GE(json["estimates"][0]["U_high"].get<double>(), 0.071983);
    // How much is lost: --source and --pairs sweep the groups, b cut off from a as the two
    // terminals' U above, the pairs as every state gives them.
    run = Cli(
        {"--network", "-", "-p", "0.1", "--groups", groups, "--source", "a", "--pairs", "--json"},
        network);
    ASSERT_EQ(run.status, 0) << run.err;
    json = nlohmann::json::parse(run.out);
    EXPECT_FALSE(json["source"].contains("sampled")) << json["source"];
    for (const auto& node : json["source"]["cut_off"])
        if (node["node"] == "b") {
            EXPECT_NEAR(node["p"].get<double>(), 0.0611245, 1e-7);
        }
    EXPECT_FALSE(json["pairs"].contains("sampled")) << json["pairs"];
    EXPECT_NEAR(json["pairs"]["expected_connected"].get<double>(), 5.7787785, 1e-7);
    const struct {
        const char* text;
        std::string error;
    } faults[] = {
        {"duct1,0.05,b,d\n", ":1: no link between 'b' and 'd'"},
        {"duct1,0.05,a,b\nduct1,0.5,c,b\n",
         ":2: group 'duct1' fails with 0.05 on line 1, here with 0.5: give a group one p"},
        {"group,p,u,v\n", ": no group is given (\"group,p,u,v\" lines)"},
    };
    for (const auto& fault : faults) {
        std::ofstream(groups) << fault.text;
        run = Cli({"--network", "-", "--groups", groups}, network);
        EXPECT_EQ(run.status, 1) << fault.text;
        EXPECT_NE(run.err.find(groups + fault.error), std::string::npos) << run.err;
    }
    run = Cli({"--dual", House, "--groups", groups});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--groups and --groups-attr take --network inputs"), std::string::npos)
        << run.err;
    // The same duct named by the edges' own attribute, every group at --group-p.
    const std::string graphml = ::testing::TempDir() + "ducts.graphml";
    std::ofstream(graphml)
        << "<?xml version=\"1.0\"?><graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">"
           "<key id=\"s\" for=\"edge\" attr.name=\"srlg\" attr.type=\"string\"/>"
           "<graph edgedefault=\"undirected\"><node id=\"a\"/><node id=\"b\"/><node id=\"c\"/>"
           "<node id=\"d\"/><edge source=\"a\" target=\"b\"><data key=\"s\">duct1</data></edge>"
           "<edge source=\"b\" target=\"c\"><data key=\"s\">duct1; duct2</data></edge>"
           "<edge source=\"c\" target=\"a\"/><edge source=\"c\" target=\"d\"/>"
           "<edge source=\"d\" target=\"a\"/></graph></graphml>";
    run = Cli({"--network", graphml, "-p", "0.1", "--groups-attr", "srlg", "--group-p", "0.05",
               "--exact", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["groups"], "the edges' attribute srlg (2 groups at 0.05)");
    // duct2 holds b-c alone, one more way for it to fail: U as every state of both ducts and
    // the five links gives it.
    EXPECT_NEAR(json["estimates"][0]["U"].get<double>(), 0.07683085, 1e-15);
    EXPECT_EQ(json["C"], 1);
    for (const auto& [arguments, error] :
         {std::pair{std::vector<std::string>{"--groups-attr", "srlg"},
                    "--groups-attr and --group-p go together"},
          {{"--groups-attr", "srlg", "--group-p", "0.1", "--groups", groups},
           "give the groups once: --groups or --groups-attr"}}) {
        std::vector<std::string> all{"--network", graphml};
        all.insert(all.end(), arguments.begin(), arguments.end());
        run = Cli(all);
        EXPECT_EQ(run.status, 2) << error;
        EXPECT_NE(run.err.find(error), std::string::npos) << run.err;
    }
    run = Cli({"--network", graphml, "--groups-attr", "duct", "--group-p", "0.1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("--groups-attr: the edges have no attribute 'duct' naming their "
                           "groups (they have srlg)"),
              std::string::npos)
        << run.err;
}

// Kdl with its ducts (Kdl-ducts.csv: 236 groups along its chains): exact by the sweep, and
// within the interval of the sampled U.
TEST(Cli, KdlsDuctsExactAndSampledAgree) {
    const std::string kdl = EXAMPLES_DIR "/zoo/Kdl.graphml",
                      ducts = EXAMPLES_DIR "/zoo/Kdl-ducts.csv";
    Outcome run = Cli({"--network", kdl, "-p", "0.001", "--groups", ducts, "--exact", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto exact = nlohmann::json::parse(run.out);
    EXPECT_EQ(exact["method"], "exact");
    EXPECT_EQ(exact["groups"], ducts + " (236 groups)");
    const double u = exact["estimates"][0]["U"].get<double>();
    run = Cli({"--network", kdl, "-p", "0.001", "--groups", ducts, "--sample", "--rel-error",
               "0.01", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto sampled = nlohmann::json::parse(run.out)["estimates"][0];
    EXPECT_LE(sampled["U_low"].get<double>(), u);
    EXPECT_GE(sampled["U_high"].get<double>(), u);
    EXPECT_EQ(exact["D"], 1);
    EXPECT_EQ(exact["C"], nlohmann::json::parse(run.out)["C"]);
}

// Regional disasters on Abilene: the worst 100 km disk first, in the JSON the issue names; a
// network without places says why it has none.
TEST(Cli, DisastersOfOneRadius) {
    Outcome run = Cli(
        {"--network", EXAMPLES_DIR "/zoo/Abilene.graphml", "--disaster-radius", "100", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["disaster_scan"]["radius_km"], 100.0);
    EXPECT_EQ(json["disaster_scan"]["step_km"], 12.5);
    const auto& disasters = json["disasters"];
    ASSERT_TRUE(disasters.is_array()) << run.out;
    const auto& worst = disasters[0];
    EXPECT_EQ(worst["cut_off"], 1);
    EXPECT_EQ(worst["splits"], true);
    EXPECT_EQ(worst["center"].size(), 2u);
    EXPECT_EQ(worst["links"], nlohmann::json::parse(
                                  R"([["Houston", "Los Angeles"], ["Houston", "Kansas City"],
                                      ["Atlanta", "Houston"]])"));
    run = Cli({"--network", EXAMPLES_DIR "/zoo/Abilene.graphml", "--disaster-radius", "100"});
    EXPECT_NE(run.out.find("\tdisaster_worst_cut_off=1"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\tdisaster 1: 100 km around ("), std::string::npos) << run.out;
    // Drawn, the map shows the worst disk, and its key says what it is.
    const std::string drawn = ::testing::TempDir() + "abilene-disaster.svg";
    run = Cli({"--network", EXAMPLES_DIR "/zoo/Abilene.graphml", "--disaster-radius", "100",
               "--draw", drawn});
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream svg(drawn);
    const std::string picture{std::istreambuf_iterator<char>(svg), {}};
    EXPECT_NE(picture.find(">the worst disk of 100 km (sites cut off: 1)<"), std::string::npos);
    // Weighed, the worst is the disk that cuts off the most weight: Houston's 100 customers
    // outweigh any two other sites.
    const std::string weights = ::testing::TempDir() + "abilene-weights.txt";
    std::ofstream(weights) << "Houston 100\nDenver 30\nSeattle 20\n";
    run = Cli({"--network", EXAMPLES_DIR "/zoo/Abilene.graphml", "--disaster-radius", "100",
               "--weights", weights, "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto weighed = nlohmann::json::parse(run.out);
    EXPECT_EQ(weighed["disaster_scan"]["weights"], weights);
    EXPECT_EQ(weighed["disasters"][0]["weight_cut_off"], 100.0);
    EXPECT_EQ(weighed["disasters"][1]["weight_cut_off"], 30.0);
    EXPECT_EQ(weighed["disasters"][0]["links"], disasters[0]["links"]);
    // U with one disaster at a site chosen uniformly: a path a-b-c laid 300 km apart (100 km
    // disks). At a or c the other two must stay joined (0.1); at b the ends are parted (1).
    // Where nodes fail too, a failed survivor need not be joined, but no node left working is a
    // loss: at a, b-c fails with both up (0.081) or both fail (0.01); at b, a and c both up
    // (0.81) or both down (0.01).
    const double east = 300 / (EarthRadiusKm * std::numbers::pi / 180);
    const std::string path = ::testing::TempDir() + "path.graphml";
    std::ofstream(path) << "<?xml version=\"1.0\"?><graphml "
                           "xmlns=\"http://graphml.graphdrawing.org/xmlns\">"
                           "<key id=\"x\" for=\"node\" attr.name=\"Longitude\" "
                           "attr.type=\"double\"/>"
                           "<key id=\"y\" for=\"node\" attr.name=\"Latitude\" "
                           "attr.type=\"double\"/><graph edgedefault=\"undirected\">"
                        << "<node id=\"a\"><data key=\"x\">" << std::setprecision(17) << east
                        << "</data><data key=\"y\">0</data></node>"
                        << "<node id=\"b\"><data key=\"x\">0</data><data key=\"y\">0</data></node>"
                        << "<node id=\"c\"><data key=\"x\">" << -east
                        << "</data><data key=\"y\">0</data></node>"
                        << "<edge source=\"a\" target=\"b\"/><edge source=\"b\" target=\"c\"/>"
                        << "</graph></graphml>";
    for (const auto& [nodeP, u] : {std::pair{"", 0.4}, {"0.1", (2 * 0.091 + 0.82) / 3}}) {
        std::vector<std::string> arguments{"--network",         path,  "-p",      "0.1",
                                           "--disaster-radius", "100", "--exact", "--json"};
        if (*nodeP) arguments.insert(arguments.end(), {"--node-p", nodeP});
        run = Cli(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto atASite = nlohmann::json::parse(run.out)["disaster_scan"]["at_a_site"];
        ASSERT_EQ(atASite.size(), 1u) << run.out;
        EXPECT_EQ(atASite[0]["p"], 0.1);
        EXPECT_NEAR(atASite[0]["U"].get<double>(), u, 1e-15) << nodeP;
    }
    run = Cli({"--network", House, "--disaster-radius", "100"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("--disaster-radius: the network's nodes have no Longitude and "
                           "Latitude: a disaster has nowhere to strike"),
              std::string::npos)
        << run.err;
    run = Cli({"--network", House, "--disaster-radius", "-3"});
    EXPECT_EQ(run.status, 2);
}

TEST(Cli, JoinedPairsAreHalfTheSourcesSum) {
    for (const auto& [network, first] :
         {std::pair{std::string(EXAMPLES_DIR "/office.edges"), std::string("router1")},
          std::pair{std::string(EXAMPLES_DIR "/sites.edges"), std::string("Moscow")}}) {
        const auto json =
            nlohmann::json::parse(Cli({"--network", network, "--pairs", "--json"}).out);
        // Every node, as the first source's list names them.
        std::vector<std::string> nodes = {first};
        const auto listed =
            nlohmann::json::parse(Cli({"--network", network, "--source", first, "--json"}).out);
        for (const auto& node : listed["source"]["cut_off"])
            nodes.push_back(node["node"].get<std::string>());
        double sum = 0;
        for (const std::string& source : nodes)
            sum += nlohmann::json::parse(Cli({"--network", network, "--source", source, "--json"})
                                             .out)["source"]["expected_connected"]
                       .get<double>();
        EXPECT_NEAR(json["pairs"]["expected_connected"].get<double>(), sum / 2, 1e-12 * sum)
            << network;
    }
    const Outcome run = Cli({"--network", EXAMPLES_DIR "/house.edges", "-p", "0.1", "--pairs"});
    EXPECT_NE(run.out.find("\tpairs_connected=9.801702"), std::string::npos) << run.out;
}

// --all-pairs: the matrix's header row and a row a node, 0 on its diagonal, symmetric, each pair
// the U that --terminals gives it; the worst pairs named, as the matrix has them; a file that
// cannot be written said so, the answer still printed.
TEST(Cli, EveryPairsChanceOfBeingParted) {
    const std::string office = EXAMPLES_DIR "/office.edges";
    const std::string matrix = ::testing::TempDir() + "office-pairs.csv";
    Outcome run = Cli({"--network", office, "-p", "0.1", "--all-pairs", matrix});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\tworst_pair="), std::string::npos) << run.out;
    std::ifstream in(matrix);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, ',');) cells.push_back(cell);
        rows.push_back(cells);
    }
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0][0], "");
    for (std::size_t u = 1; u < rows.size(); ++u) {
        ASSERT_EQ(rows[u].size(), 9u);
        EXPECT_EQ(rows[u][0], rows[0][u]);
        EXPECT_EQ(rows[u][u], "0");
        for (std::size_t v = u + 1; v < rows.size(); ++v) {
            EXPECT_EQ(rows[u][v], rows[v][u]);
            if (u == 1) {
                const auto pair = nlohmann::json::parse(
                    Cli({"--network", office, "-p", "0.1", "--exact", "--json", "--terminals",
                         rows[0][u] + "," + rows[0][v]})
                        .out);
                EXPECT_NEAR(std::stod(rows[u][v]), pair["estimates"][0]["U"].get<double>(), 1e-12)
                    << rows[0][v];
            }
        }
    }
    // The worst pairs by name, the worst first, each as the matrix has it: 28 pairs, 20 listed.
    const auto json = nlohmann::json::parse(
        Cli({"--network", office, "-p", "0.1", "--all-pairs", matrix, "--json"}).out);
    const auto& worst = json["all_pairs"]["worst"];
    ASSERT_EQ(worst.size(), 20u);
    std::map<std::string, std::size_t> row;
    for (std::size_t u = 1; u < rows.size(); ++u) row[rows[0][u]] = u;
    double highest = 0;
    for (std::size_t u = 1; u < rows.size(); ++u)
        for (std::size_t v = u + 1; v < rows.size(); ++v)
            highest = std::max(highest, std::stod(rows[u][v]));
    EXPECT_NEAR(worst[0]["U"].get<double>(), highest, 1e-12);
    for (std::size_t k = 0; k < worst.size(); ++k) {
        const double U = worst[k]["U"].get<double>();
        if (k > 0) {
            EXPECT_LE(U, worst[k - 1]["U"].get<double>());
        }
        EXPECT_NEAR(std::stod(rows[row[worst[k]["a"]]][row[worst[k]["b"]]]), U, 1e-12) << k;
    }
    run = Cli({"--network", office, "--all-pairs", "/no/such/dir/pairs.csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("\tD=2"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("/no/such/dir/pairs.csv: cannot be written"), std::string::npos)
        << run.err;
}

// The office's links weighed, its hardening plan and new links scored, and two of its sites'
// own question; the JSON keys of each; names that are no node refused with the name.
TEST(Cli, ImportanceHardeningCandidatesAndTerminals) {
    const std::string office = std::string(EXAMPLES_DIR) + "/office.edges";
    Outcome run = Cli({"--importance", "--harden", "2", "--network", office});
    EXPECT_NE(run.out.find("\timportance switch2-switch3 (line 4): dU/dp=0.1173, U if it never "
                           "fails=0.01939\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\tharden 1: switch2-switch3 (line 4), then U=0.01939\n" + office +
                           "\tharden 2: switch5-switch6 (line 8), then U=0.007623"),
              std::string::npos)
        << run.out;
    run = Cli({"--json", "--importance", "--harden", "1", "--terminals", "router1,switch6",
               "--network", office});
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["terminals"], nlohmann::json::parse(R"(["router1","switch6"])"));
    EXPECT_EQ(json["D"], 2);
    EXPECT_EQ(json["C"], 1);
    EXPECT_EQ(json["importance"].size(), 11u);
    EXPECT_EQ(json["importance"][0]["link"], nlohmann::json::parse(R"(["switch6","router2"])"));
    EXPECT_TRUE(json["importance"][0].contains("birnbaum"));
    EXPECT_TRUE(json["importance"][0].contains("U_if_perfect"));
    EXPECT_EQ(json["harden"][0]["link"], json["importance"][0]["link"]);

    run =
        Cli({"--candidates", "-", "--network", office}, "switch3 switch6\nrouter1 switch5 0.05\n");
    EXPECT_NE(run.out.find("\tcandidate switch3-switch6 (p=0.1): U=0.009337\n" + office +
                           "\tcandidate router1-switch5 (p=0.05): U="),
              std::string::npos)
        << run.out;

    // Twin labels, as the graph files' reader tells them apart.
    const std::string twoJacksons =
        "\"Jackson (25)\" Atlanta\n\"Jackson (91)\" Atlanta\nAtlanta Boston\n"
        "Boston \"Jackson (25)\"\nBoston \"Jackson (91)\"\n";
    const struct {
        std::vector<std::string> arguments;
        std::string input, err;
    } faults[] = {
        {{"--terminals", "router1,nowhere", "--network", office},
         "",
         "planar-reliability-cli: " + office + ": --terminals: no node named 'nowhere'\n"},
        {{"--terminals", "router1", "--network", office},
         "",
         "planar-reliability-cli: " + office +
             ": --terminals: name at least two terminals (one: router1)\n"},
        {{"--candidates", "-", "--network", office},
         "switch1 attic\n",
         "planar-reliability-cli: -:1: no node named 'attic'\n"},
        {{"--terminals", "Jackson,Atlanta", "--network", "-"},
         twoJacksons,
         "planar-reliability-cli: -: --terminals: 'Jackson' names 2 nodes, 'Jackson (25)' and "
         "'Jackson (91)': name one of them\n"},
        {{"--terminals", "Atlnta,Boston", "--network", "-"},
         twoJacksons,
         "planar-reliability-cli: -: --terminals: no node named 'Atlnta'; did you mean "
         "'Atlanta'?\n"},
    };
    for (const auto& fault : faults) {
        run = Cli(fault.arguments, fault.input);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, fault.err);
    }
    run = Cli({"--importance", "--dual", "-"}, "0 2\n2 0\n");
    EXPECT_EQ(run.status, 2);
}

TEST(Cli, ABadInputDoesNotStopTheOthers) {
    const Outcome run = Cli({"--network", "-", "--network", House}, "a b c d\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, House + "\tD=2\tC=4\tP(0.1)=0.04\tP2(0.1)=0.044\terrP(0.1)=-9.1%\n");
    // In JSON the refused input has its line too, so that a batch keeps its count.
    const Outcome json = Cli({"--json", "--network", "-", "--network", House}, "a b c d\n");
    EXPECT_EQ(json.status, 1);
    std::istringstream lines(json.out);
    std::string first, second;
    std::getline(lines, first), std::getline(lines, second);
    EXPECT_EQ(first, R"({"input":"-","error":"-:1: expected two node names, found 4"})");
    EXPECT_EQ(nlohmann::json::parse(second)["D"], 2);
}

// Real networks as their files come (the Internet Topology Zoo), recognised by their content:
// named by their labels, the two Londons told apart, the one that is not planar refused with
// the links that show it.
TEST(Cli, ZooNetworksAsTheirFilesCome) {
    const std::string zoo = EXAMPLES_DIR "/zoo/";
    struct Case {
        std::string file, out, err;
    };
    for (const Case& c : std::vector<Case>{
             {"Abilene.graphml", "D=2\tC=11", ""},
             {"Nsfnet.graphml", "D=1\tC=3",
              "bridges, each alone disconnecting the network: Merit Univ of Michigan, Ann "
              "Arbor-Pittsburgh Supercomputer Center (edge 6)"},
             {"BtEurope.graphml", "D=1\tC=7", "London (16)-Washington (edge 23)"},
             {"Geant2012.graphml", "D=1\tC=8",
              "not planar (these links form a subdivided K5 or K3,3: BE-NL"},
             {"Geant2012.gml", "D=1\tC=8",
              "not planar (these links form a subdivided K5 or K3,3: BE-NL"}}) {
        const Outcome run = Cli({"--network", zoo + c.file});
        EXPECT_NE(run.out.find(c.out), std::string::npos) << c.file << run.out;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << c.file << run.err;
        EXPECT_EQ(run.err.find("likely slip"), std::string::npos) << run.err;
    }
    // The same file under any name: by content, not by extension.
    std::ifstream in(zoo + "Abilene.graphml");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(Cli({"--network", "-"}, text).out.find("D=2\tC=11"), std::string::npos);
}

// The slips real edge lists carry give the house's own answer, D = 2, C = 4, P(0.05) = 0.01.
TEST(Cli, SlipsOfRealFilesGiveTheRightAnswer) {
    const std::string houseLinks = "1,2\n2,3\n3,4\n4,1\n3,5\n4,5\n";
    std::string reversed;
    for (const char* link :
         {"1 2", "2 1", "2 3", "3 2", "3 4", "4 3", "4 1", "1 4", "3 5", "5 3", "4 5", "5 4"})
        reversed += std::string(link) + "\n";
    for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
             {"a byte-order mark", "\xEF\xBB\xBF" + houseLinks},
             {"a header row", "source,target\n" + houseLinks},
             {"a directed export", reversed},
             {"quoted names with blanks",
              "\"Nizhny Novgorod\",\"Kazan\"\n\"Kazan\",\"Samara\"\n\"Samara\",\"Perm\"\n"
              "\"Perm\",\"Nizhny Novgorod\"\n\"Samara\",\"Ufa\"\n\"Perm\",\"Ufa\"\n"}}) {
        const Outcome run = Cli({"-p", "0.05", "--network", "-"}, text);
        EXPECT_EQ(run.out, "-\tD=2\tC=4\tP(0.05)=0.01\tP2(0.05)=0.0105\terrP(0.05)=-4.8%\n")
            << name << "\n"
            << run.err;
    }
}

// What is plainly no network is refused at once, not read to the limit; a long name is quoted
// by its start.
TEST(Cli, EndlessOrHugeInputIsRefusedAtOnce) {
    Outcome run = Cli({"--network", "/dev/zero"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "planar-reliability-cli: /dev/zero:1: not text (a zero byte)\n");
    run = Cli({"--network", "-"}, "a b\n" + std::string(100000, 'x') + "\n");
    EXPECT_EQ(run.err, "planar-reliability-cli: -:2: longer than 65536 bytes\n");
    const std::string name(20000, 'n');
    run = Cli({"--network", "-"}, name + " " + name + " x y\n");
    EXPECT_EQ(run.err, "planar-reliability-cli: -:1: expected two node names, found 4\n");
    run = Cli({"--network", "-"}, name + " a\na b\nb c\nc a\n");
    EXPECT_EQ(run.err.find(name), std::string::npos);  // not the whole name
    EXPECT_NE(run.err.find(std::string(100, 'n') + "…"), std::string::npos) << run.err;
}

TEST(Cli, PiecesSingleNodesAndSelfLoops) {
    Outcome run = Cli({"--network", "-"}, "1 2\n3 4\n");
    EXPECT_EQ(run.out, "-\tD=0\tC=1\tP(0.1)=1\n");
    run = Cli({"--network", "-"}, "solo solo\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "-\tno cut: a single node\n");
    EXPECT_EQ(run.err,
              "-: line 1: a link from solo to itself never disconnects anything; left out\n");
}

TEST(Cli, DualOutWritesWhatTheWindowOpens) {
    const std::string file = testing::TempDir() + "/house-dual.csv";
    Outcome run = Cli({"--network", House, "--dual-out", file});
    ASSERT_EQ(run.status, 0) << run.err;
    run = Cli({"--dual", file});
    EXPECT_EQ(run.out, file + "\tD=2\tC=4\tP(0.1)=0.04\tP2(0.1)=0.044\terrP(0.1)=-9.1%\n");
    // A bridge's dual loop has no place in a matrix.
    run = Cli({"--network", "-", "--dual-out", file}, "a b\nb c\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("bridges"), std::string::npos) << run.err;
}

// P2, the error of P against it, a warning past 10 %, and with --exact the exact U.
TEST(Cli, SecondOrderAndExact) {
    const Outcome run = Cli({"--exact", "-p", "0.1", "--network", "-"}, "a b\nb c\nc a\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "-\tD=2\tC=3\tP(0.1)=0.03\tP2(0.1)=0.028\terrP(0.1)=+7.1%\tU(0.1)=0.028\twidth=2\n");
    EXPECT_EQ(run.err, "");

    // P is judged by U where a sweep is cheap, though U was not asked for: the ring's P is 31 %
    // too high (and 36 % off P2); the house's at p = 0.3 is 5 % above U, though 23 % off P2.
    const Outcome ring = Cli({"--json", "--network", "-"}, "0 1\n1 2\n2 3\n3 4\n4 5\n5 0\n");
    EXPECT_EQ(ring.err,
              "-: at p = 0.1 the estimate P is +31.3% off the exact U = 0.1143; P is only a "
              "first approximation there\n");
    EXPECT_EQ(Cli({"-p", "0.3", "--network", House}).err, "");
    // Where no sweep is cheap, P2 judges, and the warning says so.
    std::string grid;
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c) {
            const int at = 12 * r + c;
            if (c < 11) grid += std::to_string(at) + " " + std::to_string(at + 1) + "\n";
            if (r < 11) grid += std::to_string(at) + " " + std::to_string(at + 12) + "\n";
        }
    EXPECT_EQ(Cli({"--network", "-"}, grid).err,
              "-: at p = 0.1 the estimate P is -54.5% off the next-order estimate P2 = 0.088 (U "
              "is not known here; --exact or --sample finds it); P is only a first "
              "approximation there\n");
    const auto json = nlohmann::json::parse(ring.out);
    EXPECT_DOUBLE_EQ(json["estimates"][0]["P2"].get<double>(), 0.11);
    // Five links in a 5-cycle dual: no formula for the 6-cycles, so no P2.
    const Outcome pentagon =
        Cli({"--json", "--dual", "-"}, "0 1 0 0 1\n1 0 1 0 0\n0 1 0 1 0\n0 0 1 0 1\n1 0 0 1 0\n");
    EXPECT_FALSE(nlohmann::json::parse(pentagon.out)["estimates"][0].contains("P2"));
}

}  // namespace

namespace {

// The examples of Cli.h, replayed.
TEST(Cli, ExamplesOfItsHeader) {
    Outcome run = Cli({"--network", "-"}, "a b\nb c\nc a\n");
    EXPECT_EQ(run.out, "-\tD=2\tC=3\tP(0.1)=0.03\tP2(0.1)=0.028\terrP(0.1)=+7.1%\n");
    const std::string tetrahedron = EXAMPLES_DIR "/tetrahedron.edges";
    run = Cli({"--json", "--network", tetrahedron});
    EXPECT_EQ(run.out, "{\"input\":\"" + tetrahedron +
                           "\",\"D\":3,\"C\":4,\"estimates\":[{\"p\":0.1,\"P\":0.004,\"P2\":0.0043,"
                           "\"errP\":-0.06976744186046512}]}\n");
    run = Cli({"-p", "0", "--network", tetrahedron});
    EXPECT_EQ(run.status, 2);
}

// The tool never writes a dual the window would refuse to open.
TEST(Cli, DualOutStopsWhereTheWindowStops) {
    const std::string file = testing::TempDir() + "/large-dual.csv";
    // A ladder of 5,793 rungs has 5,793 faces: 5,792 squares and the outside.
    std::ostringstream ladder;
    const int rungs = 5793;
    for (int i = 0; i < rungs; ++i) {
        ladder << 2 * i << ' ' << 2 * i + 1 << '\n';
        if (i + 1 < rungs)
            ladder << 2 * i << ' ' << 2 * i + 2 << '\n' << 2 * i + 1 << ' ' << 2 * i + 3 << '\n';
    }
    const Outcome run = Cli({"-p", "0.001", "--network", "-", "--dual-out", file}, ladder.str());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "planar-reliability-cli: " + file +
                           ": the dual has 5793 faces; the window opens duals of at most 5792\n");
}

}  // namespace

namespace {

// An estimate of 1 or more, or below 0, is never given as a probability.
TEST(Cli, EstimatesThatAreNoProbability) {
    const std::string star = "0 1\n0 2\n0 3\n0 4\n0 5\n0 6\n0 7\n0 8\n0 9\n0 10\n";
    Outcome run = Cli({"-p", "0.5", "--network", "-"}, star);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "-\tD=1\tC=10\tP(0.5)=none (5)\tP2(0.5)=none (-6.25)\terrP(0.5)=none\n");
    EXPECT_NE(run.err.find("-: P = 5 is no probability, P2 = -6.25 is no probability: the small-p "
                           "estimates do not hold at p = 0.5\n"),
              std::string::npos)
        << run.err;
    run = Cli({"--json", "-p", "1", "--network", House});
    const auto estimate = nlohmann::json::parse(run.out)["estimates"][0];
    EXPECT_TRUE(estimate["P"].is_null());
    EXPECT_EQ(estimate["note"],
              "P = 4 is no probability, P2 = 8 is no probability: the small-p "
              "estimates do not hold at p = 1");
}

// Bridges and nodes with one link are named, ten at most, then counted; a node on one link is
// taken for a slip only where its name is one letter from another's.
TEST(Cli, BridgesAndOneLinkNodesAreNamed) {
    Outcome run = Cli({"-p", "0.01", "--network", "-"}, "s11, s12\ns12,s13\ns13 s11\ns13 s14\n");
    EXPECT_EQ(run.out, "-\tD=1\tC=1\tP(0.01)=0.01\tP2(0.01)=0.0103\terrP(0.01)=-2.9%\n");
    EXPECT_EQ(run.err,
              "-: 1 node hangs on one link: s14 (line 4)\n"
              "-: 1 link is a bridge, each alone disconnecting the network: s13-s14 (line 4)\n");
    std::string star;
    for (int leaf = 1; leaf <= 12; ++leaf) star += "hub " + std::to_string(leaf) + "\n";
    run = Cli({"-p", "0.01", "--network", "-"}, star);
    EXPECT_NE(run.err.find("12 links are bridges, each alone disconnecting the network: hub-1 "
                           "(line 1), hub-2 (line 2), hub-3 (line 3), hub-4 (line 4), hub-5 (line "
                           "5), hub-6 (line 6), hub-7 (line 7), hub-8 (line 8), hub-9 (line 9), "
                           "hub-10 (line 10) and 2 more\n"),
              std::string::npos)
        << run.err;
    run = Cli({"--network", "-"},
              "Omsk Tomsk\nTomsk Novosibirsk\nNovosibirsk Omsk\nOmks Tomsk\n"
              "Tomsk Kemerovo\n");
    EXPECT_EQ(run.err,
              "-: 1 node has one link and a name one letter from another's, a likely slip: Omks "
              "(line 4) beside Omsk\n"
              "-: 1 node hangs on one link: Kemerovo (line 5)\n"
              "-: 2 links are bridges, each alone disconnecting the network: Omks-Tomsk (line 4), "
              "Tomsk-Kemerovo (line 5)\n");
}

TEST(Cli, DualsWithoutShortCyclesPointAtTheOuterFace) {
    const Outcome run = Cli({"--dual", "-"}, "0 1\n1 0\n");
    EXPECT_EQ(run.out,
              "-\tno cut of 5 links or fewer: the dual has no cycle of length 2 to 5; a forgotten "
              "outer face is the usual cause\n");
}

// A dual that cannot be written still has its result printed; the exit says it failed.
TEST(Cli, AFailedDualOutStillPrintsTheResult) {
    const Outcome run = Cli({"--network", House, "--dual-out", "/nonexistent/dir/x.csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, House + "\tD=2\tC=4\tP(0.1)=0.04\tP2(0.1)=0.044\terrP(0.1)=-9.1%\n");
    EXPECT_EQ(run.err, "planar-reliability-cli: /nonexistent/dir/x.csv: cannot be written\n");
}

}  // namespace

namespace {

// --exact by the sweep: any size the budget allows, the polynomial, any D, and a refusal with
// the width when the budget is too small.
TEST(Cli, ExactByTheSweep) {
    const std::string dodecahedron = EXAMPLES_DIR "/dodecahedron.edges";
    Outcome run = Cli({"--json", "--exact", "--polynomial", "--network", dodecahedron});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["method"], "exact");
    EXPECT_EQ(json["links"], 30);
    EXPECT_EQ(json["N"][3], "20");
    EXPECT_EQ(json["N"][5], "7812");
    EXPECT_NEAR(json["estimates"][0]["U"].get<double>(), 0.0229, 0.00005);

    std::string ring;  // 12 nodes, every link tripled: D = 6, beyond the cycle formulas
    for (int v = 0; v < 12; ++v)
        for (int k = 0; k < 3; ++k)
            ring += std::to_string(v) + " " + std::to_string((v + 1) % 12) + "\n";
    run = Cli({"--exact", "-p", "0.01", "--network", "-"}, ring);
    EXPECT_EQ(run.out.substr(0, 11), "-\tD=6\tC=66\t");

    run = Cli({"--exact", "--max-memory", "1KB", "--network", dodecahedron});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("wide"), std::string::npos) << run.err;
    // What was found stands, without U.
    EXPECT_EQ(run.out,
              dodecahedron + "\tD=3\tC=20\tP(0.1)=0.02\tP2(0.1)=0.023\terrP(0.1)=-13.0%\n");

    run = Cli({"--exact", "--polynomial", "--network", "-"}, "a b\nc d\n");
    EXPECT_EQ(run.out, "-\tD=0\tC=1\tP(0.1)=1\tU(0.1)=1\twidth=0\n-\tN_0=1\n-\tN_1=2\n-\tN_2=1\n");
}

}  // namespace

namespace {

// --cuts and --links in both forms, for a network and for a dual's face pairs.
TEST(Cli, CutsAndLinksByName) {
    Outcome run = Cli({"--json", "--cuts", "--links", "2", "--network", House});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["cuts"].size(), 4u);
    EXPECT_EQ(json["cuts"][3], nlohmann::json::parse(R"([["3","5"],["4","5"]])"));
    EXPECT_EQ(json["links"].size(), 2u);
    EXPECT_EQ(json["links"][0]["link"], nlohmann::json::parse(R"(["1","2"])"));
    EXPECT_EQ(json["links"][0]["cuts"], 2);
    EXPECT_EQ(json["shares"], "exact");

    run = Cli({"--cuts", "1", "--dual", "-"}, "0 1 3\n1 0 2\n3 2 0\n");
    EXPECT_EQ(run.out,
              "-\tD=2\tC=4\tP(0.1)=0.04\tP2(0.1)=0.044\terrP(0.1)=-9.1%\n-\tcut 1: 1-3, 1-3\n"
              "-\tcuts: 4 in all\n");
    run = Cli({"--json", "--cuts", "1", "--dual", "-"}, "0 1 3\n1 0 2\n3 2 0\n");
    EXPECT_EQ(nlohmann::json::parse(run.out)["cuts"][0], nlohmann::json::parse("[[1,3],[1,3]]"));
}

}  // namespace

namespace {

// U from a network and from its dual matrix is one number: the same sweep over the same dual.
TEST(Cli, ExactUFromTheNetworkEqualsUFromItsDual) {
    const std::string file = testing::TempDir() + "/office-dual.csv";
    const std::string office = EXAMPLES_DIR "/office.edges";
    ASSERT_EQ(Cli({"--network", office, "--dual-out", file}).status, 0);
    const auto fromNetwork =
        nlohmann::json::parse(Cli({"--json", "--exact", "-p", "0.01", "--network", office}).out);
    const auto fromDual =
        nlohmann::json::parse(Cli({"--json", "--exact", "-p", "0.01", "--dual", file}).out);
    EXPECT_EQ(fromNetwork["estimates"][0]["U"], fromDual["estimates"][0]["U"]);
}

}  // namespace

namespace {

// A typed dual may count two billion links between two faces: every answer comes at once.
TEST(Cli, HugeCountsAnswerAtOnce) {
    const std::string huge = "0 2000000000\n2000000000 0\n";
    Outcome run = Cli({"--json", "--exact", "--cuts", "--dual", "-"}, huge);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["estimates"][0]["U"], 1.0);
    EXPECT_EQ(json["cuts_note"],
              "the table counts 2000000000 links; cuts are listed for at most 5000000");
    run = Cli({"--exact", "--polynomial", "--dual", "-"}, huge);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.substr(0, 23), "-\tD=2\tC=1.999999999E18\t") << run.out;
    EXPECT_TRUE(run.err.ends_with(
        "\nplanar-reliability-cli: -: the polynomial would have 2000000001 counts; it "
        "is given for at most 100000 links\n"))
        << run.err;
}

}  // namespace

namespace {

// A network in pieces with more links than a polynomial is given for: refused, not thrown.
TEST(Cli, APolynomialTooLongForAnyNetworkIsRefused) {
    std::ostringstream pieces;
    for (int k = 0; k <= 100'000; ++k) pieces << 'a' << k << " b" << k << '\n';
    const Outcome run = Cli({"--exact", "--polynomial", "--network", "-"}, pieces.str());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the polynomial would have 100002 counts"), std::string::npos);
}

}  // namespace

namespace {

// --sample: U with its interval in both forms, on its own and where the sweep gives way.
TEST(Cli, SampledUWithItsInterval) {
    Outcome run = Cli({"--sample", "-p", "0.1", "--network", House});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, House +
                           "\tD=2\tC=4\tP(0.1)=0.04\tP2(0.1)=0.044\terrP(0.1)=-9.1%\tU(0.1)=0.04185"
                           "\tU_low(0.1)=0.04156\tU_high(0.1)=0.04215\tsamples(0.1)=5976"
                           "\tmethod=sampled\n");

    run = Cli({"--json", "--sample", "--seed", "7", "--rel-error", "0.02", "-p", "0.1", "-p",
               "1e-6", "--network", House});
    ASSERT_EQ(run.status, 0) << run.err;
    auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["method"], "sampled");
    for (const auto& estimate : json["estimates"]) {
        const double u = estimate["U"], low = estimate["U_low"], high = estimate["U_high"];
        EXPECT_LE(low, u);
        EXPECT_LE(u, high);
        EXPECT_LE((high - low) / 2, 0.02 * u);
        EXPECT_GE(estimate["samples"].get<long long>(), 1000);
        EXPECT_EQ(estimate["stopped"], "relative error");
    }
    // The sweep's exact value at 0.1 is 0.042094..., at 1e-6 4.000004e-12.
    EXPECT_LE(json["estimates"][0]["U_low"].get<double>(), 0.042094);
    EXPECT_GE(json["estimates"][0]["U_high"].get<double>(), 0.042094);

    // With --exact: exact where the sweep fits, sampled where it does not, saying why.
    const std::string dodecahedron = EXAMPLES_DIR "/dodecahedron.edges";
    run = Cli({"--json", "--exact", "--sample", "--network", dodecahedron});
    json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["method"], "exact");
    EXPECT_FALSE(json["estimates"][0].contains("U_low"));
    run = Cli({"--json", "--exact", "--sample", "--max-memory", "1KB", "--network", dodecahedron});
    ASSERT_EQ(run.status, 0) << run.err;
    json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["method"], "sampled");
    EXPECT_NE(json["exact_note"].get<std::string>().find("wide"), std::string::npos);
    EXPECT_NE(run.err.find("; U is sampled instead"), std::string::npos) << run.err;
    EXPECT_LE(json["estimates"][0]["U_low"].get<double>(), 0.0229);
    EXPECT_GE(json["estimates"][0]["U_high"].get<double>(), 0.0229);

    // No cycle of 2 to 5 links: the listed cuts give D and C as the sweep would.
    std::string ring;  // 12 nodes, every link tripled
    for (int v = 0; v < 12; ++v)
        for (int k = 0; k < 3; ++k)
            ring += std::to_string(v) + " " + std::to_string((v + 1) % 12) + "\n";
    run = Cli({"--sample", "-p", "0.01", "--network", "-"}, ring);
    EXPECT_EQ(run.out.substr(0, 11), "-\tD=6\tC=66\t");
}

TEST(Cli, SamplingStopsAtItsTimeLimitAndSaysSo) {
    std::string grid;
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 40; ++c) {
            const std::string node = std::to_string(r * 40 + c);
            if (c + 1 < 40) grid += node + " " + std::to_string(r * 40 + c + 1) + "\n";
            if (r + 1 < 40) grid += node + " " + std::to_string((r + 1) * 40 + c) + "\n";
        }
    const Outcome run = Cli({"--json", "--sample", "--rel-error", "0.000001", "--time-limit", "0.2",
                             "-p", "0.01", "--network", "-"},
                            grid);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["estimates"][0]["stopped"], "time limit");
    EXPECT_NE(run.err.find("-: at p = 0.01 the time limit ended the sampling after "),
              std::string::npos)
        << run.err;

    for (const std::string option : {"--seed", "--rel-error", "--time-limit"}) {
        const Outcome alone = Cli({option, "1", "--network", House});
        EXPECT_EQ(alone.status, 2);
        EXPECT_EQ(alone.err, "planar-reliability-cli: " + option +
                                 " goes with --sample\nRun with --help for usage.\n");
    }
    const Outcome polynomialAlone = Cli({"--polynomial", "--network", House});
    EXPECT_EQ(polynomialAlone.status, 2);
    EXPECT_EQ(
        polynomialAlone.err,
        "planar-reliability-cli: --polynomial goes with --exact\nRun with --help for usage.\n");
    // With the sweep, the threads change nothing that is printed.
    const Outcome oneThread = Cli({"--exact", "--threads", "1", "--network", House});
    const Outcome twoThreads = Cli({"--exact", "--threads", "2", "--network", House});
    EXPECT_EQ(oneThread.status, 0) << oneThread.err;
    EXPECT_EQ(twoThreads.out, oneThread.out);
    const Outcome threadsAlone = Cli({"--threads", "2", "--network", House});
    EXPECT_EQ(threadsAlone.status, 2);
    EXPECT_EQ(threadsAlone.err,
              "planar-reliability-cli: --threads goes with --exact, --count-connected, --source, "
              "--pairs, --all-pairs, --disaster-radius or --sample\nRun with --help for "
              "usage.\n");
}

}  // namespace

namespace {

std::string Head(const std::string& file, std::size_t bytes) {
    std::ifstream in(file, std::ios::binary);
    std::string text(bytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(bytes));
    return text.substr(0, static_cast<std::size_t>(in.gcount()));
}

// --plot and --draw: the first input's pictures, rendered with no display; what cannot be made is
// said, with exit status 1, and the results still printed.
TEST(Cli, PicturesOfTheFirstInput) {
    const std::string dir = testing::TempDir();
    const std::string plot = dir + "/house-plot.svg", draw = dir + "/house-draw.png";
    std::remove(plot.c_str()), std::remove(draw.c_str());
    Outcome run = Cli({"--plot", plot, "--draw", draw, "--network", House, "--network", House});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(Head(plot, 200).find("<svg"), std::string::npos);
    EXPECT_EQ(Head(draw, 8), "\x89PNG\r\n\x1a\n");

    run = Cli({"--plot", dir + "/pieces.svg", "--draw", dir + "/pieces.svg", "--network", "-"},
              "a b\nc d\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "-\tD=0\tC=1\tP(0.1)=1\n");
    EXPECT_NE(run.err.find("planar-reliability-cli: " + dir +
                           "/pieces.svg: no curve for - (it is in pieces: U = 1 at every p)\n"),
              std::string::npos)
        << run.err;  // the network in pieces is drawn all the same

    run = Cli({"--draw", dir + "/house.gif", "--network", House});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("D=2"), std::string::npos);
    EXPECT_EQ(run.err, "planar-reliability-cli: " + dir +
                           "/house.gif: a picture's name ends in .svg or .png\n");
}

// --size: the drawing's size at most, a map taking its own proportions within it (Abilene, about
// twice as wide as high on its map, fills the width); sizes that are none are refused at once.
TEST(Cli, ADrawingOfTheSizeAsked) {
    const std::string draw = testing::TempDir() + "/abilene.png";
    std::remove(draw.c_str());
    const Outcome run = Cli({"--draw", draw, "--size", "1600x1200", "--network",
                             std::string(EXAMPLES_DIR) + "/zoo/Abilene.graphml"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string head = Head(draw, 24);  // the PNG's header: width and height at 16 and 20
    ASSERT_EQ(head.size(), 24u);
    auto at = [&](std::size_t k) {
        return (static_cast<unsigned char>(head[k]) << 24) |
               (static_cast<unsigned char>(head[k + 1]) << 16) |
               (static_cast<unsigned char>(head[k + 2]) << 8) |
               static_cast<unsigned char>(head[k + 3]);
    };
    EXPECT_EQ(at(16), 1600u);
    EXPECT_LT(at(20), 1000u);
    EXPECT_GT(at(20), 400u);

    const std::string wrong =
        ": give WIDTHxHEIGHT in pixels, each from 100 to 10000, e.g. 1600x1200";
    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"--size", "1600x1200"}, "--size goes with --draw"},
        {{"--draw", draw, "--size", "1600"}, "--size 1600" + wrong},
        {{"--draw", draw, "--size", "1600x"}, "--size 1600x" + wrong},
        {{"--draw", draw, "--size", "16x1200"}, "--size 16x1200" + wrong},
        {{"--draw", draw, "--size", "99999x1200"}, "--size 99999x1200" + wrong},
        {{"--draw", draw, "--size", "1600x-12"}, "--size 1600x-12" + wrong},
        {{"--draw", draw, "--size", "1e3x1e3"}, "--size 1e3x1e3" + wrong},
    };
    for (const auto& [arguments, message] : refused) {
        std::vector<std::string> all = arguments;
        all.insert(all.end(), {"--network", House});
        const Outcome bad = Cli(all);
        EXPECT_EQ(bad.status, 2) << message;
        EXPECT_EQ(bad.err, "planar-reliability-cli: " + message + "\nRun with --help for usage.\n");
    }
}

}  // namespace

namespace {

// A count that gave way is no answer: its reason goes where errors go, and the status says so.
// Three paths of 101 links from s to t: beyond a sweep of 16 bytes, flows meet 101^3 sets.
TEST(Cli, CutsThatCouldNotBeCountedAreNoSuccess) {
    std::string paths;
    for (const char* path : {"a", "b", "c"})
        for (int k = 0; k < 101; ++k)
            paths += (k == 0 ? std::string("s") : path + std::to_string(k)) + " " +
                     (k == 100 ? std::string("t") : path + std::to_string(k + 1)) + "\n";
    const Outcome run = Cli({"--max-memory", "16", "--terminals", "s,t", "--network", "-"}, paths);
    EXPECT_EQ(run.status, 1);
    const std::string why =
        "its fewest links that disconnect it are counted by a sweep of its own links: the exact "
        "sweep's frontier is 2 wide: at step 1 of 303 it already held 9 KiB, above the budget of 1 "
        "KiB; listed by flows, they are more than 1000000 sets";
    EXPECT_EQ(run.out, "-\t" + why + "\n");
    EXPECT_NE(run.err.find("planar-reliability-cli: -: " + why + "\n"), std::string::npos)
        << run.err;
    // Where flows list them, the sweep's budget is no matter: K3,3's nine sets of three.
    const std::string k33 = "1 4\n1 5\n1 6\n2 4\n2 5\n2 6\n3 4\n3 5\n3 6\n";
    const Outcome listed = Cli({"--max-memory", "16", "--network", "-"}, k33);
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out.substr(0, listed.out.find("\tP")), "-\tD=3\tC=6");
}

}  // namespace

namespace {

// A hardening plan beyond the sweep: what was found is printed all the same, the reason follows.
TEST(Cli, InvestmentsBeyondTheSweepKeepWhatWasFound) {
    const Outcome run = Cli({"--harden", "1", "--max-memory", "16", "--network", House});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, House + "\tD=2\tC=4\tP(0.1)=0.04\tP2(0.1)=0.044\terrP(0.1)=-9.1%\n");
    EXPECT_EQ(run.err, "planar-reliability-cli: " + House +
                           ": the exact sweep's frontier is 2 wide: at step 1 of 6 it already "
                           "held 9 KiB, above the budget of 1 KiB; the hardening plan and new "
                           "links need it\n");
}

}  // namespace

namespace {

// A network in pieces says which they are, the largest first, before its D = 0, C = 1.
TEST(Cli, PiecesAreNamed) {
    const Outcome run = Cli({"--network", "-"}, "a b\nb c\nc a\nd e\nf g\ng h\nh i\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("-: the network is in 3 pieces, apart already at every p (U = 1): f, "
                           "g, h, … (4 nodes); a, b, c (3 nodes); d, e (2 nodes)\n"),
              std::string::npos)
        << run.err;
    // Terminals in one piece: theirs is the answer, and the pieces are only named.
    const Outcome within = Cli({"--exact", "--terminals", "a,b", "--network", "-"},
                               "a b\nb c\nc a\nd e\nf g\ng h\nh i\n");
    EXPECT_EQ(within.status, 0) << within.err;
    EXPECT_NE(within.out.find("D=2\tC=2"), std::string::npos) << within.out;
    EXPECT_NE(within.out.find("U(0.1)=0.019\t"), std::string::npos) << within.out;
    EXPECT_NE(within.err.find("-: the network is in 3 pieces: f, g, h, … (4 nodes)"),
              std::string::npos)
        << within.err;
}

}  // namespace

namespace {

// Terminals on one network as GML and as GraphML: the same D, C and U from either file, and U
// sampled, with no sweep, agrees.
TEST(Cli, TerminalsAnswerAlikeFromEitherFormat) {
    const std::string zoo = EXAMPLES_DIR "/zoo/";
    for (const char* terminals : {"UK,GR", "NL,PT,RU", "IS,CY"}) {
        std::vector<nlohmann::json> answers;
        for (const char* file : {"Geant2012.gml", "Geant2012.graphml"}) {
            const Outcome run =
                Cli({"--json", "--exact", "--terminals", terminals, "--network", zoo + file});
            ASSERT_EQ(run.status, 0) << run.err;
            answers.push_back(nlohmann::json::parse(run.out));
        }
        for (const char* key : {"D", "C"}) EXPECT_EQ(answers[0][key], answers[1][key]) << terminals;
        const double u = answers[0]["estimates"][0]["U"];
        EXPECT_NEAR(answers[1]["estimates"][0]["U"].get<double>(), u, 1e-15) << terminals;
        // Sampled to 5 %: within three of its half-widths of U (a 95 % interval misses one time
        // in twenty).
        const Outcome sampled = Cli({"--json", "--sample", "--rel-error", "0.05", "--terminals",
                                     terminals, "--network", zoo + "Geant2012.gml"});
        const auto estimate = nlohmann::json::parse(sampled.out)["estimates"][0];
        const double half =
            (estimate["U_high"].get<double>() - estimate["U_low"].get<double>()) / 2;
        EXPECT_NEAR(estimate["U"].get<double>(), u, 3 * half) << terminals;
    }
}

}  // namespace

// Nodes that fail too: every node at one p, each at its own from a file or a graph file's node
// attribute; D, C, U and the cuts count nodes and links together (U against the enumeration of
// every element's state, in the test's comment), and the options' misuses are refused.
TEST(Cli, NodesThatFailToo) {
    const std::string path = "a b\nb c\n";
    // Lost: node b, either link, or a and c both failing... 0.23671 by enumeration.
    const Outcome all = Cli({"--json", "--exact", "--cuts", "--links", "-p", "0.1", "--node-p",
                             "0.1", "--network", "-"},
                            path);
    ASSERT_EQ(all.status, 0) << all.err;
    const auto found = nlohmann::json::parse(all.out);
    EXPECT_EQ(found["D"], 1);
    EXPECT_EQ(found["C"], 3);
    EXPECT_NEAR(found["estimates"][0]["U"].get<double>(), 0.23671, 1e-12);
    EXPECT_NEAR(found["estimates"][0]["P"].get<double>(), 0.3, 1e-12);
    EXPECT_EQ(found["node_p"], "every node at 0.1");
    std::vector<std::string> cuts;
    for (const auto& cut : found["cuts"]) cuts.push_back(cut.dump());
    std::sort(cuts.begin(), cuts.end());
    EXPECT_EQ(cuts,
              (std::vector<std::string>{R"([["a","b"]])", R"([["b","c"]])", R"([{"node":"b"}])"}));
    // Node b is in one cut; a leaf's failure spares its link's, and lowers U.
    EXPECT_NE(found["links"].dump().find(R"({"cuts":1,"node":"b",)"), std::string::npos)
        << found["links"].dump();
    EXPECT_NE(all.err.find("-: nodes fail too (every node at 0.1), each taking its links down"),
              std::string::npos)
        << all.err;

    // Only b fails, from a file: a and c never do, and are said to.
    const std::string nodes = ::testing::TempDir() + "/nodes.txt";
    std::ofstream(nodes) << "b 0,2\n";
    const Outcome file =
        Cli({"--json", "--exact", "-p", "0.1", "--node-p-file", nodes, "--network", "-"}, path);
    ASSERT_EQ(file.status, 0) << file.err;
    EXPECT_NEAR(nlohmann::json::parse(file.out)["estimates"][0]["U"].get<double>(), 0.352, 1e-12);
    EXPECT_NE(file.err.find(nodes + ": 2 nodes are not listed: they never fail"), std::string::npos)
        << file.err;

    // A graph file's node attribute.
    const std::string graphml = R"(<?xml version="1.0" encoding="UTF-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
<key id="q" for="node" attr.name="q" attr.type="double"/>
<graph edgedefault="undirected">
<node id="a"><data key="q">0.1</data></node><node id="b"><data key="q">0.1</data></node>
<node id="c"><data key="q">0.1</data></node>
<edge source="a" target="b"/><edge source="b" target="c"/>
</graph></graphml>
)";
    const Outcome attribute =
        Cli({"--json", "--exact", "-p", "0.1", "--node-p-attr", "q", "--network", "-"}, graphml);
    ASSERT_EQ(attribute.status, 0) << attribute.err;
    EXPECT_NEAR(nlohmann::json::parse(attribute.out)["estimates"][0]["U"].get<double>(), 0.23671,
                1e-12);

    struct Case {
        std::vector<std::string> arguments;
        std::string input;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {{"--node-p", "0.1", "--node-p-file", nodes, "--network", "-"},
         path,
         2,
         "give the nodes' p once: --node-p, --node-p-attr or --node-p-file"},
        {{"--node-p", "0.1", "--dual", "-"},
         "0 1\n1 0\n",
         2,
         "--node-p, --node-p-attr and --node-p-file take --network inputs"},
        {{"--node-p", "2", "--network", "-"}, path, 2, "--node-p: 2 is not between 0 and 1"},
        {{"--node-p-attr", "q", "--network", "-"},
         path,
         1,
         "-: an edge list's nodes have no attribute 'q' for their p: only GraphML and GML files "
         "give nodes attributes"},
        {{"--node-p-attr", "r", "--network", "-"},
         graphml,
         1,
         "-: the GraphML file's nodes have no attribute 'r' for their p (they have id, q)"},
        {{"--node-p", "0.1", "--polynomial", "--exact", "--network", "-"},
         path,
         1,
         "-: the polynomial counts sets of links that fail alike; where nodes fail too it is not "
         "given"},
    };
    for (const Case& each : cases) {
        const Outcome run = Cli(each.arguments, each.input);
        EXPECT_EQ(run.status, each.status) << each.message;
        EXPECT_NE(run.err.find(each.message), std::string::npos) << run.err;
    }
}

// Where nodes fail too, the exact U of a real backbone lies in the sampled interval.
TEST(Cli, NodesThatFailTooSampledAgreesWithExact) {
    const std::string abilene = EXAMPLES_DIR "/zoo/Abilene.graphml";
    const Outcome exact =
        Cli({"--json", "--exact", "-p", "0.05", "--node-p", "0.05", "--network", abilene});
    ASSERT_EQ(exact.status, 0) << exact.err;
    const Outcome sampled = Cli({"--json", "--sample", "--rel-error", "0.02", "-p", "0.05",
                                 "--node-p", "0.05", "--network", abilene});
    ASSERT_EQ(sampled.status, 0) << sampled.err;
    const double u = nlohmann::json::parse(exact.out)["estimates"][0]["U"].get<double>();
    const auto interval = nlohmann::json::parse(sampled.out)["estimates"][0];
    EXPECT_LE(interval["U_low"].get<double>(), u);
    EXPECT_GE(interval["U_high"].get<double>(), u);
}
