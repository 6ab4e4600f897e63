#include "NodeNames.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <unordered_map>

#include "LinkLine.h"

namespace {

// A node by its name, else by its file's id: a name wins over another node's id.
class Lookup {
  public:
    // The keys are views of the network's own strings, so the network must outlive the Lookup and
    // keep its names and ids unchanged meanwhile. emplace keeps the first entry: of two nodes with
    // one name, the lower index is found.
    explicit Lookup(const Network& network) {
        for (std::size_t v = 0; v < network.names.size(); ++v)
            names_.emplace(network.names[v], static_cast<int>(v));
        for (std::size_t v = 0; v < network.ids.size(); ++v)
            ids_.emplace(network.ids[v], static_cast<int>(v));
    }
    // Gives the node's index, or -1 where neither a name nor an id matches; callers must test for
    // it before they index with the result.
    int Find(std::string_view name) const {
        if (const auto at = names_.find(name); at != names_.end()) return at->second;
        const auto at = ids_.find(name);
        return at == ids_.end() ? -1 : at->second;
    }

  private:
    std::unordered_map<std::string_view, int> names_, ids_;
};

// Edits between two names (letters changed, added or dropped), counted up to `most` + 1.
std::size_t Edits(std::string_view a, std::string_view b, std::size_t most) {
    // The lengths' difference is the least number of edits there can be, so a pair too far apart
    // is settled without the table: sizes 2 and 5 with `most` 2 give 3. Past this line the whole
    // distance is counted, and callers need only ask whether it is within `most`.
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > most) return most + 1;
    // One row of the edit-distance table, reused for each letter of `a`: after step i, row[j] is
    // the edits from the first i letters of `a` to the first j of `b`.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Keeps the previous row's row[j - 1], which the loop has overwritten by the time row[j]
        // needs it. "ab" to "b": the row goes 0 1, then 1 1, then 2 1, so one edit.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Why `name` finds no node: it stands for several the file's reader told apart ("Jackson" for
// "Jackson (25)" and "Jackson (91)"), or it is close to some, or to none.
std::string NoNode(const Network& network, const std::string& name) {
    std::vector<std::string> twins, close;
    const std::string lower = LowerName(name);
    // Short names get no slack, as one edit would make most of them alike: under 4 bytes only the
    // lowered names' equality counts, from 4 to 7 one edit is allowed, from 8 on two. "Atlnta" has
    // 6, so "Atlanta" at one edit is offered.
    const std::size_t most = name.size() < 4 ? 0 : name.size() < 8 ? 1 : 2;
    for (std::size_t v = 0; v < network.names.size(); ++v) {
        const std::string_view each = network.names[v];
        // The size test comes first so that the two bytes after the name exist, and so that the
        // closing bracket is not one of them.
        if (each.size() > name.size() + 2 && each.starts_with(name) &&
            each.substr(name.size(), 2) == " (" && each.ends_with(")"))
            twins.push_back(ShownName(each));
        else if (Edits(LowerName(each), lower, most) <= most)
            close.push_back(ShownName(each));
    }
    // Shows at most five names, `last` standing before the final one shown; seven names give five
    // and then " and 2 more".
    auto listed = [](const std::vector<std::string>& names, const char* last) {
        std::string text;
        for (std::size_t k = 0; k < names.size() && k < 5; ++k)
            text += (k == 0                                            ? ""
                     : k + 1 == std::min<std::size_t>(names.size(), 5) ? last
                                                                       : ", ") +
                    ("'" + names[k] + "'");
        if (names.size() > 5) text += " and " + std::to_string(names.size() - 5) + " more";
        return text;
    };
    if (twins.size() > 1)
        return "'" + ShownName(name) + "' names " + std::to_string(twins.size()) + " nodes, " +
               listed(twins, " and ") + ": name one of them";
    // A single twin leaves nothing to choose between, so it is the first suggestion instead:
    // "Jackson" where only "Jackson (25)" exists asks whether that was meant.
    if (twins.size() == 1) close.insert(close.begin(), twins.front());
    return "no node named '" + ShownName(name) + "'" +
           (close.empty() ? "" : "; did you mean " + listed(close, " or ") + "?");
}

}  // namespace

