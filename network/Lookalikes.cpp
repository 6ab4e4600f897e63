#include "Lookalikes.h"

#include <string>
#include <unordered_map>

namespace {

// The name with one byte left out at each place: two names within one letter of each other share
// one of these, or one is among the other's.
template <class Visit>
void Deletions(const std::string& name, Visit&& visit) {
    std::string variant;
    for (std::size_t at = 0; at < name.size(); ++at) {
        variant.assign(name, 0, at);
        variant.append(name, at + 1);
        visit(variant);
    }
}

// A name a slip could be told by: long enough, with no digit (ids and codes differ by design)
// and not one the reader told a twin label apart by ("Jackson (25)").
bool Usable(std::string_view name) {
    if (name.size() < MinLetters || name.size() > MaxLetters) return false;
    for (const char c : name)
        if (c >= '0' && c <= '9') return false;
    return !(name.ends_with(")") && name.find(" (") != std::string_view::npos);
}

}  // namespace

std::vector<std::optional<int>> Lookalikes(const Network& network, const std::vector<int>& leaves) {
    const NodeNames& names = network.names;
    std::vector<std::optional<int>> found(leaves.size());
    // Each leaf's one neighbour.
    std::vector<int> neighbour(names.size(), -1);
    for (const Link& link : network.links) neighbour[link.u] = link.v, neighbour[link.v] = link.u;
    auto near = [&](std::size_t k, int twin, bool caseOnly) {
        const int on = neighbour[static_cast<std::size_t>(leaves[k])];
        if (on == twin) return false;  // a leaf linked to its twin is two names meant as two
        if (caseOnly) return true;
        for (const Link& link : network.links)
            if ((link.u == twin && link.v == on) || (link.v == twin && link.u == on)) return true;
        return false;
    };
    // Each leaf's name, lowered, and its deletions, pointing back at the leaf.
    struct Key {
        std::size_t leaf;
        bool whole;  // the leaf's whole name, not one with a letter left out
    };
    std::unordered_multimap<std::string, Key> keys;
    for (std::size_t k = 0; k < leaves.size(); ++k) {
        const std::string_view name = names[static_cast<std::size_t>(leaves[k])];
        if (!Usable(name)) continue;
        const std::string lower = LowerName(name);
        keys.emplace(lower, Key{k, true});
        Deletions(lower, [&](const std::string& variant) { keys.emplace(variant, Key{k, false}); });
    }
    if (keys.empty()) return found;
    auto match = [&](const std::string& key, int node, bool whole) {
        const auto [from, to] = keys.equal_range(key);
        for (auto it = from; it != to; ++it) {
            const std::size_t k = it->second.leaf;
            if (leaves[k] != node && !found[k] && near(k, node, whole && it->second.whole))
                found[k] = node;
        }
    };
    for (std::size_t node = 0; node < names.size(); ++node) {
        const std::string_view name = names[node];
        if (!Usable(name)) continue;
        const std::string lower = LowerName(name);
        match(lower, static_cast<int>(node), true);
        Deletions(lower, [&](const std::string& variant) {
            match(variant, static_cast<int>(node), false);
        });
    }
    return found;
}
