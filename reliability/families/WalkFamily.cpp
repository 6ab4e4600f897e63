/*
 * Counts non-backtracking walks with one table and draws them from the same table. The constructor
 * turns each link that isn't a loop into two directed edges grouped by tail vertex, then fills
 * running sums of walk counts for each length up to length_. Draw picks a start vertex and first
 * edge from the longest level, then goes down one level per link, so it needs a positive total_.
 * CountWithin builds the same tables afresh for a subset of links and leaves the members' tables
 * alone.
 */
#include "WalkFamily.h"

#include <algorithm>

// A counting sort by tail: the edges leaving v fill begin[v] up to begin[v + 1]. ends[k] and
// links[k] describe the same link, so both spans must run in step.
WalkFamily::Directed WalkFamily::DirectedEdges(int vertices, std::span<const DualEdge> ends,
                                               std::span<const int> links) {
    Directed edges;
    edges.begin.assign(static_cast<std::size_t>(vertices) + 1, 0);
    // Degrees are counted one place up, so the running sum below turns them into starts: degrees
    // 1, 2, 1 give begin 0, 1, 3, 4.
    for (std::size_t k = 0; k < links.size(); ++k) {
        ++edges.begin[static_cast<std::size_t>(ends[k].a) + 1];
        ++edges.begin[static_cast<std::size_t>(ends[k].b) + 1];
    }
    for (std::size_t v = 0; v < static_cast<std::size_t>(vertices); ++v)
        edges.begin[v + 1] += edges.begin[v];
    const std::size_t count = edges.begin.back();
    edges.head.resize(count), edges.twin.resize(count), edges.link.resize(count);
    // A write cursor for each vertex, copied so that begin itself stays intact.
    std::vector<std::size_t> next(edges.begin.begin(), edges.begin.end() - 1);
    for (std::size_t k = 0; k < links.size(); ++k) {
        const int a = ends[k].a, b = ends[k].b;
        const std::size_t ab = next[static_cast<std::size_t>(a)]++;
        const std::size_t ba = next[static_cast<std::size_t>(b)]++;
        edges.head[ab] = b, edges.head[ba] = a;
        edges.twin[ab] = ba, edges.twin[ba] = ab;
        edges.link[ab] = edges.link[ba] = links[k];
    }
    return edges;
}

// On the path 0-1-2-3, every edge has one walk of length 1; for length 2 the edge 0-1 has 2 - 1 =
// 1 and the edge 1-0 has 1 - 1 = 0.
std::vector<std::vector<double>> WalkFamily::Prefixes(const Directed& edges, int length) {
    const std::size_t count = edges.head.size(), vertices = edges.begin.size() - 1;
    std::vector<std::vector<double>> prefix(static_cast<std::size_t>(std::max(length, 0)));
    std::vector<double> walks(count, 1), next(count), sum(vertices);
    for (int k = 1; k <= length; ++k) {
        if (k > 1) {
            // One link more: any edge on from the head but the way back.
            for (std::size_t e = 0; e < count; ++e)
                next[e] = sum[static_cast<std::size_t>(edges.head[e])] - walks[edges.twin[e]];
            walks.swap(next);
        }
        std::vector<double>& level = prefix[static_cast<std::size_t>(k) - 1];
        level.resize(count);
        // The sums are replaced only here, after the step above has read those of the shorter
        // walks.
        for (std::size_t v = 0; v < vertices; ++v) {
            double running = 0;
            for (std::size_t e = edges.begin[v]; e < edges.begin[v + 1]; ++e)
                level[e] = running += walks[e];
            sum[v] = running;
        }
    }
    return prefix;
}

WalkFamily::WalkFamily(const DualMultigraph& graph, int length) : length_(length) {
    std::vector<int> links;
    std::vector<DualEdge> ends;
    for (std::size_t k = 0; k < graph.links.size(); ++k)
        if (graph.links[k].a != graph.links[k].b)
            links.push_back(static_cast<int>(k)), ends.push_back(graph.links[k]);
    edges_ = DirectedEdges(graph.vertices, ends, links);
    if (length_ < 1) return;
    prefix_ = Prefixes(edges_, length_);
    const std::vector<double>& top = prefix_.back();
    startPrefix_.resize(static_cast<std::size_t>(graph.vertices));
    // Each entry includes v's own walks. A vertex without edges repeats the entry before it, since
    // it has no last edge to read a sum from.
    for (std::size_t v = 0; v < startPrefix_.size(); ++v) {
        if (edges_.begin[v + 1] > edges_.begin[v]) total_ += top[edges_.begin[v + 1] - 1];
        startPrefix_[v] = total_;
    }
}