std::vector<char> TerminalsOf(const Network& network, const std::string& list) {
    const Lookup lookup(network);
    std::vector<char> marked(network.names.size(), 0);
    // `run` holds the pieces since the last node found, commas put back; `names` is only for the
    // message about too few terminals. The shortest run that names a node wins: "NCAR, Boulder" is
    // tried as "NCAR" first, and grows by " Boulder" only because that finds none.
    std::string names, run;
    int count = 0;
    std::size_t start = 0;
    // `<=` lets the piece after a final comma, or an empty list, have its turn; start then passes
    // the size and the loop ends. An empty piece leaves an empty run empty, so unless a node has
    // an empty name, "a,,b" and "a,b," both read as a and b.
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        if (!run.empty()) run.push_back(',');
        run.append(list, start, comma - start);
        start = comma + 1;
        // Blanks after a comma belong to a name only where it has them.
        const std::size_t first = run.find_first_not_of(' ');
        const std::string trimmed = first == std::string::npos ? "" : run.substr(first);
        // The name without its leading blanks is tried first, then the run as written, for a node
        // whose name itself begins with a blank.
        const int id = lookup.Find(trimmed) >= 0 ? lookup.Find(trimmed) : lookup.Find(run);
        if (id >= 0) {
            // A node named twice counts once, so "a,a" is still too few.
            if (!marked[static_cast<std::size_t>(id)]) ++count;
            marked[static_cast<std::size_t>(id)] = 1;
            if (!names.empty()) names.append(", ");
            names.append(ShownName(trimmed));
            run.clear();
        }
    }
    // An unknown name takes all that follows it into the run: in "a,zz,b" the run ends as "zz,b",
    // though b is a node. Hence only the first piece is reported.
    if (!run.empty()) {
        // The first name that found no node, where the run of pieces started.
        const std::string first = run.substr(0, run.find(','));
        const std::size_t begin = first.find_first_not_of(' ');
        throw NameError{0,
                        NoNode(network, begin == std::string::npos ? first : first.substr(begin))};
    }
    if (count < 2)
        throw NameError{0, "name at least two terminals (" +
                               (count == 0 ? std::string("none") : "one: " + names) + ")"};
    return marked;
}

int NodeOf(const Network& network, const std::string& name) {
    const int id = Lookup(network).Find(name);
    if (id < 0) throw NameError{0, NoNode(network, name)};
    return id;
}

// Each line of a file of "name …" lines split into its fields (`numbered`: SplitLinkLine's),
// blank ones skipped: visit(line, fields).
template <class Visit>
void ForEachLine(std::string_view text, int numbered, Visit&& visit) {
    // One vector serves all the lines, so a visitor copies whatever it keeps.
    std::vector<std::string> fields;
    int line = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        ++line;
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        // Only the split is inside the try: its error has the line's number added here, while a
        // NameError thrown by `visit` passes through as it is. Blank lines are counted too, so the
        // numbers match an editor's.
        try {
            SplitLinkLine(text.substr(pos, end - pos), fields, numbered);
        } catch (const LinkLineError& error) {
            throw NameError{line, error.what};
        }
        pos = end + 1;
        if (!fields.empty()) visit(line, fields);
    }
}

std::vector<NewLink> CandidatesOf(const Network& network, std::string_view text, long double p) {
    const Lookup lookup(network);
    std::vector<NewLink> candidates;
    ForEachLine(text, 3, [&](int line, const std::vector<std::string>& fields) {
        if (fields.size() != 2 && fields.size() != 3)
            throw NameError{line, "expected \"u v\" or \"u v p\", found " +
                                      std::to_string(fields.size()) + " fields"};
        // Starts with the p given for all candidates; a third field replaces it below. Candidates
        // stay in the file's order, a pair given twice making two of them.
        NewLink candidate{lookup.Find(fields[0]), lookup.Find(fields[1]), p};
        for (const int k : {0, 1})
            if ((k == 0 ? candidate.u : candidate.v) < 0)
                throw NameError{line, NoNode(network, fields[k])};
        if (fields.size() == 3) {
            const auto own = LinkProbability(fields[2]);
            if (!own) throw NameError{line, "'" + ShownName(fields[2]) + "' is not a probability"};
            candidate.p = *own;
        }
        candidates.push_back(candidate);
    });
    return candidates;
}

