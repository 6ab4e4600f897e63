/*
 * Turns GraphML or GML text into a Network by way of igraph. ReadGraphFile drives it: GraphML's
 * type words are mended first, igraph parses the text from memory, then the nodes' names, ids,
 * places and figures are taken from the graph, and last the links with theirs. The error handler,
 * warning handler and attribute table are igraph's settings, not the graph's, so Handlers swaps
 * them in before the parse and must outlive the graph. A failed parse comes back as an error code
 * with its reason in lastReason, and leaves as a NetworkError.
 */
#include "GraphFile.h"

#include <sstream>

#include <igraph.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// igraph's own reasons, kept for the message, instead of its aborting default; its warnings are
// the file's business, not the user's.
thread_local std::string lastReason;

// Returning from here, instead of aborting, lets the failing igraph call hand its error code to
// the caller. The cleanup macro frees what igraph had registered on its own stack up to the error;
// without it that memory would leak.
void KeepReason(const char* reason, const char*, int, igraph_error_t) {
    lastReason = reason ? reason : "";
    IGRAPH_FINALLY_FREE();
}

void Quiet(const char*, const char*, int) {}

// Each igraph setter returns the previous value, which the members keep and the destructor puts
// back, also when an exception ends the read. The C attribute table must be set before the parse,
// or igraph drops the file's attributes.
struct Handlers {
    Handlers()
        : error(igraph_set_error_handler(KeepReason)),
          warning(igraph_set_warning_handler(Quiet)),
          attributes(igraph_set_attribute_table(&igraph_cattribute_table)) {}
    ~Handlers() {
        igraph_set_error_handler(error);
        igraph_set_warning_handler(warning);
        igraph_set_attribute_table(attributes);
    }
    igraph_error_handler_t* error;
    igraph_warning_handler_t* warning;
    igraph_attribute_table_t* attributes;
};

struct Graph {
    igraph_t graph;
    // Set only once igraph has built the graph: after a failed read there is nothing valid for
    // igraph_destroy to free.
    bool made = false;
    ~Graph() {
        if (made) igraph_destroy(&graph);
    }
};

// The nodes' (or the edges') attributes and their types, listed once.
using Attributes = std::map<std::string, igraph_attribute_type_t>;

// igraph lists graph, node and edge attributes through three pairs of outputs; null skips a pair.
// If the listing fails the map stays empty, as for a graph without attributes. The map sorts by
// name, and the order of the names in messages follows from that.
Attributes AttributesOf(const igraph_t& graph, bool edges = false) {
    igraph_strvector_t names;
    igraph_vector_int_t types;
    igraph_strvector_init(&names, 0);
    igraph_vector_int_init(&types, 0);
    Attributes attributes;
    if ((edges ? igraph_cattribute_list(&graph, nullptr, nullptr, nullptr, nullptr, &names, &types)
               : igraph_cattribute_list(&graph, nullptr, nullptr, &names, &types, nullptr,
                                        nullptr)) == IGRAPH_SUCCESS)
        for (igraph_integer_t k = 0; k < igraph_strvector_size(&names); ++k)
            attributes[igraph_strvector_get(&names, k)] =
                static_cast<igraph_attribute_type_t>(VECTOR(types)[k]);
    igraph_vector_int_destroy(&types);
    igraph_strvector_destroy(&names);
    return attributes;
}

// The type has to match as well as the name, because the value is then read with the macro for
// that type: VAS for text, VAN for numbers.
bool Has(const Attributes& attributes, const char* name, igraph_attribute_type_t type) {
    const auto found = attributes.find(name);
    return found != attributes.end() && found->second == type;
}

enum class Ids { Strings, Numbers, None };

