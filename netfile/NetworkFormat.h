#pragma once

#include <string_view>

// What a network file holds, by its content and never by its name: GraphML (XML whose root is
// <graphml>), GML (a "graph [" list, perhaps after "Creator" and the like), else an edge list.
//
//   "<?xml version=\"1.0\"?>\n<graphml …"     -> GraphML
//   "Creator \"yEd\"\ngraph [\n  node [ …"     -> GML
//   "a b\nb c\n", "source,target\n…"          -> EdgeList
enum class NetworkFormat { EdgeList, GraphML, GML };

NetworkFormat RecogniseNetwork(std::string_view text);
