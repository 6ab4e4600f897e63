#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "BlockText.h"
#include "DualTable.h"
#include "Limits.h"

// A network as users keep it: one link per line, "u v", "u,v", "u;v" or "u<TAB>v" as editors and
// spreadsheets write it, with a third field where each link fails with its own probability
// (LinkLine.h: quoted fields, names with blanks between tabs, commas or semicolons), "#" starting a
// comment, blank lines ignored. Parallel links count separately; a link from a node to itself never
// disconnects anything and is left out with a warning. What spreadsheets and exports add is read
// for what it is, each with a warning: a UTF-8 byte-order mark is skipped; a first line of two
// column titles (source, target, from, to, …) that name no node of another link is a header row; a
// list in which every link also appears reversed is a directed export, one link each. Input beyond
// MaxNetworkBytes, or a line beyond MaxLineBytes, is refused.
//
//   "a b\nb c  # note\n\nc a\n"  -> nodes a, b, c; links a-b, b-c, c-a
//   "1 2\n1 2\n"                  -> two parallel links 1-2
//   "1 2\n2 3\n3 1\n2 1\n"        -> four links: one reversed pair among others is parallel
//   "s11, s12\ns12;s13\n"         -> links s11-s12, s12-s13
//   "source,target\na,b\n"        -> link a-b; warning "line 1 (source, target) is a header row…"
//   "a b\nb a\nb c\nc b\n"        -> links a-b, b-c; warning "every link appears in both
//                                    directions…: read as 2 links, not 4"
//   "x x\n"                       -> node x, no link; warning "line 1: a link from x to itself..."
//   "a b 0.01\nb c 0.2\n"         -> links a-b, b-c, each failing with its own p (0.01, 0.2)
//   "1 2 3\n"                     -> NetworkError line 1 "'3' is not a probability: a link's
//                                    third field is its own p, a number from 0 to 1"
//   "1 2 0.1\n2 3\n"              -> NetworkError line 2 "no probability, where line 1 gives
//                                    its link one: give every link its p, or none"
//   "1 2 3 4\n"                   -> NetworkError line 1 "expected two node names, found 4"

struct Link {
    int u, v;
    int line;  // 1-based, for messages
};

// The nodes' names, each stored once, end to end in one buffer: a million short names cost their
// characters and an offset each, not a string object each.
class NodeNames {
  public:
    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t node) const {
        const std::size_t begin = node == 0 ? 0 : ends_[node - 1];
        return std::string_view(text_).substr(begin, ends_[node] - begin);
    }
    // The name of node i is the i-th added. All of them fit MaxNetworkBytes: 32-bit ends.
    void Add(std::string_view name) {
        text_.append(name);
        ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    }
    // The last `count` names taken back.
    void Drop(std::size_t count) {
        ends_.resize(ends_.size() - count);
        text_.resize(ends_.empty() ? 0 : ends_.back());
    }

  private:
    std::string text_;
    std::vector<std::uint32_t> ends_;
};

// Where a file puts its nodes, when it does: longitude and latitude (x, y) as the Internet
// Topology Zoo writes them, NaN for a node without; empty when the file gives none.
struct Places {
    std::vector<double> x, y;
    bool Any() const { return !x.empty(); }
};

struct Network {
    NodeNames names;  // node i is names[i]
    // A graph file's node ids, by node, where some differ from the names (a label, or an id told
    // apart by it): a node may be named by its id too. Empty otherwise.
    NodeNames ids;
    std::vector<Link> links;
    std::vector<std::string> warnings;
    // Link::line is a line of an edge list, or an edge's number in a graph file (GraphML, GML).
    bool edgeNumbers = false;
    Places places;
    // Each link's own probability of failing, by position in `links`; empty where the file gives
    // none and every link fails with one p.
    std::vector<double> linkP;
    // Each link's MTTR in hours, by position, while linkP holds its MTBF as read (LinkFigures.h:
    // TakeFigures makes the two its p); empty otherwise.
    std::vector<double> linkRepair;
    // Each node's own probability of failing, by node, where a graph file's attribute gives it;
    // empty where nodes do not fail.
    std::vector<double> nodeP;
    // A graph file's numeric node attributes (customers, say), by name: by node, NaN for a node
    // without it.
    std::map<std::string, std::vector<double>> nodeFigures;
    // A graph file's edge attributes as texts (a number as it would be written), by name, by
    // position in `links`: what names a link's shared-risk groups (--groups-attr).
    std::map<std::string, std::vector<std::string>> linkTexts;
};