// A node's id as the file gives it: a string, or a number written as a whole one.
std::string IdOf(const igraph_t& graph, igraph_integer_t v, Ids ids) {
    if (ids == Ids::Strings) return VAS(&graph, "id", v);
    if (ids == Ids::Numbers) {
        const double id = VAN(&graph, "id", v);
        // A whole number is written without a fraction, so 16.0 becomes "16". The bound keeps the
        // cast within long long and below the size where doubles skip whole numbers. An id such as
        // 2.5, or NaN, falls through to the node's index.
        if (std::isfinite(id) && id == std::floor(id) && std::fabs(id) < 1e15)
            return std::to_string(static_cast<long long>(id));
    }
    return std::to_string(v);
}

Ids IdsOf(const Attributes& attributes) {
    return Has(attributes, "id", IGRAPH_ATTRIBUTE_STRING)    ? Ids::Strings
           : Has(attributes, "id", IGRAPH_ATTRIBUTE_NUMERIC) ? Ids::Numbers
                                                             : Ids::None;
}

// Works in two passes, since a label's count is final only after every node has been named. Two
// nodes labelled "London" with ids 16 and 17 both count under "London" in the first pass and
// become "London (16)" and "London (17)" in the second.
std::vector<std::string> NamesOf(const igraph_t& graph, const Attributes& attributes) {
    const igraph_integer_t n = igraph_vcount(&graph);
    const char* labelKey = Has(attributes, "label", IGRAPH_ATTRIBUTE_STRING)  ? "label"
                           : Has(attributes, "name", IGRAPH_ATTRIBUTE_STRING) ? "name"
                                                                              : nullptr;
    const Ids ids = IdsOf(attributes);
    std::vector<std::string> names(static_cast<std::size_t>(n));
    std::map<std::string, int> uses;
    for (igraph_integer_t v = 0; v < n; ++v) {
        const char* label = labelKey ? VAS(&graph, labelKey, v) : "";
        // An empty label counts as none, so a single unlabelled node gets its id even where the
        // others have labels.
        names[static_cast<std::size_t>(v)] = *label ? label : IdOf(graph, v, ids);
        ++uses[names[static_cast<std::size_t>(v)]];
    }
    // One label on two nodes: both told apart by their ids.
    for (igraph_integer_t v = 0; v < n; ++v) {
        std::string& name = names[static_cast<std::size_t>(v)];
        // The lookup uses the name before its suffix is added, which is the key the first pass
        // counted.
        if (uses[name] > 1) name += " (" + IdOf(graph, v, ids) + ")";
    }
    return names;
}

// Needs both attributes as numbers, else no node has a place. The vectors run in node order, x for
// longitude and y for latitude.
Places PlacesOf(const igraph_t& graph, const Attributes& attributes) {
    Places places;
    if (!Has(attributes, "Longitude", IGRAPH_ATTRIBUTE_NUMERIC) ||
        !Has(attributes, "Latitude", IGRAPH_ATTRIBUTE_NUMERIC))
        return places;
    for (igraph_integer_t v = 0; v < igraph_vcount(&graph); ++v) {
        places.x.push_back(VAN(&graph, "Longitude", v));
        places.y.push_back(VAN(&graph, "Latitude", v));
    }
    return places;
}

