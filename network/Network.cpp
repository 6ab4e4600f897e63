/*
 * Turns edge-list text into a Network, and dual-matrix text into a DualTable and back. ReadNetwork
 * cuts the text into lines, has SplitLinkLine part them into fields, numbers names through NameIds
 * in order of first sight, and holds a possible header row back until the other links are known.
 * FoldDirectedExport and then NoteAvailabilities work on the finished links, so the note judges
 * the p of the links that stay. The vectors links, linkP and linkRepair are matched by position
 * and must change together. Input that cannot be read throws NetworkError; oddities that can be
 * read become warnings.
 */
#include "Network.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <utility>

#include "BlockText.h"
#include "Exception.h"
#include "LinkFigures.h"
#include "LinkLine.h"
#include "NumberText.h"

// Works on UTF-8 bytes. Every branch writes as many bytes as it reads, so the result is as long as
// the text; letters outside A-Z and the Russian capitals are copied unchanged.
std::string LowerName(std::string_view text) {
    std::string lower;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (c >= 'A' && c <= 'Z') {
            lower += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xD0 && next >= 0x90 && next <= 0x9F) {  // А..П
            // А is D0 90 and а is D0 B0: the lead byte stays, the second rises by 0x20, and the
            // extra ++i steps over that second byte.
            lower += '\xD0', lower += static_cast<char>(next + 0x20), ++i;
        } else if (c == 0xD0 && next >= 0xA0 && next <= 0xAF) {  // Р..Я
            // From Р on the small letters lie under the next lead byte: Р is D0 A0, р is D1 80, so
            // the second byte goes down instead.
            lower += '\xD1', lower += static_cast<char>(next - 0x20), ++i;
        } else if (c == 0xD0 && next == 0x81) {  // Ё
            lower += "\xD1\x91", ++i;
        } else {
            lower += static_cast<char>(c);
        }
    }
    return lower;
}