std::vector<long double> NodePOf(const Network& network, std::string_view text,
                                 std::size_t& unlisted) {
    const Lookup lookup(network);
    std::vector<long double> nodeP(network.names.size(), 0);
    // Kept apart from nodeP because 0 is a p a line may give: "a 0" counts as listed, and a second
    // line for a is refused.
    std::vector<char> listed(network.names.size(), 0);
    ForEachLine(text, 2, [&](int line, const std::vector<std::string>& fields) {
        if (fields.size() != 2)
            throw NameError{
                line, "expected \"name p\", found " + std::to_string(fields.size()) + " fields"};
        const int node = lookup.Find(fields[0]);
        if (node < 0) throw NameError{line, NoNode(network, fields[0])};
        const auto p = LinkProbability(fields[1]);
        if (!p)
            throw NameError{
                line, "'" + ShownName(fields[1]) + "' is not a probability (a number from 0 to 1)"};
        // Tested by index rather than by the text, so a node given once by its name and once by
        // its id is caught as well.
        if (listed[static_cast<std::size_t>(node)])
            throw NameError{line, "node '" + ShownName(fields[0]) + "' is given twice"};
        listed[static_cast<std::size_t>(node)] = 1;
        nodeP[static_cast<std::size_t>(node)] = *p;
    });
    // Set only here, so a caller's `unlisted` is untouched when a line is refused.
    unlisted = static_cast<std::size_t>(std::count(listed.begin(), listed.end(), 0));
    return nodeP;
}

std::vector<double> WeightsOf(const Network& network, std::string_view text) {
    const Lookup lookup(network);
    std::vector<double> weight(network.names.size(), 0);
    std::vector<char> listed(network.names.size(), 0);
    ForEachLine(text, 2, [&](int line, const std::vector<std::string>& fields) {
        if (fields.size() != 2)
            throw NameError{line, "expected \"name weight\", found " +
                                      std::to_string(fields.size()) + " fields"};
        const int node = lookup.Find(fields[0]);
        if (node < 0) throw NameError{line, NoNode(network, fields[0])};
        // Text that is no number becomes -1 and is refused with the negative ones. The test is
        // written as !(value >= 0) so that NaN fails it too.
        const double value = FileNumber(fields[1]).value_or(-1);
        if (!(value >= 0) || !std::isfinite(value))
            throw NameError{line,
                            "'" + ShownName(fields[1]) + "' is not a weight (a number from 0 up)"};
        if (listed[static_cast<std::size_t>(node)])
            throw NameError{line, "node '" + ShownName(fields[0]) + "' is given twice"};
        listed[static_cast<std::size_t>(node)] = 1;
        weight[static_cast<std::size_t>(node)] = value;
    });
    return weight;
}

std::vector<double> WeightsOfAttribute(const Network& network, const std::string& name) {
    const auto found = network.nodeFigures.find(name);
    if (found == network.nodeFigures.end()) {
        std::string known;
        for (const auto& [each, figures] : network.nodeFigures)
            known += (known.empty() ? "" : ", ") + ShownName(each);
        throw NameError{
            0, "the nodes have no numeric attribute '" + ShownName(name) + "' for their weight" +
                   (known.empty() ? " (they have none)" : " (they have " + known + ")")};
    }
    std::vector<double> weight(found->second);
    for (std::size_t v = 0; v < weight.size(); ++v) {
        // NaN stands for a node without the attribute. It must be dealt with before the range
        // test, which would refuse it.
        if (std::isnan(weight[v])) {
            weight[v] = 0;
        } else if (!(weight[v] >= 0) || !std::isfinite(weight[v])) {
            // A stream writes -3 as "-3", where std::to_string would write "-3.000000".
            std::ostringstream shown;
            shown << weight[v];
            throw NameError{0, "node '" + ShownName(network.names[v]) + "': its " +
                                   ShownName(name) + " '" + shown.str() +
                                   "' is not a weight (a number from 0 up)"};
        }
    }
    return weight;
}

