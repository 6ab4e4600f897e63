#include "PlanarDual.h"

#include <algorithm>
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

// The simple graph under the links: each pair of nodes once, with how many links it carries.
struct Bundles {
    std::vector<int> from, to, width;
    std::vector<int> firstLink;  // one input link of each, for messages
};

Bundles BundlesOf(const Network& network) {
    std::vector<std::pair<std::pair<int, int>, int>> pairs;
    pairs.reserve(network.links.size());
    for (std::size_t k = 0; k < network.links.size(); ++k) {
        const Link& link = network.links[k];
        pairs.push_back(
            {{std::min(link.u, link.v), std::max(link.u, link.v)}, static_cast<int>(k)});
    }
    std::sort(pairs.begin(), pairs.end());
    Bundles bundles;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0 && pairs[i].first == pairs[i - 1].first) {
            ++bundles.width.back();
            continue;
        }
        bundles.from.push_back(pairs[i].first.first);
        bundles.to.push_back(pairs[i].first.second);
        bundles.width.push_back(1);
        bundles.firstLink.push_back(pairs[i].second);
    }
    return bundles;
}

}  // namespace

PlanarDual BuildPlanarDual(const Network& network) {
    PlanarDual dual;
    const int n = static_cast<int>(network.names.size());
    if (n <= 1 || network.links.empty()) {
        dual.kind = n <= 1 ? PlanarDual::Kind::SingleNode : PlanarDual::Kind::InPieces;
        return dual;
    }
    Components components(n);
    for (const Link& link : network.links) components.Join(link.u, link.v);
    if (components.Count() > 1) {
        dual.kind = PlanarDual::Kind::InPieces;
        return dual;
    }

    const Bundles bundles = BundlesOf(network);
    const int m = static_cast<int>(bundles.from.size());
    std::vector<int> start(static_cast<std::size_t>(n) + 1),
        rotation(2 * static_cast<std::size_t>(m));
    std::vector<unsigned char> obstruction(static_cast<std::size_t>(m));
    const int planar = PlanarEmbedding(n, m, bundles.from.data(), bundles.to.data(), start.data(),
                                       rotation.data(), obstruction.data());
    if (planar < 0) throw std::runtime_error("the planarity library failed");
    if (planar == 0) {
        dual.kind = PlanarDual::Kind::NotPlanar;
        for (int k = 0; k < m; ++k)
            if (obstruction[k]) dual.obstruction.push_back(network.links[bundles.firstLink[k]]);
        return dual;
    }

    // Faces: a dart u -> w is followed, around its face, by the dart after its twin (w -> u)
    // in w's cyclic order.
    std::vector<int> following(2 * static_cast<std::size_t>(m));
    for (int v = 0; v < n; ++v) {
        for (int at = start[v]; at < start[v + 1]; ++at) {
            const int next = at + 1 < start[v + 1] ? rotation[at + 1] : rotation[start[v]];
            following[rotation[at] ^ 1] = next;  // the dart arriving by twin(d) leaves by next
        }
    }
    std::vector<int> faceOf(2 * static_cast<std::size_t>(m), -1);
    int faces = 0;
    for (int dart = 0; dart < 2 * m; ++dart) {
        if (faceOf[dart] >= 0) continue;
        for (int d = dart; faceOf[d] < 0; d = following[d]) faceOf[d] = faces;
        ++faces;
    }
    if (n - m + faces != 2) throw std::runtime_error("the embedding broke Euler's formula");

    // Dual edges; a bundle of w adds w - 1 two-sided faces along a chain.
    std::vector<std::pair<int, int>> ends;
    int order = faces;
    for (int k = 0; k < m; ++k) {
        const int left = faceOf[2 * k], right = faceOf[2 * k + 1];
        if (bundles.width[k] == 1 && left == right) {
            dual.bridges.push_back(network.links[bundles.firstLink[k]]);
            continue;
        }
        int previous = left;
        for (int step = 1; step < bundles.width[k]; ++step) {
            ends.push_back({previous, order});
            previous = order++;
        }
        ends.push_back({previous, right});
    }
    dual.faces = order;
    // The matrix, row by row: each dual edge in both of its rows (a loop of a bundle whose two
    // sides are one face cannot occur: its chain passes through new faces).
    std::vector<std::pair<int, int>> cells;
    cells.reserve(2 * ends.size());
    for (auto [a, b] : ends) cells.push_back({a, b}), cells.push_back({b, a});
    std::sort(cells.begin(), cells.end());
    DualTable table(order);
    for (std::size_t i = 0; i < cells.size();) {
        std::size_t j = i;
        while (j < cells.size() && cells[j] == cells[i]) ++j;
        table.Add(cells[i].first + 1, cells[i].second + 1, static_cast<std::int32_t>(j - i));
        i = j;
    }
    dual.table = std::move(table);
    return dual;
}