namespace {

// Column titles a spreadsheet puts above two columns of node names, in the languages its users
// write them: the whole title or its first word ("Узел А", "node 1", "Site_A").
bool ColumnTitle(std::string_view field) {
    // Entries must be in lower case, since they are compared with a lowered field.
    static const char* const titles[] = {
        // English
        "source", "target", "from", "to", "src", "dst", "dest", "destination", "origin", "node",
        "node1", "node2", "start", "end", "head", "tail", "endpoint", "endpoint1", "endpoint2", "u",
        "v", "site", "city", "vertex", "name",
        // Russian
        "откуда", "куда", "от", "до", "из", "узел", "узел1", "узел2", "начало", "конец", "источник",
        "приёмник", "приемник", "сток", "вершина", "город", "пункт", "площадка",
        // German, French, Spanish, Italian, Portuguese
        "von", "nach", "quelle", "ziel", "knoten", "standort", "de", "vers", "origine", "noeud",
        "nœud", "départ", "arrivée", "origen", "destino", "desde", "hasta", "nodo", "da", "origem",
        "nó"};
    const std::string lower = LowerName(field);
    // "Site_A" gives "site"; with no blank, underscore or hyphen the whole title is taken. A real
    // node called "node 7" matches too, which is why ReadNetwork checks the names against the
    // other links before it drops the row.
    const std::string first = lower.substr(0, lower.find_first_of(" _-"));
    for (const char* title : titles)
        if (lower == title || first == title) return true;
    return false;
}

// A field that no one writes for a number: it holds a letter (a title of the p column).
bool Wordy(std::string_view field) {
    // The letter e is let through as an exponent, so "1e-3" is not wordy while "p" is. Bytes from
    // 0x80 up belong to non-ASCII characters, so a Cyrillic title counts as a word.
    for (const char c : field)
        if ((c >= 'a' && c <= 'z' && c != 'e') || (c >= 'A' && c <= 'Z' && c != 'E') ||
            static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

// Names to ids in one flat table of ids, open addressing, sized once from the lines: no node per
// name, so nothing of it stays behind in the heap once it is freed.
class NameIds {
  public:
    // `lines` must be no less than the number of lines read, as the table does not grow. The size
    // stays a power of two, which the mask in the lookup needs: 5 lines ask for 20 slots and get
    // 32, for at most 10 names.
    NameIds(NodeNames& names, std::size_t lines) : names_(names) {
        while (slots_ < 4 * lines) slots_ *= 2;  // two names a line, at most half full
        ids_.assign(slots_, -1);
    }
    // Gives the name's id, adding the name when it is new. The slots hold ids alone and the text
    // is compared through names_, so once names are dropped from names_ the table still holds
    // their ids and must not be asked again.
    int operator()(std::string_view name) {
        // Linear probing, wrapping at the table's end. It stops because at least half the slots
        // are free.
        for (std::size_t slot = hash_(name) & (slots_ - 1);; slot = (slot + 1) & (slots_ - 1)) {
            if (ids_[slot] < 0) {
                ids_[slot] = static_cast<int>(names_.size());
                names_.Add(name);
                return ids_[slot];
            }
            if (names_[static_cast<std::size_t>(ids_[slot])] == name) return ids_[slot];
        }
    }

  private:
    NodeNames& names_;
    std::size_t slots_ = 16;
    std::vector<int> ids_;
    std::hash<std::string_view> hash_;
};

// A link with its own p among links without, or the other way round.
NetworkError MixedProbabilities(int line, int firstLink, bool firstHasP) {
    return NetworkError(line,
                        std::string(firstHasP ? "no probability, where" : "a probability, where") +
                            " line " + std::to_string(firstLink) + " gives its link " +
                            (firstHasP ? "one" : "none") + ": give every link its p, or none",
                        NetworkError::Fault::Probability);
}

}  // namespace

// Works in two passes: the first only checks and may return with the network untouched, the second
// drops the reverses. It folds when every pair of nodes has as many links one way as the other, so
// two each way leave two parallel links.
void FoldDirectedExport(Network& network) {
    if (network.links.empty()) return;
    std::vector<std::pair<std::pair<int, int>, int>> ends;  // (low, high), +1 forward, -1 back
    ends.reserve(network.links.size());
    for (const Link& link : network.links)
        ends.push_back(
            {{std::min(link.u, link.v), std::max(link.u, link.v)}, link.u < link.v ? 1 : -1});
    // Brings the links of one pair of nodes together, so that the loop below can sum each run by
    // itself.
    std::sort(ends.begin(), ends.end());
    for (std::size_t k = 0; k < ends.size();) {
        std::size_t j = k;
        int balance = 0;
        for (; j < ends.size() && ends[j].first == ends[k].first; ++j) balance += ends[j].second;
        // One unbalanced pair is enough to keep the whole list: 1-2, 2-1, 2-3 sums to 0 for the
        // first pair but not for the second, and all three links stay.
        if (balance != 0) return;
        k = j;
    }
    // Kept: each link written low to high (with its own p, where links have one); its reverse,
    // later or earlier, goes.
    const std::size_t before = network.links.size();
    // `kept` is never ahead of `l`, so links are moved down in place without overwriting one still
    // to be read.
    std::size_t kept = 0;
    for (std::size_t l = 0; l < before; ++l) {
        if (network.links[l].u > network.links[l].v) continue;
        network.links[kept] = network.links[l];
        // The figures and texts that lie by link position move with the link; a vector missed here
        // would give links the values of others.
        if (!network.linkP.empty()) network.linkP[kept] = network.linkP[l];
        if (!network.linkRepair.empty()) network.linkRepair[kept] = network.linkRepair[l];
        for (auto& [name, texts] : network.linkTexts) texts[kept] = texts[l];
        ++kept;
    }
    network.links.resize(kept);
    if (!network.linkP.empty()) network.linkP.resize(kept);
    if (!network.linkRepair.empty()) network.linkRepair.resize(kept);
    for (auto& [name, texts] : network.linkTexts) texts.resize(kept);
    network.warnings.push_back(
        "every link appears in both directions, as a directed export "
        "writes it: read as " +
        std::to_string(network.links.size()) + " links, not " + std::to_string(before));
}

// The test for empty comes first because min_element would otherwise give the end iterator, which
// must not be read. A p of exactly 0.5 is enough to make this false.
bool LooksLikeAvailabilities(const std::vector<double>& linkP) {
    return !linkP.empty() && *std::min_element(linkP.begin(), linkP.end()) > 0.5;
}

std::string AvailabilityNote(const std::vector<double>& linkP) {
    if (!LooksLikeAvailabilities(linkP)) return {};
    std::ostringstream shown;
    // A stream writes 0.98 as "0.98", where std::to_string would give "0.980000".
    shown << *std::min_element(linkP.begin(), linkP.end());
    return "every link's p is above one half (the least " + shown.str() +
           "): these look like availabilities, the chance that a link works; a link's p here is "
           "the chance that it fails, 1 - availability";
}

void NoteAvailabilities(Network& network) {
    if (std::string note = AvailabilityNote(network.linkP); !note.empty())
        network.warnings.push_back(std::move(note));
}

std::optional<double> FileNumber(std::string_view text) {
    // A decimal comma, as Russian settings write it, read as the point.
    std::string point(text);
    // "0,01" becomes "0.01". "1,234.5" has a point and "1,2,3" two commas, so both keep their
    // commas and fail below.
    if (point.find('.') == std::string::npos && std::count(point.begin(), point.end(), ',') == 1)
        std::replace(point.begin(), point.end(), ',', '.');
    double value = 0;
    const char* const end = point.data() + point.size();
    const auto [at, error] = std::from_chars(point.data(), end, value);
    // The whole text must be used up, so "0.5x" is refused, as are an empty text and a number out
    // of double's range. from_chars ignores the locale, so the point is the decimal mark
    // everywhere.
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::optional<double> LinkProbability(std::string_view text) {
    const std::optional<double> p = FileNumber(text);
    // Written as a negated range so that NaN, which from_chars can read from "nan", is refused:
    // both of its comparisons are false.
    if (!p || !(*p >= 0 && *p <= 1)) return std::nullopt;
    return p;
}

std::string LinkPlace(const Network& network, int line) {
    return (network.edgeNumbers ? "edge " : "line ") + std::to_string(line);
}

std::string ShownName(std::string_view name) {
    if (name.size() <= MaxShownName) return std::string(name);
    // The byte at the cut exists, as the name is longer than the limit. While it continues a
    // character the cut moves back to that character's first byte, so a character across the limit
    // is left out whole.
    std::size_t cut = MaxShownName;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // UTF-8
    return std::string(name.substr(0, cut)) + "…";
}

Network ReadNetwork(std::string_view text) {
    return ReadNetwork(text, ColumnsOf(LinkFigure::P));
}

// Reads the links in one pass, then settles the header row, since only the other links can tell
// whether its words are nodes.
Network ReadNetwork(std::string_view text, const LinkColumns& columns) {
    if (text.size() > MaxNetworkBytes)
        throw NetworkError(0, "larger than " + std::to_string(MaxNetworkBytes >> 20) + " MiB",
                           NetworkError::Fault::TooLarge);
    // Left in place, the mark would become part of the first name, and a first title would not be
    // recognised.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a spreadsheet's UTF-8 mark
    Network network;
    // Counts blank and comment lines too, so it is an upper bound on links, as NameIds needs.
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    network.links.reserve(lines);
    NameIds id(network.names, lines);
    std::vector<std::string> fields;
    std::vector<std::string> header;  // the first line's two fields, while they may be titles
    int headerLine = 0;
    bool headerTitles = false;
    int firstLink = 0;  // the first link's line: whether it has its own p decides for all
    bool ownP = false;
    bool first = true;
    int line = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        ++line;
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        if (end - pos > MaxLineBytes)
            throw NetworkError(line, "longer than " + std::to_string(MaxLineBytes) + " bytes",
                               NetworkError::Fault::LineTooLong);
        const std::string_view content = text.substr(pos, end - pos);
        pos = end + 1;
        if (content.find('\0') != std::string_view::npos)
            throw NetworkError(line, "not text (a zero byte)", NetworkError::Fault::NotText);
        try {
            SplitLinkLine(content, fields);
        } catch (const LinkLineError& error) {
            throw NetworkError(line, error.what, NetworkError::Fault::Quote);
        }
        // Blank and comment lines leave before `first` is spent, so a header row may stand below
        // them.
        if (fields.empty()) continue;
        const auto withFigures = static_cast<std::size_t>(2 + columns.count);
        if (fields.size() != 2 && fields.size() != withFigures)
            throw NetworkError(
                line,
                columns.count > 1 && fields.size() > 2
                    ? "expected two node names and " + std::string(columns.words) + ", found " +
                          std::to_string(fields.size()) + " fields"
                    : "expected two node names, found " + std::to_string(fields.size()),
                NetworkError::Fault::TokenCount, static_cast<int>(fields.size()));
        const auto figure = [&](std::size_t k) {
            return columns.probability ? LinkProbability(fields[k]) : PositiveFigure(fields[k]);
        };
        const bool isFirst = std::exchange(first, false);
        // A first line of two column titles, or of a word where a figure stands, may be a
        // header row.
        const bool titles = isFirst && ColumnTitle(fields[0]) && ColumnTitle(fields[1]) &&
                            (fields.size() == 2 || !figure(2));
        // Two equal names are not held back: the Drop(2) further down relies on the two being
        // different. "from to 0.1" is read as a link at once, since its third field is a valid p.
        if (isFirst && fields[0] != fields[1] &&
            (titles || (fields.size() == withFigures && Wordy(fields[2])))) {
            header = fields, headerLine = line;  // decided once every other link is read
            headerTitles = titles;
            header.resize(2);
            continue;
        }
        std::optional<double> p, repair;
        if (fields.size() == withFigures) {
            for (std::size_t k = 2; k < withFigures; ++k)
                if (!figure(k))
                    throw NetworkError(line,
                                       "'" + ShownName(fields[k]) + "' is not a " +
                                           (columns.probability ? "probability" : "number") +
                                           ": a link's " +
                                           (columns.count == 1 ? "third field is "
                                                               : "third and fourth fields are ") +
                                           std::string(columns.words),
                                       NetworkError::Fault::Probability);
            p = figure(2);
            if (columns.count == 2) repair = figure(3);
        }
        // A link from a node to itself counts here as well, though it is left out below; a
        // held-back first line does not.
        if (firstLink == 0) firstLink = line, ownP = p.has_value();
        if (p.has_value() != ownP) throw MixedProbabilities(line, firstLink, ownP);
        // Ids are given before the self-link test, so the node of "x x" stays in the network
        // without a link.
        const int u = id(fields[0]), v = id(fields[1]);
        if (u == v) {
            network.warnings.push_back("line " + std::to_string(line) + ": a link from " +
                                       ShownName(fields[0]) +
                                       " to itself never disconnects anything; left out");
            continue;
        }
        // Pushed after the self-link test, so that linkP and linkRepair keep one entry for each
        // entry of links.
        if (p) network.linkP.push_back(*p);
        if (repair) network.linkRepair.push_back(*repair);
        network.links.push_back({u, v, line});
    }
    if (!header.empty()) {
        // Titles that name no node of another link head the columns; else they are two nodes.
        const std::size_t known = network.names.size();
        // Ids from `known` up are new. With "source,target" above "a,b", known is 2 and the titles
        // get 2 and 3, so they are dropped; with "from to" above "from x", "from" is already 0 and
        // the first line is a link.
        const int u = id(header[0]), v = id(header[1]);
        if (static_cast<std::size_t>(u) >= known && static_cast<std::size_t>(v) >= known) {
            network.names.Drop(2);
            network.warnings.push_back(
                "line " + std::to_string(headerLine) + " (" + ShownName(header[0]) + ", " +
                ShownName(header[1]) + ") is a header row, left out: " +
                (headerTitles ? "both are column titles and neither names a node of "
                                "another link"
                              : "its third field is a title where the others give a p, and "
                                "neither name names a node of another link"));
        } else {
            if (ownP) throw MixedProbabilities(headerLine, firstLink, ownP);
            // Put in front to keep the links in file order. linkP needs no entry, as the line
            // above has made sure that the other links have no p.
            network.links.insert(network.links.begin(), {u, v, headerLine});
        }
    }
    // Must follow the header's decision, since a first line kept as a link may be the reverse of
    // another.
    FoldDirectedExport(network);
    // Other figures, such as a length, can well be above one half, so they are not tested.
    if (columns.probability) NoteAvailabilities(network);
    return network;
}

// The number of rows sets the order n, and every row must then have n cells. Rows and columns are
// counted from 1 in the table and in messages.
DualTable ReadDualMatrix(std::string_view text) {
    const BlockRows rows = SplitBlock(text);
    if (rows.empty()) throw NetworkError(0, "empty");
    const std::size_t n = rows.size();
    if (n > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw NetworkError(0, "too many rows");
    DualTable table(static_cast<int>(n));
    // 64 bits hold the sum of any 32-bit diagonal. Only the sum is tested, so entries of 1 and -1
    // pass.
    std::int64_t diagonal = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int line = static_cast<int>(i + 1);
        if (rows[i].size() != n)
            throw NetworkError(line, std::to_string(rows[i].size()) + " cells where the " +
                                         std::to_string(n) + " rows ask for " + std::to_string(n));
        for (std::size_t j = 0; j < n; ++j) {
            std::int32_t value = 0;
            try {
                value = StrToInt(rows[i][j]);
            } catch (const EConvertError& error) {
                throw NetworkError(line, error.Message());
            }
            if (i == j) diagonal += value;
            table.Add(line, static_cast<int>(j + 1), value);
        }
    }
    if (diagonal != 0)
        throw NetworkError(0, "the diagonal sums to " + std::to_string(diagonal) + ", not 0");
    return table;
}

// Starts from a grid of "0" and writes over it the cells that the table stores. The table's rows
// and columns start at 1, the grid's at 0.
BlockRows DualMatrixRows(const DualTable& table) {
    const auto order = static_cast<std::size_t>(table.Order());
    BlockRows rows(order, std::vector<std::string>(order, "0"));
    for (int i = 1; i <= table.Order(); ++i)
        for (std::size_t cell = table.RowBegin(i); cell < table.RowEnd(i); ++cell)
            rows[i - 1][table.Col(cell) - 1] = std::to_string(table.Value(cell));
    return rows;
}