RiskGroups RiskGroupsOf(const Network& network, std::string_view text) {
    const Lookup lookup(network);
    // The links between each pair of nodes, the lower node first.
    std::map<std::pair<int, int>, std::vector<int>> between;
    for (std::size_t e = 0; e < network.links.size(); ++e) {
        // Parallel links share one entry, so a line naming their two ends puts them all in its
        // group.
        const auto [a, b] = std::minmax(network.links[e].u, network.links[e].v);
        between[{a, b}].push_back(static_cast<int>(e));
    }
    RiskGroups groups;
    // From a group's name to its place in the vectors of `groups`; firstLine and firstP run in
    // step with those and serve only the message about a second p.
    std::unordered_map<std::string, std::size_t> index;
    std::vector<int> firstLine;
    std::vector<std::string> firstP;
    bool first = true;
    ForEachLine(text, 0, [&](int line, const std::vector<std::string>& fields) {
        const bool header = first;
        first = false;
        if (fields.size() != 4)
            throw NameError{line, "expected \"group,p,u,v\", found " +
                                      std::to_string(fields.size()) + " fields"};
        const auto p = LinkProbability(fields[1]);
        // Only the first line that is not blank may be a header, and only if its second field is
        // no number at all: "p" is skipped, "2" is refused below. A header needs four fields like
        // any line, as their count is checked first.
        if (!p && header && !FileNumber(fields[1])) return;
        if (!p)
            throw NameError{
                line, "'" + ShownName(fields[1]) + "' is not a probability (a number from 0 to 1)"};
        int ends[2];
        for (const int k : {0, 1}) {
            ends[k] = lookup.Find(fields[2 + static_cast<std::size_t>(k)]);
            if (ends[k] < 0)
                throw NameError{line, NoNode(network, fields[2 + static_cast<std::size_t>(k)])};
        }
        const auto links = between.find(std::minmax(ends[0], ends[1]));
        if (links == between.end())
            throw NameError{line, "no link between '" + ShownName(fields[2]) + "' and '" +
                                      ShownName(fields[3]) + "'"};
        // groups.size() is read before the group is added, so a new name gets the place the
        // push_backs below fill; a known name keeps its old place.
        auto [at, fresh] = index.emplace(fields[0], groups.size());
        if (fresh) {
            groups.names.push_back(fields[0]);
            groups.p.push_back(*p);
            groups.links.emplace_back();
            firstLine.push_back(line);
            firstP.push_back(ShownName(fields[1]));
        } else if (groups.p[at->second] != *p) {
            // The parsed values are compared exactly, but the message shows both figures as the
            // file spells them.
            throw NameError{line, "group '" + ShownName(fields[0]) + "' fails with " +
                                      firstP[at->second] + " on line " +
                                      std::to_string(firstLine[at->second]) + ", here with " +
                                      ShownName(fields[1]) + ": give a group one p"};
        }
        std::vector<int>& members = groups.links[at->second];
        members.insert(members.end(), links->second.begin(), links->second.end());
    });
    // Lines may repeat a pair, or give it as a,b and then b,a, which lists link 0 as 0, 0; sorted
    // and made unique, each link is in its group once.
    for (std::vector<int>& members : groups.links) {
        std::sort(members.begin(), members.end());
        members.erase(std::unique(members.begin(), members.end()), members.end());
    }
    return groups;
}

RiskGroups RiskGroupsOfAttribute(const Network& network, const std::string& name, long double p) {
    const auto found = network.linkTexts.find(name);
    if (found == network.linkTexts.end()) {
        std::string known;
        for (const auto& [each, texts] : network.linkTexts)
            known += (known.empty() ? "" : ", ") + ShownName(each);
        throw NameError{
            0, "the edges have no attribute '" + ShownName(name) + "' naming their groups" +
                   (known.empty() ? " (they have none)" : " (they have " + known + ")")};
    }
    RiskGroups groups;
    std::unordered_map<std::string, std::size_t> index;
    const std::vector<std::string>& texts = found->second;
    for (std::size_t e = 0; e < texts.size() && e < network.links.size(); ++e) {
        std::string_view rest = texts[e];
        while (!rest.empty()) {
            const std::size_t end = rest.find_first_of(",;|");
            std::string_view piece = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            // The cast is needed because std::isspace is undefined for a negative char, as a byte
            // of UTF-8 can be.
            while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.front())))
                piece.remove_prefix(1);
            while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.back())))
                piece.remove_suffix(1);
            // Skips what lies between doubled separators or after a last one: "d1;;d2;" names two
            // groups.
            if (piece.empty()) continue;
            auto [at, fresh] = index.emplace(std::string(piece), groups.size());
            if (fresh) {
                groups.names.emplace_back(piece);
                groups.p.push_back(p);
                groups.links.emplace_back();
            }
            std::vector<int>& members = groups.links[at->second];
            // Links are visited in rising order, so a repeat within one link's text can only be
            // the group's last member: "d1;d1" on link 4 adds 4 once. The lists come out sorted
            // and without duplicates, with no pass afterwards.
            if (members.empty() || members.back() != static_cast<int>(e))
                members.push_back(static_cast<int>(e));
        }
    }
    if (groups.empty())
        throw NameError{0, "no link names a group in its attribute '" + ShownName(name) + "'"};
    return groups;
}
