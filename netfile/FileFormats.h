#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "LinkFigures.h"
#include "Network.h"

// Every kind of file the programs open, in one list: a network as an edge list, GraphML or GML,
// and the window's matrix of a dual. Each gives how it is recognised (by its content, never by
// its name), how a network of it is read, its usual extensions, and the faults its reader reports
// (NetworkError::Fault), which each front end words in one table of its own.
//
//   "<?xml …<graphml …"          -> GraphML
//   "Creator \"x\"\ngraph [ …"   -> GML
//   "0 1\n1 0\n", "0;2;1\n…"     -> Matrix (a row whose first cell is a diagonal's 0)
//   "a b\nb c\n", "1 2\n2 3\n"   -> EdgeList
//   ExtensionsOf every kind      -> csv txt tsv edges edgelist graphml gml
enum class FileKind { Matrix, EdgeList, GraphML, GML };

// What a network file is read with: its edges' attribute of each link's own p, its nodes'
// attribute of each node's (graph files; an edge list gives a link's p in its third field).
// `whereGiven`: an attribute the file does not have leaves every link (node) at the one p typed
// (the window, which names no attribute but "p"), rather than being a fault.
// `figure`: what the links' own figures are where they are not their p (LinkFigures.h):
// availabilities; MTBF and MTTR, `linkP` then naming two attributes ("mtbf,mttr"); or lengths,
// `linkP` naming the edges' attribute of km, or empty for the distance between the link's ends,
// made a p by `perKm`.
struct NetworkAttributes {
    std::string linkP, nodeP;
    bool whereGiven = false;
    LinkFigure figure = LinkFigure::P;
    PerKm perKm = {};
};

struct FileFormat {
    FileKind kind;
    std::string_view name;
    std::vector<std::string_view> extensions;  // without the dot
    std::vector<NetworkError::Fault> faults;
    // Reads a network of this kind; null for the matrix, which is a dual's table
    // (ReadDualMatrix).
    Network (*read)(std::string_view text, const NetworkAttributes& attributes);
};

const std::vector<FileFormat>& FileFormats();
const FileFormat& FormatOf(FileKind kind);
// The kind of a text: a graph file by its start; else its first lines decide between a matrix
// and an edge list. Lines of two fields are links, unless they are a 2 x 2 table of counts with
// a zero diagonal; lines of a name, a name and a p are links with their own p; a line of another
// count of fields is a matrix's row when its first cell is a diagonal's 0, else an edge list's
// fault for its reader to name.
FileKind RecogniseFile(std::string_view text);
// The extensions of these kinds, each once, in the list's order.
std::vector<std::string_view> ExtensionsOf(std::span<const FileKind> kinds);
