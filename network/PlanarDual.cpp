#include "PlanarDual.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "PlanarityShim.h"

namespace {

// Disjoint sets of nodes: whether the links join them all.
class Components {
  public:
    explicit Components(int n) : parent_(static_cast<std::size_t>(n)) {
        std::iota(parent_.begin(), parent_.end(), 0);
        count_ = n;
    }
    int Find(int v) {
        while (parent_[v] != v) v = parent_[v] = parent_[parent_[v]];
        return v;
    }
    void Join(int a, int b) {
        a = Find(a), b = Find(b);
        if (a != b) parent_[a] = b, --count_;
    }
    int Count() const { return count_; }

  private:
    std::vector<int> parent_;
    int count_;
};

// Whether the links join all the nodes; its sets are gone before the embedding needs the memory.
bool Connected(const Network& network) {
    Components components(static_cast<int>(network.names.size()));
    for (const Link& link : network.links) components.Join(link.u, link.v);
    return components.Count() == 1;
}

// The simple graph under the links: each pair of nodes once, with how many links it carries.
struct Bundles {
    std::vector<int> from, to;
    // Bundles of more than one link, by bundle, with their widths: few in any real network, so
    // kept apart rather than a width for every bundle.
    std::vector<std::pair<int, int>> wide;
    int Width(int bundle) const {
        const auto at = std::lower_bound(wide.begin(), wide.end(), std::pair(bundle, 0));
        return at != wide.end() && at->first == bundle ? at->second : 1;
    }
    std::vector<int> firstLink;  // one input link of each, for messages
};

// Indices 0..count-1 ordered by key (0..keys-1), stably: a counting sort, linear where a
// comparison sort of millions of links was a fifth of the whole run.
template <class Key>
std::vector<int> OrderByKey(std::size_t count, int keys, Key key) {
    std::vector<std::size_t> start(static_cast<std::size_t>(keys) + 1, 0);
    for (std::size_t i = 0; i < count; ++i) ++start[key(i) + 1];
    for (int k = 0; k < keys; ++k) start[k + 1] += start[k];
    std::vector<int> order(count);
    for (std::size_t i = 0; i < count; ++i) order[start[key(i)]++] = static_cast<int>(i);
    return order;
}

Bundles BundlesOf(const Network& network) {
    const int n = static_cast<int>(network.names.size());
    const std::size_t m = network.links.size();
    const auto low = [&](std::size_t k) {
        return std::min(network.links[k].u, network.links[k].v);
    };
    const auto high = [&](std::size_t k) {
        return std::max(network.links[k].u, network.links[k].v);
    };
    // By the larger end, then stably by the smaller: the links in order of their node pair, and
    // within a pair in input order.
    const std::vector<int> byHigh = OrderByKey(m, n, high);
    const std::vector<int> order =
        OrderByKey(m, n, [&](std::size_t i) { return low(static_cast<std::size_t>(byHigh[i])); });
    Bundles bundles;
    for (std::size_t i = 0; i < m; ++i) {
        const auto k = static_cast<std::size_t>(byHigh[static_cast<std::size_t>(order[i])]);
        if (!bundles.from.empty() && bundles.from.back() == low(k) &&
            bundles.to.back() == high(k)) {
            const int bundle = static_cast<int>(bundles.from.size()) - 1;
            if (bundles.wide.empty() || bundles.wide.back().first != bundle)
                bundles.wide.push_back({bundle, 1});
            ++bundles.wide.back().second;
            continue;
        }
        bundles.from.push_back(low(k));
        bundles.to.push_back(high(k));
        bundles.firstLink.push_back(static_cast<int>(k));
    }
    return bundles;
}

}  // namespace

