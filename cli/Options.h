#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

#include "Answers.h"
#include "Limits.h"
#include "LinkFigures.h"
#include "PictureOutput.h"
#include "Policy.h"

// The command line of planar-reliability-cli, read into what the run needs.
//
//   -p 0.05 --network a.edges --dual b.csv -> inputs a.edges (network), b.csv (dual); p = 0.05
//   --network a.edges                      -> p = 0.1
//   (nothing)                              -> 2, "give at least one --network FILE or --dual FILE"
//   -p 0 --network a.edges                 -> 2, "-p: 0 is not between 0 and 1"
//   --rel-error 0.05 --network a.edges     -> 2, "--rel-error goes with --sample"
//   --help                                 -> 0, the usage on `out`
//   --node-p 0.01 --network a.edges        -> every node fails with 0.01
//   --node-p 0.01 --node-p-file n.txt ...  -> 2, "give the nodes' p once: --node-p,
//                                             --node-p-attr or --node-p-file"

struct Input {
    enum class Kind { Network, Dual } kind;
    std::string file;  // "-" is standard input
};

struct CliOptions {
    bool json = false;
    bool exact = false;   // also U(p), by the exact sweep
    bool sample = false;  // also U(p), sampled with its interval
    // What the run may spend: the sweep's budget (--max-memory), sampling's relative error,
    // seconds for each p, seed and threads, the tool's defaults until given.
    Policy policy = Policy::Tool();
    std::vector<long double> probabilities;  // DefaultP when none was given
    bool pGiven = false;                     // -p named: every link fails with it
    std::string linkP;  // --link-p NAME: the graph file's edge attribute of each link's own p
    // What those figures are, where not the p: --availability, --mtbf-mttr, or --per-km RATE
    // (the length in km, the great-circle distance where none is given) with --mttr HOURS.
    bool availability = false, hours = false;
    PerKm perKm = {};  // rate 0: not given
    LinkFigure Figure() const {
        return availability     ? LinkFigure::Availability
               : hours          ? LinkFigure::Hours
               : perKm.rate > 0 ? LinkFigure::Km
                                : LinkFigure::P;
    }
    // U also as downtime a year and as nines: the p are shares of the time a link is down.
    bool Downtime() const {
        return availability || hours || (perKm.rate > 0 && perKm.repairHours > 0);
    }
    std::string terminals;  // --terminals A,B[,C...]: the nodes that must stay connected
    // Nodes that fail too: every node at --node-p (0: not given), or each at its own p, the graph
    // file's node attribute --node-p-attr NAME, or "name p" lines of --node-p-file FILE.
    long double nodeP = 0;
    std::string nodePAttr, nodePFile;
    // Shared-risk groups of links that fail together: "group,p,u,v" lines of --groups FILE, or
    // the groups named by the edge attribute --groups-attr NAME, each at --group-p.
    std::string groupsFile, groupsAttr;
    long double groupP = 0;
    bool NodesFail() const { return nodeP > 0 || !nodePAttr.empty() || !nodePFile.empty(); }
    // The questions' own options (Questions.h), each under its question's name.
    Answers questions;
    std::vector<Input> inputs;  // in the order given, --network and --dual mixed
    std::string dualOut;        // where to write the one network's dual, if given
    std::string plot;           // the first input's curve of U(p), FILE.svg or FILE.png
    std::string draw;           // the first input drawn, FILE.svg or FILE.png
    PictureSize drawSize;       // --size: its size at most, a map's of its own proportions
};

// The options, or the exit status at once (0 after --help, 2 on bad usage) with what was to
// say already written to `out` or `err`.
std::variant<CliOptions, int> ParseOptions(const std::vector<std::string>& arguments,
                                           std::ostream& out, std::ostream& err);