// Each link's (or node's) own figure from the edges' (nodes') attribute `name`, numeric or text,
// on every one: a p from 0 to 1, or a figure above 0 where `what` names another than the p
// ("MTBF", "length").
std::vector<double> AttributePOf(const igraph_t& graph, const std::string& name, const char* kind,
                                 bool edges, bool whereGiven, std::string_view what = "p") {
    const bool probability = what == "p";
    const Attributes attributes = AttributesOf(graph, edges);
    const char* const whose = edges ? "edges" : "nodes";
    const bool numeric = Has(attributes, name.c_str(), IGRAPH_ATTRIBUTE_NUMERIC);
    if (!numeric && !Has(attributes, name.c_str(), IGRAPH_ATTRIBUTE_STRING)) {
        // Empty means that no link or node has a figure of its own; the caller then leaves the
        // network's list empty too.
        if (whereGiven) return {};
        std::string known;
        for (const auto& [each, type] : attributes)
            if (type == IGRAPH_ATTRIBUTE_NUMERIC || type == IGRAPH_ATTRIBUTE_STRING)
                known += (known.empty() ? "" : ", ") + ShownName(each);
        throw NetworkError(0,
                           std::string("the ") + kind + " file's " + whose +
                               " have no attribute '" + ShownName(name) + "' for their " +
                               std::string(what) +
                               (known.empty() ? " (they have none)" : " (they have " + known + ")"),
                           NetworkError::Fault::Probability);
    }
    std::vector<double> found;
    const igraph_integer_t count = edges ? igraph_ecount(&graph) : igraph_vcount(&graph);
    for (igraph_integer_t k = 0; k < count; ++k) {
        std::optional<double> p;
        std::string text;
        if (numeric) {
            const double value =
                edges ? EAN(&graph, name.c_str(), k) : VAN(&graph, name.c_str(), k);
            std::ostringstream shown;
            // NaN is igraph's mark for a number the file does not give. It leaves the text empty,
            // which the message below words as "is missing".
            if (!std::isnan(value)) shown << value;
            text = shown.str();
            // NaN fails both tests. A p may be 0 or 1 exactly, while an MTBF, MTTR or length must
            // be finite and above 0, so 0 is refused there.
            if (probability ? value >= 0 && value <= 1 : std::isfinite(value) && value > 0)
                p = value;
        } else {
            text = edges ? EAS(&graph, name.c_str(), k) : VAS(&graph, name.c_str(), k);
            p = probability ? LinkProbability(text) : PositiveFigure(text);
        }
        // One bad value refuses the whole file, so a returned list has a figure for every edge or
        // node, at igraph's index. The message counts from 1.
        if (!p)
            throw NetworkError(
                static_cast<int>(k + 1),
                (edges ? "edge " : "node ") + std::to_string(k + 1) + ": its " + ShownName(name) +
                    (text.empty() ? " is missing"
                                  : " '" + ShownName(text) + "' is not a " +
                                        (probability ? "probability" : "number")) +
                    (probability ? " (a number from 0 to 1)"
                                 : " (its " + std::string(what) + ", a number above 0)"),
                NetworkError::Fault::Probability);
        found.push_back(*p);
    }
    return found;
}

}  // namespace

// GraphML's attribute types as other writers spell them, in the words igraph reads: "integer"
// (as the Internet Topology Zoo writes some keys) is "double", which holds any of its values, and
// so on; a type no reader knows is read as text. Gives the text unchanged where every type is
// GraphML's own.
std::string NormalisedTypes(std::string_view text, std::vector<std::string>& warnings) {
    static const std::pair<const char*, const char*> synonyms[] = {
        {"integer", "double"}, {"bool", "boolean"},  {"str", "string"},     {"text", "string"},
        {"real", "double"},    {"number", "double"}, {"numeric", "double"}, {"decimal", "double"}};
    static const char* const own[] = {"boolean", "int", "long", "float", "double", "string"};
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find("attr.type"); at != std::string_view::npos;
         at = text.find("attr.type", at + 1)) {
        // Steps over the nine characters of attr.type, then over blanks and the equals sign, to
        // the opening quote. Without a quote this is no attribute that can be rewritten, and the
        // search goes on.
        std::size_t q = at + 9;
        while (q < text.size() && (text[q] == ' ' || text[q] == '=')) ++q;
        if (q >= text.size() || (text[q] != '"' && text[q] != '\'')) continue;
        const std::size_t end = text.find(text[q], q + 1);
        if (end == std::string_view::npos) break;
        const std::string_view type = text.substr(q + 1, end - q - 1);
        const std::string lower = LowerName(type);
        const char* as = nullptr;
        for (const auto& [name, word] : synonyms)
            if (lower == name) as = word;
        bool known = false;
        for (const char* name : own) known = known || type == name;
        if (!as && !known) {
            as = "string";
            // Said only for an unknown word: a synonym such as "integer" is replaced in silence.
            warnings.push_back("attribute type '" + ShownName(type) +
                               "' is no GraphML type: read as text");
        }
        if (!as) continue;
        // Copies everything since the last replacement up to and including the opening quote, then
        // the new word. The closing quote at `end` goes with the next piece, so
        // attr.type="integer" becomes attr.type="double" with all around it kept.
        out.append(text, from, q + 1 - from);
        out += as;
        from = end;
    }
    // An empty string stands for "nothing replaced", and the caller then goes on with its own
    // text. After a replacement `from` cannot be 0, as it lies behind the attribute's name.
    if (from == 0) return {};
    out.append(text, from);
    return out;
}