long double WalkFamily::Walks(int k, std::size_t edge) const {
    const std::vector<double>& level = prefix_[static_cast<std::size_t>(k) - 1];
    const std::size_t tail = static_cast<std::size_t>(edges_.head[edges_.twin[edge]]);
    return edge == edges_.begin[tail] ? level[edge] : level[edge] - level[edge - 1];
}

// The first edge whose running sum reaches the target; one that rounding puts past the last sum
// gets the last edge.
std::size_t WalkFamily::Choose(std::size_t first, std::size_t last, int k,
                               long double target) const {
    const std::vector<double>& level = prefix_[static_cast<std::size_t>(k) - 1];
    const auto from = level.begin() + static_cast<std::ptrdiff_t>(first);
    const auto to = level.begin() + static_cast<std::ptrdiff_t>(last);
    const auto at = std::lower_bound(from, to, target);
    return std::min(static_cast<std::size_t>(at - level.begin()), last - 1);
}

// Each choice is weighted by the walks that continue from it, so the weights cancel along the way
// and every walk has chance 1 / total_.
void WalkFamily::Draw(SampleRandom& random, std::vector<int>& links) const {
    links.clear();
    const long double start = Uniform01(random) * total_;
    std::size_t v = static_cast<std::size_t>(
        std::lower_bound(startPrefix_.begin(), startPrefix_.end(), start) - startPrefix_.begin());
    v = std::min(v, startPrefix_.size() - 1);
    while (edges_.begin[v + 1] == edges_.begin[v]) --v;  // rounding at a vertex without walks
    const long double before = v > 0 ? startPrefix_[v - 1] : 0;
    std::size_t edge = Choose(edges_.begin[v], edges_.begin[v + 1], length_, start - before);
    links.push_back(edges_.link[edge]);
    for (int k = length_ - 1; k >= 1; --k) {
        const auto w = static_cast<std::size_t>(edges_.head[edge]);
        const std::size_t first = edges_.begin[w], last = edges_.begin[w + 1];
        const std::size_t back = edges_.twin[edge];
        const std::vector<double>& level = prefix_[static_cast<std::size_t>(k) - 1];
        const long double all = level[last - 1], skipped = Walks(k, back);
        const long double beforeBack = back > first ? level[back - 1] : 0;
        // Drawn as if the way back were cut out, then moved past its share: with 2, 3 (back) and 4
        // walks, a target of 5 out of 6 becomes 8 and lands on the third edge.
        long double target = Uniform01(random) * (all - skipped);
        if (target > beforeBack) target += skipped;
        edge = Choose(first, last, k, target);
        if (edge == back) edge = back - 1;  // the last edge by rounding: the one before it
        links.push_back(edges_.link[edge]);
    }
}

long double WalkFamily::CountWithin(const DualMultigraph& graph,
                                    std::span<const int> failed) const {
    if (length_ < 1) return 0;
    std::vector<int> vertices;
    for (const int link : failed) {
        const DualEdge& end = graph.links[static_cast<std::size_t>(link)];
        const int a = end.a, b = end.b;
        vertices.push_back(a), vertices.push_back(b);
    }
    // Only the vertices the failed links touch are kept, renumbered by their sorted place (3, 7, 9
    // become 0, 1, 2), so the tables grow with the failed set and not the graph.
    std::sort(vertices.begin(), vertices.end());
    vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
    auto local = [&](int v) {
        return static_cast<int>(std::lower_bound(vertices.begin(), vertices.end(), v) -
                                vertices.begin());
    };
    std::vector<DualEdge> ends;
    for (const int link : failed) {
        const DualEdge& end = graph.links[static_cast<std::size_t>(link)];
        ends.push_back({local(end.a), local(end.b), link});
    }
    // A link listed twice would enter as two parallel edges and raise the count.
    const Directed edges = DirectedEdges(static_cast<int>(vertices.size()), ends, failed);
    const auto prefix = Prefixes(edges, length_);
    long double count = 0;
    for (std::size_t v = 0; v < vertices.size(); ++v)
        if (edges.begin[v + 1] > edges.begin[v]) count += prefix.back()[edges.begin[v + 1] - 1];
    return count;
}
