#include "Lookalikes.h"

#include <string>
#include <unordered_map>

namespace {

std::string Lower(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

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

bool Usable(std::string_view name) {
    return name.size() >= MinLetters && name.size() <= MaxLetters;
}

}  // namespace

std::vector<std::optional<int>> Lookalikes(const NodeNames& names, const std::vector<int>& leaves) {
    std::vector<std::optional<int>> found(leaves.size());
    // Each leaf's name, lowered, and its deletions, pointing back at the leaf.
    std::unordered_multimap<std::string, std::size_t> keys;
    for (std::size_t k = 0; k < leaves.size(); ++k) {
        const std::string_view name = names[static_cast<std::size_t>(leaves[k])];
        if (!Usable(name)) continue;
        const std::string lower = Lower(name);
        keys.emplace(lower, k);
        Deletions(lower, [&](const std::string& variant) { keys.emplace(variant, k); });
    }
    if (keys.empty()) return found;
    auto match = [&](const std::string& key, int node) {
        const auto [from, to] = keys.equal_range(key);
        for (auto it = from; it != to; ++it)
            if (leaves[it->second] != node && !found[it->second]) found[it->second] = node;
    };
    for (std::size_t node = 0; node < names.size(); ++node) {
        const std::string_view name = names[node];
        if (!Usable(name)) continue;
        const std::string lower = Lower(name);
        match(lower, static_cast<int>(node));
        Deletions(lower,
                  [&](const std::string& variant) { match(variant, static_cast<int>(node)); });
    }
    return found;
}