Network ReadGraphFile(std::string_view text, NetworkFormat format, const std::string& linkP,
                      const std::string& nodeP, bool whereGiven) {
    return ReadGraphFile(text, format, NetworkAttributes{linkP, nodeP, whereGiven});
}

Network ReadGraphFile(std::string_view text, NetworkFormat format, const NetworkAttributes& given) {
    const std::string& linkP = given.linkP;
    const std::string& nodeP = given.nodeP;
    const bool whereGiven = given.whereGiven;
    const char* const kind = format == NetworkFormat::GML ? "GML" : "GraphML";
    // Declared before the graph, so destroyed after it: igraph_destroy still needs the attribute
    // table to free the attributes.
    const Handlers handlers;
    std::vector<std::string> typeWarnings;
    // Has to live to the end of the read, since `text` may become a view of it and the stream
    // reads from that memory.
    const std::string normalised =
        format == NetworkFormat::GraphML ? NormalisedTypes(text, typeWarnings) : std::string();
    if (!normalised.empty()) text = normalised;
    // igraph reads a stream: the text in memory as one, never a file of its own.
    std::unique_ptr<FILE, int (*)(FILE*)> stream(
        fmemopen(const_cast<char*>(text.data()), text.size(), "r"), std::fclose);
    if (!stream || text.empty())
        throw NetworkError(0, std::string("not a ") + kind + " file: it is empty",
                           NetworkError::Fault::Graph);
    Graph graph;
    // The reason lasts for the whole thread; without this, an earlier file's reason could be given
    // for this one.
    lastReason.clear();
    const igraph_error_t read = format == NetworkFormat::GML
                                    ? igraph_read_graph_gml(&graph.graph, stream.get())
                                    : igraph_read_graph_graphml(&graph.graph, stream.get(), 0);
    if (read != IGRAPH_SUCCESS)
        throw NetworkError(0,
                           std::string("not a ") + kind + " file: " +
                               (lastReason.empty() ? "igraph cannot read it" : lastReason),
                           NetworkError::Fault::Graph);
    graph.made = true;

    Network network;
    network.edgeNumbers = true;
    network.warnings = std::move(typeWarnings);
    const Attributes attributes = AttributesOf(graph.graph);
    for (const std::string& name : NamesOf(graph.graph, attributes)) network.names.Add(name);
    // The file's own ids as well, where they are not the names: lists of nodes written by id
    // (groups, weights, terminals) find them.
    if (const Ids ids = IdsOf(attributes); ids != Ids::None) {
        bool differ = false;
        for (igraph_integer_t v = 0; v < igraph_vcount(&graph.graph); ++v) {
            const std::string id = IdOf(graph.graph, v, ids);
            differ = differ || id != network.names[static_cast<std::size_t>(v)];
            network.ids.Add(id);
        }
        // Where every id equals its name the second list would add nothing, so it is dropped.
        if (!differ) network.ids = {};
    }
    network.places = PlacesOf(graph.graph, attributes);
    for (const auto& [name, type] : attributes) {
        if (type != IGRAPH_ATTRIBUTE_NUMERIC) continue;
        std::vector<double>& figures = network.nodeFigures[name];
        for (igraph_integer_t v = 0; v < igraph_vcount(&graph.graph); ++v)
            figures.push_back(VAN(&graph.graph, name.c_str(), v));
    }
    const Attributes edgeAttributes = AttributesOf(graph.graph, true);
    auto edgeText = [&](const std::string& name, igraph_attribute_type_t type,
                        igraph_integer_t e) -> std::string {
        if (type == IGRAPH_ATTRIBUTE_STRING) return EAS(&graph.graph, name.c_str(), e);
        const double value = EAN(&graph.graph, name.c_str(), e);
        std::ostringstream shown;
        if (!std::isnan(value)) shown << value;
        return shown.str();
    };
    std::vector<double> edgeP, edgeRepair;
    // The pair is split at its first comma: "mtbf,mttr" gives MTBF from "mtbf" and MTTR from
    // "mttr". Both are demanded even with whereGiven, hence the false in both calls.
    if (given.figure == LinkFigure::Hours) {
        // Two attributes, "mtbf,mttr".
        const std::size_t comma = linkP.find(',');
        if (comma == std::string::npos)
            throw NetworkError(0,
                               (linkP.empty() ? std::string("--mtbf-mttr")
                                              : "--link-p '" + ShownName(linkP) + "'") +
                                   ": name the edges' two attributes of MTBF and MTTR in "
                                   "hours with --link-p, as \"mtbf,mttr\"",
                               NetworkError::Fault::Probability);
        edgeP = AttributePOf(graph.graph, linkP.substr(0, comma), kind, true, false, "MTBF");
        edgeRepair = AttributePOf(graph.graph, linkP.substr(comma + 1), kind, true, false, "MTTR");
    } else if (!linkP.empty()) {
        edgeP = AttributePOf(graph.graph, linkP, kind, true, whereGiven,
                             given.figure == LinkFigure::Km ? "length" : "p");
    }
    // Goes straight into the network because no node is left out; the edges' figures wait for the
    // loop below, which drops self-loops.
    if (!nodeP.empty()) network.nodeP = AttributePOf(graph.graph, nodeP, kind, false, whereGiven);
    int loops = 0;
    for (igraph_integer_t e = 0; e < igraph_ecount(&graph.graph); ++e) {
        const int u = static_cast<int>(IGRAPH_FROM(&graph.graph, e));
        const int v = static_cast<int>(IGRAPH_TO(&graph.graph, e));
        if (u == v) {
            // Only the first loop is named and the rest are counted: three loops give one warning
            // for the first and one of "2 more links".
            if (++loops == 1)
                network.warnings.push_back("edge " + std::to_string(e + 1) + ": a link from " +
                                           ShownName(network.names[static_cast<std::size_t>(u)]) +
                                           " to itself never disconnects anything; left out");
            // Leaves before anything is pushed, so links, linkTexts, linkP and linkRepair stay
            // parallel. The kept links hold their edge numbers: with a loop at edge 2, links 0 and
            // 1 are edges 1 and 3.
            continue;
        }
        network.links.push_back({u, v, static_cast<int>(e + 1)});
        for (const auto& [name, type] : edgeAttributes)
            if (type == IGRAPH_ATTRIBUTE_STRING || type == IGRAPH_ATTRIBUTE_NUMERIC)
                network.linkTexts[name].push_back(edgeText(name, type, e));
        if (!edgeP.empty()) network.linkP.push_back(edgeP[static_cast<std::size_t>(e)]);
        if (!edgeRepair.empty())
            network.linkRepair.push_back(edgeRepair[static_cast<std::size_t>(e)]);
    }
    if (loops > 1)
        network.warnings.push_back(std::to_string(loops - 1) +
                                   " more links from a node to itself left out");
    if (igraph_is_directed(&graph.graph)) {
        network.warnings.push_back(std::string("the ") + kind +
                                   " file's graph is directed: its links are read without their "
                                   "direction");
        // Comes after the loop, when each link already has its texts and figures beside it.
        FoldDirectedExport(network);
    }
    // Hours and lengths are no fractions of 1, so only figures given as a p or an availability are
    // looked at here.
    if (given.figure == LinkFigure::P || given.figure == LinkFigure::Availability)
        NoteAvailabilities(network);
    return network;
}
