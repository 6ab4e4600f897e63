/*
 * Holds the one table of file kinds and decides from a text's content which of them it is.
 * RecogniseFile settles the kind, FormatOf finds its row, and the row's read pointer leads to one
 * of the three readers at the top, which share a signature so that they fit the table. The table's
 * order counts: its front row is FormatOf's fallback, and ExtensionsOf lists extensions in that
 * order.
 */
#include "FileFormats.h"

#include <algorithm>
#include <optional>

#include "Exception.h"
#include "GraphFile.h"
#include "LinkLine.h"
#include "NetworkFormat.h"
#include "NumberText.h"

namespace {

using Fault = NetworkError::Fault;

Network ReadEdgeList(std::string_view text, const NetworkAttributes& attributes) {
    // With whereGiven a missing attribute is no fault, so the name is then passed over and the
    // links are read as usual.
    if (!attributes.nodeP.empty() && !attributes.whereGiven)
        throw NetworkError(0,
                           "an edge list's nodes have no attribute '" +
                               ShownName(attributes.nodeP) +
                               "' for their p: only GraphML and GML files give nodes attributes",
                           Fault::Probability);
    return ReadNetwork(text, ColumnsOf(attributes.figure));
}

Network ReadGraphML(std::string_view text, const NetworkAttributes& attributes) {
    return ReadGraphFile(text, NetworkFormat::GraphML, attributes);
}

Network ReadGML(std::string_view text, const NetworkAttributes& attributes) {
    return ReadGraphFile(text, NetworkFormat::GML, attributes);
}

// Nothing, rather than an exception, for a field that is no whole number, so callers can tell the
// count 0 from a name: "0" gives 0, "a" gives nullopt.
std::optional<std::int32_t> Count(const std::string& field) {
    try {
        return StrToInt(field);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

}  // namespace

const std::vector<FileFormat>& FileFormats() {
    static const std::vector<FileFormat> formats{
        {FileKind::Matrix,
         "matrix",
         {"csv", "txt", "tsv"},
         {Fault::Matrix, Fault::TooLarge},
         nullptr},
        {FileKind::EdgeList,
         "edge list",
         {"edges", "edgelist", "csv", "txt", "tsv"},
         {Fault::TokenCount, Fault::NotText, Fault::TooLarge, Fault::LineTooLong, Fault::Quote,
          Fault::Probability},
         ReadEdgeList},
        {FileKind::GraphML,
         "GraphML",
         {"graphml"},
         {Fault::Graph, Fault::Probability},
         ReadGraphML},
        {FileKind::GML, "GML", {"gml"}, {Fault::Graph, Fault::Probability}, ReadGML},
    };
    return formats;
}

const FileFormat& FormatOf(FileKind kind) {
    for (const FileFormat& format : FileFormats())
        if (format.kind == kind) return format;
    // For a kind without a row this is the matrix, whose read is null.
    return FileFormats().front();
}

FileKind RecogniseFile(std::string_view text) {
    switch (RecogniseNetwork(text)) {
        case NetworkFormat::GraphML: return FileKind::GraphML;
        case NetworkFormat::GML: return FileKind::GML;
        case NetworkFormat::EdgeList: break;
    }
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> fields;
    // Three lines with fields are enough: a 2 x 2 table has exactly two, so a third rules it out.
    for (std::size_t pos = 0; pos < text.size() && lines.size() < 3;) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        try {
            SplitLinkLine(text.substr(pos, end - pos), fields);
        } catch (const LinkLineError&) {
            return FileKind::EdgeList;  // its reader says what is wrong with it
        }
        if (!fields.empty()) lines.push_back(fields);
        pos = end + 1;
    }
    if (lines.empty())  // comments: a network without links
        return text.find('#') != std::string_view::npos ? FileKind::EdgeList : FileKind::Matrix;
    const bool pairs =
        std::all_of(lines.begin(), lines.end(), [](const auto& line) { return line.size() == 2; });
    // Links with their own p: a third field that is no count.
    const bool linksWithP = std::all_of(lines.begin(), lines.end(), [&](const auto& line) {
        // "a b 0.1" is a link with its p, but "0 2 1" may be a matrix's row, as its third field is
        // a count.
        return line.size() == 3 && !Count(line[2]) && LinkProbability(line[2]);
    });
    if (linksWithP) return FileKind::EdgeList;
    // An empty Count compares unequal to 0 as well, so a first cell "a" gives an edge list just as
    // a 1 does.
    if (!pairs) return Count(lines[0][0]) != 0 ? FileKind::EdgeList : FileKind::Matrix;
    if (lines.size() != 2) return FileKind::EdgeList;
    for (const auto& line : lines)
        for (const std::string& field : line)
            if (!Count(field)) return FileKind::EdgeList;  // names, not counts
    // "0 3" over "3 0" has the zero diagonal and is a matrix; "1 2" over "2 3" is two links.
    return Count(lines[0][0]) != 0 || Count(lines[1][1]) != 0 ? FileKind::EdgeList
                                                              : FileKind::Matrix;
}

std::vector<std::string_view> ExtensionsOf(std::span<const FileKind> kinds) {
    std::vector<std::string_view> extensions;
    for (const FileFormat& format : FileFormats()) {
        if (std::find(kinds.begin(), kinds.end(), format.kind) == kinds.end()) continue;
        for (const std::string_view extension : format.extensions)
            if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end())
                extensions.push_back(extension);
    }
    return extensions;
}