// A number as a file gives it: "0.01", "1e-3", "1500", or "0,01" with a decimal comma; nothing
// for any other text.
std::optional<double> FileNumber(std::string_view text);
// A link's own probability as a file gives it: a FileNumber from 0 to 1.
std::optional<double> LinkProbability(std::string_view text);

// A name in lower case, its Latin and Cyrillic capitals (UTF-8) lowered: "Узел А" -> "узел а".
std::string LowerName(std::string_view text);

// Links whose own p are all above one half were most likely given their availability (0.99…),
// not their chance to fail: a warning says so, and the figures stay as given.
//
//   p 0.99, 0.995, 0.98 -> "every link's p is above one half (the least 0.98): these look like
//                           availabilities, the chance that a link works; a link's p here is the
//                           chance that it fails, 1 - availability"
void NoteAvailabilities(Network& network);
bool LooksLikeAvailabilities(const std::vector<double>& linkP);
// The warning's words, empty where the p do not look like availabilities.
std::string AvailabilityNote(const std::vector<double>& linkP);

// Where a link is in its file, as messages say it: "line 5", or "edge 5" in a graph file.
std::string LinkPlace(const Network& network, int line);

// Every link written in both directions, as a directed export writes an undirected network: one
// of each pair kept, with a warning. One reversed pair among other links is a parallel link, and
// stays.
void FoldDirectedExport(Network& network);

class NetworkError : public std::runtime_error {
  public:
    // What went wrong, for callers that word it in their own language; what() says it in
    // English. `found` is the count of names on a TokenCount line.
    enum class Fault {
        TokenCount,
        NotText,
        TooLarge,
        Matrix,
        LineTooLong,
        Quote,
        Graph,
        Probability
    };

    NetworkError(int line, const std::string& what, Fault fault = Fault::Matrix, int found = 0)
        : std::runtime_error(what), line_(line), fault_(fault), found_(found) {}
    int Line() const { return line_; }  // 0 when the fault has no line
    Fault Kind() const { return fault_; }
    int Found() const { return found_; }

  private:
    int line_;
    Fault fault_;
    int found_;
};

// `columns`: what a link's fields past its two nodes hold (LinkFigures.h), its own p unless
// told: with two, a link's line has four fields, the fourth in linkRepair.
//   "a b 9990 10\n", MTBF and MTTR -> link a-b, linkP 9990, linkRepair 10
//   "a b 100\nb c x\n", a length    -> NetworkError line 2 "'x' is not a number: a link's
//                                      third field is its length in km, a number above 0"
struct LinkColumns;
Network ReadNetwork(std::string_view text);
Network ReadNetwork(std::string_view text, const LinkColumns& columns);

// A name as a message quotes it: its first MaxShownName bytes (whole characters) and "…".
std::string ShownName(std::string_view name);

// A dual adjacency matrix as the window opens it: rows of cells split as a paste is
// (BlockText.h), n x n, each cell an integer (StrToInt), the diagonal summing to zero. Faults
// are NetworkErrors with the row's line.
//
//   "0 1 1\n1 0 1\n1 1 0\n" -> the triangle
//   "0 1\n1 x\n"            -> line 2 "'x' is not a valid integer value"
//   "0 1 1\n1 0\n1 1 0\n"  -> line 2 "2 cells where the 3 rows ask for 3"
//   "1 0\n0 0\n"            -> "the diagonal sums to 1, not 0"
DualTable ReadDualMatrix(std::string_view text);

// The other way: every cell of the table as text, "0" where it holds nothing, as the window's
// grid and a CSV file want it.
BlockRows DualMatrixRows(const DualTable& table);
