/*
 * Turns node names typed by the user into node ids, for a terminal list and for lines of candidate
 * links. Both functions build a Lookup over the network's names and refuse bad input by throwing a
 * NameError. It carries the line number for candidate lines and 0 for the terminal list, which has
 * no lines.
 */
#include "NodeNames.h"

#include <unordered_map>

#include "LinkLine.h"

namespace {

// The keys are views of the network's own names, so the network must outlive the Lookup and keep
// its names unchanged.
class Lookup {
  public:
    explicit Lookup(const Network& network) {
        // emplace keeps the first entry, so a name that occurred twice would find the lower id.
        for (std::size_t v = 0; v < network.names.size(); ++v)
            ids_.emplace(network.names[v], static_cast<int>(v));
    }
    int Find(std::string_view name) const {
        const auto at = ids_.find(name);
        return at == ids_.end() ? -1 : at->second;
    }

  private:
    std::unordered_map<std::string_view, int> ids_;
};

}  // namespace

std::vector<char> TerminalsOf(const Network& network, const std::string& list) {
    const Lookup lookup(network);
    std::vector<char> marked(network.names.size(), 0);
    // run gathers pieces until they make a known name, because a name may itself hold commas. With
    // a node "a,b" and no node "a", the list "a,b,c" tries "a", then "a,b", which matches, and
    // starts afresh at "c". The shortest match wins.
    std::string names, run;
    int count = 0;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        if (!run.empty()) run.push_back(',');
        run.append(list, start, comma - start);
        start = comma + 1;
        // Blanks after a comma belong to a name only where it has them.
        const std::size_t first = run.find_first_not_of(' ');
        const std::string trimmed = first == std::string::npos ? "" : run.substr(first);
        const int id = lookup.Find(trimmed) >= 0 ? lookup.Find(trimmed) : lookup.Find(run);
        if (id >= 0) {
            // Counts distinct nodes, so "A,A" is still one terminal and is refused below.
            if (!marked[static_cast<std::size_t>(id)]) ++count;
            marked[static_cast<std::size_t>(id)] = 1;
            if (!names.empty()) names.append(", ");
            names.append(ShownName(trimmed));
            run.clear();
        }
    }
    // Text left over here never became a name, however many pieces were joined to it.
    if (!run.empty()) throw NameError{0, "no node named '" + ShownName(run) + "'"};
    if (count < 2)
        throw NameError{0, "name at least two terminals (" +
                               (count == 0 ? std::string("none") : "one: " + names) + ")"};
    return marked;
}

std::vector<Request::Candidate> CandidatesOf(const Network& network, std::string_view text,
                                             long double p) {
    const Lookup lookup(network);
    std::vector<Request::Candidate> candidates;
    std::vector<std::string> fields;
    int line = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        // Counted before blank lines are skipped, so that messages give the line as an editor
        // shows it.
        ++line;
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        try {
            SplitLinkLine(text.substr(pos, end - pos), fields);
        } catch (const LinkLineError& error) {
            throw NameError{line, error.what};
        }
        pos = end + 1;
        if (fields.empty()) continue;
        if (fields.size() != 2 && fields.size() != 3)
            throw NameError{line, "expected \"u v\" or \"u v p\", found " +
                                      std::to_string(fields.size()) + " fields"};
        // A link without a third field takes the caller's p. Find gives -1 for an unknown name,
        // which the loop below turns into an error before the candidate is stored.
        Request::Candidate candidate{lookup.Find(fields[0]), lookup.Find(fields[1]), p};
        for (const int k : {0, 1})
            if ((k == 0 ? candidate.u : candidate.v) < 0)
                throw NameError{line, "no node named '" + ShownName(fields[k]) + "'"};
        if (fields.size() == 3) {
            const auto own = LinkProbability(fields[2]);
            if (!own) throw NameError{line, "'" + ShownName(fields[2]) + "' is not a probability"};
            candidate.p = *own;
        }
        candidates.push_back(candidate);
    }
    return candidates;
}