namespace {

// The embedding: each node's darts in cyclic order (start, rotation; a bundle k's darts are
// 2k and 2k + 1), or the obstruction's bundles when there is none.
struct Embedding {
    std::vector<int> start, rotation;
    std::vector<int> obstruction;  // not planar: bundles of a subdivided K5 or K3,3
};

Embedding Embed(int n, Bundles& bundles) {
    const int m = static_cast<int>(bundles.from.size());
    std::unique_ptr<PlanarGraph, void (*)(PlanarGraph*)> graph(
        PlanarGraphNew(n, m, bundles.from.data(), bundles.to.data()), PlanarGraphFree);
    if (!graph) throw std::runtime_error("the planarity library failed");
    // The library has its own copy; ours would only add to the peak while it embeds.
    std::vector<int>().swap(bundles.from), std::vector<int>().swap(bundles.to);
    const int planar = PlanarGraphEmbed(graph.get());
    if (planar < 0) throw std::runtime_error("the planarity library failed");
    Embedding embedding;
    if (planar == 0) {
        std::vector<unsigned char> obstruction(static_cast<std::size_t>(m));
        PlanarGraphObstruction(graph.get(), n, m, obstruction.data());
        for (int k = 0; k < m; ++k)
            if (obstruction[k]) embedding.obstruction.push_back(k);
        return embedding;
    }
    embedding.start.resize(static_cast<std::size_t>(n) + 1);
    embedding.rotation.resize(2 * static_cast<std::size_t>(m));
    if (PlanarGraphRotation(graph.get(), n, m, embedding.start.data(), embedding.rotation.data()) <
        0)
        throw std::runtime_error("the planarity library failed");
    return embedding;
}

// The face of each dart, and how many faces: a dart u -> w is followed, around its face, by the
// dart after its twin (w -> u) in w's cyclic order.
std::vector<int> FacesOf(const Embedding& embedding, int n, int m, int& faces) {
    const std::vector<int>& start = embedding.start;
    const std::vector<int>& rotation = embedding.rotation;
    std::vector<int> following(2 * static_cast<std::size_t>(m));
    for (int v = 0; v < n; ++v) {
        for (int at = start[v]; at < start[v + 1]; ++at) {
            const int next = at + 1 < start[v + 1] ? rotation[at + 1] : rotation[start[v]];
            following[rotation[at] ^ 1] = next;  // the dart arriving by twin(d) leaves by next
        }
    }
    std::vector<int> faceOf(2 * static_cast<std::size_t>(m), -1);
    faces = 0;
    for (int dart = 0; dart < 2 * m; ++dart) {
        if (faceOf[dart] >= 0) continue;
        for (int d = dart; faceOf[d] < 0; d = following[d]) faceOf[d] = faces;
        ++faces;
    }
    if (n - m + faces != 2) throw std::runtime_error("the embedding broke Euler's formula");
    return faceOf;
}

// The links of the bundles of more than one, each bundle's in input order: found by their node
// pair among the bundles, which are ordered by it. Networks without parallel links skip it.
std::vector<std::vector<int>> WideMembers(const Network& network, const Bundles& bundles) {
    std::vector<std::vector<int>> members(bundles.wide.size());
    if (bundles.wide.empty()) return members;
    const auto pairOf = [&](int link) {
        const Link& l = network.links[static_cast<std::size_t>(link)];
        return std::pair(std::min(l.u, l.v), std::max(l.u, l.v));
    };
    for (std::size_t k = 0; k < network.links.size(); ++k) {
        const auto bundle = static_cast<int>(
            std::lower_bound(bundles.firstLink.begin(), bundles.firstLink.end(), k,
                             [&](int first, std::size_t link) {
                                 return pairOf(first) < pairOf(static_cast<int>(link));
                             }) -
            bundles.firstLink.begin());
        const auto wide =
            std::lower_bound(bundles.wide.begin(), bundles.wide.end(), std::pair(bundle, 0));
        if (wide != bundles.wide.end() && wide->first == bundle)
            members[static_cast<std::size_t>(wide - bundles.wide.begin())].push_back(
                static_cast<int>(k));
    }
    return members;
}

// The matrix of the dual edges, row by row: each edge in both of its rows (a loop of a bundle
// whose two sides are one face cannot occur: its chain passes through new faces). The cells are
// ordered by column, then stably by row, in linear time.
DualTable TableOf(const std::vector<DualEdge>& edges, int order) {
    const std::size_t cellCount = 2 * edges.size();
    const auto rowOf = [&](std::size_t c) { return c % 2 ? edges[c / 2].b : edges[c / 2].a; };
    const auto colOf = [&](std::size_t c) { return c % 2 ? edges[c / 2].a : edges[c / 2].b; };
    const std::vector<int> byCol = OrderByKey(cellCount, order, colOf);
    const std::vector<int> cells = OrderByKey(
        cellCount, order, [&](std::size_t i) { return rowOf(static_cast<std::size_t>(byCol[i])); });
    DualTable table(order);
    for (std::size_t i = 0; i < cellCount;) {
        const auto at = [&](std::size_t k) { return static_cast<std::size_t>(byCol[cells[k]]); };
        const int row = rowOf(at(i)), col = colOf(at(i));
        std::size_t j = i;
        while (j < cellCount && rowOf(at(j)) == row && colOf(at(j)) == col) ++j;
        table.Add(row + 1, col + 1, static_cast<std::int32_t>(j - i));
        i = j;
    }
    return table;
}

}  // namespace

PlanarDual BuildPlanarDual(const Network& network) {
    PlanarDual dual;
    const int n = static_cast<int>(network.names.size());
    if (n <= 1 || network.links.empty()) {
        dual.kind = n <= 1 ? PlanarDual::Kind::SingleNode : PlanarDual::Kind::InPieces;
        return dual;
    }
    if (!Connected(network)) {
        dual.kind = PlanarDual::Kind::InPieces;
        return dual;
    }
    Bundles bundles = BundlesOf(network);
    const int m = static_cast<int>(bundles.from.size());
    const Embedding embedding = Embed(n, bundles);
    if (embedding.start.empty()) {
        dual.kind = PlanarDual::Kind::NotPlanar;
        for (const int k : embedding.obstruction)
            dual.obstruction.push_back(network.links[bundles.firstLink[k]]);
        return dual;
    }
    int faces = 0;
    const std::vector<int> faceOf = FacesOf(embedding, n, m, faces);
    const std::vector<std::vector<int>> members = WideMembers(network, bundles);

    // Dual edges; a bundle of w adds w - 1 two-sided faces along a chain.
    int order = faces;
    std::size_t nextWide = 0;
    for (int k = 0; k < m; ++k) {
        const int left = faceOf[2 * k], right = faceOf[2 * k + 1];
        const int width = bundles.Width(k);
        if (width == 1 && left == right) {
            dual.bridges.push_back(network.links[bundles.firstLink[k]]);
            continue;
        }
        const std::vector<int>* links =
            width > 1 ? &members[nextWide++] : nullptr;  // the bundles come in order
        int previous = left;
        for (int step = 1; step < width; ++step) {
            dual.edges.push_back({previous, order, (*links)[static_cast<std::size_t>(step - 1)]});
            previous = order++;
        }
        dual.edges.push_back({previous, right, links ? links->back() : bundles.firstLink[k]});
    }
    dual.faces = order;
    dual.table = TableOf(dual.edges, order);
    return dual;
}
