#include "Lookalikes.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>

namespace {

// A name with no byte left out.
constexpr std::size_t Whole = std::string::npos;

// The name with the byte at `skip` left out (none for Whole): two names within one letter of
// each other share one of these forms, or one is the other's whole. Hashed without building it.
std::uint64_t HashSkipping(std::string_view name, std::size_t skip) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (std::size_t at = 0; at < name.size(); ++at)
        if (at != skip) hash = (hash ^ static_cast<unsigned char>(name[at])) * 0x100000001b3ull;
    return hash;
}

bool EqualSkipping(std::string_view a, std::size_t skipA, std::string_view b, std::size_t skipB) {
    if (a.size() - (skipA != Whole) != b.size() - (skipB != Whole)) return false;
    for (std::size_t i = 0, j = 0;; ++i, ++j) {
        if (i == skipA) ++i;
        if (j == skipB) ++j;
        if (i >= a.size() || j >= b.size()) return i >= a.size() && j >= b.size();
        if (a[i] != b[j]) return false;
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
    // The links by their ends, found once a twin is met.
    std::unordered_set<std::uint64_t> linked;
    auto pair = [](int a, int b) {
        return static_cast<std::uint64_t>(std::min(a, b)) << 32 |
               static_cast<std::uint32_t>(std::max(a, b));
    };
    auto near = [&](std::size_t k, int twin, bool caseOnly) {
        const int on = neighbour[static_cast<std::size_t>(leaves[k])];
        if (on == twin) return false;  // a leaf linked to its twin is two names meant as two
        if (caseOnly) return true;
        if (linked.empty())
            for (const Link& link : network.links) linked.insert(pair(link.u, link.v));
        return linked.count(pair(twin, on)) > 0;
    };
    // Each leaf's name, lowered, whole and with each letter left out, by hash: sorted, so that
    // a network of many leaves costs a sort, not a node for every form.
    struct Form {
        std::uint64_t hash;
        std::uint32_t leaf;
        std::size_t skip;
        bool operator<(const Form& other) const { return hash < other.hash; }
    };
    std::vector<std::string> lowered(leaves.size());
    std::vector<Form> forms;
    for (std::size_t k = 0; k < leaves.size(); ++k) {
        const std::string_view name = names[static_cast<std::size_t>(leaves[k])];
        if (!Usable(name)) continue;
        lowered[k] = LowerName(name);
        const auto leaf = static_cast<std::uint32_t>(k);
        forms.push_back({HashSkipping(lowered[k], Whole), leaf, Whole});
        for (std::size_t at = 0; at < lowered[k].size(); ++at)
            forms.push_back({HashSkipping(lowered[k], at), leaf, at});
    }
    if (forms.empty()) return found;
    std::sort(forms.begin(), forms.end());
    auto match = [&](const std::string& lower, std::size_t skip, int node) {
        const Form key{HashSkipping(lower, skip), 0, Whole};
        const auto [from, to] = std::equal_range(forms.begin(), forms.end(), key);
        for (auto it = from; it != to; ++it) {
            const std::size_t k = it->leaf;
            if (leaves[k] == node || found[k] || !EqualSkipping(lowered[k], it->skip, lower, skip))
                continue;
            if (near(k, node, skip == Whole && it->skip == Whole)) found[k] = node;
        }
    };
    for (std::size_t node = 0; node < names.size(); ++node) {
        const std::string_view name = names[node];
        if (!Usable(name)) continue;
        const std::string lower = LowerName(name);
        match(lower, Whole, static_cast<int>(node));
        for (std::size_t at = 0; at < lower.size(); ++at) match(lower, at, static_cast<int>(node));
    }
    return found;
}
