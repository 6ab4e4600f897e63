// The registry of what the programs open: each kind recognised by its content, whatever the
// file is named, and the extensions the open dialog lists.
#include <gtest/gtest.h>

#include "FileFormats.h"

namespace {

TEST(FileFormats, RecognisedByContent) {
    struct Case {
        const char* text;
        FileKind kind;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\"?>\n<graphml xmlns=\"x\"><graph/></graphml>\n", FileKind::GraphML},
        {"Creator \"yEd\"\ngraph [\n node [ id 0 ]\n]\n", FileKind::GML},
        {"0 1\n1 0\n", FileKind::Matrix},
        {"0;2;1\n2;0;1\n1;1;0\n", FileKind::Matrix},
        {"a b\nb c\n", FileKind::EdgeList},
        {"1 2\n2 3\n", FileKind::EdgeList},
        {"a b 0,1\nb c 0.2\n", FileKind::EdgeList},
        {"1 2 0.1\n2 3 0.2\n", FileKind::EdgeList},
        {"# only a comment\n", FileKind::EdgeList},
        {"", FileKind::Matrix},
    };
    for (const Case& c : cases) EXPECT_EQ(RecogniseFile(c.text), c.kind) << c.text;
}

TEST(FileFormats, ExtensionsEachOnceInOrder) {
    const std::vector<FileKind> every{FileKind::Matrix, FileKind::EdgeList, FileKind::GraphML,
                                      FileKind::GML};
    EXPECT_EQ(ExtensionsOf(every), (std::vector<std::string_view>{"csv", "txt", "tsv", "edges",
                                                                  "edgelist", "graphml", "gml"}));
    const std::vector<FileKind> graphs{FileKind::GraphML, FileKind::GML};
    EXPECT_EQ(ExtensionsOf(graphs), (std::vector<std::string_view>{"graphml", "gml"}));
    // Every network kind has a reader; the matrix is a dual's table.
    for (const FileFormat& format : FileFormats())
        EXPECT_EQ(format.read == nullptr, format.kind == FileKind::Matrix) << format.name;
}

}  // namespace
