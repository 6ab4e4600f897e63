/*
 * Lists the short dual cycles length by length into flat arrays, then indexes them by their least
 * link. Cuts of one size have consecutive ids, which lets Draw pick a size first and then a cut
 * within it, while CountFailed uses the index to test just the cuts that start at a failed link.
 * Nothing changes after construction.
 */
#include "CutFamily.h"

#include <algorithm>
#include <cmath>

#include "MinimumCuts.h"

CutFamily::CutFamily(const DualMultigraph& graph, std::size_t maxListed) {
    std::vector<DualEdge> edges;
    std::vector<int> loops;
    for (const DualEdge& link : graph.links) {
        // A loop is a cycle of one link. VisitShortestCycles finds nothing below length 2, so
        // loops are kept apart and listed here.
        if (link.a == link.b)
            loops.push_back(link.link);
        else
            edges.push_back(link);
    }
    std::vector<int> cut;
    auto add = [&](std::span<const int> links) {
        cut.assign(links.begin(), links.end());
        // The index and CountFailed both rely on the least link coming first.
        std::sort(cut.begin(), cut.end());
        links_.insert(links_.end(), cut.begin(), cut.end());
        begin_.push_back(static_cast<std::int64_t>(links_.size()));
    };
    for (int length = 1; length <= MaxLength; ++length) {
        if (shortest_ > 0 && length > shortest_ + 2) break;
        const std::size_t cuts = begin_.size(), listed = links_.size();
        bool complete = true;
        if (length == 1) {
            for (const int loop : loops) add(std::span<const int>(&loop, 1));
            complete = links_.size() <= maxListed;
        } else {
            VisitShortestCycles(graph.vertices, edges, length, [&](const std::vector<int>& links) {
                add(links);
                // Returning false stops the search as soon as the limit is passed.
                return complete = links_.size() <= maxListed;
            });
        }
        if (!complete) {  // keep only whole lengths
            begin_.resize(cuts), links_.resize(listed);
            break;
        }
        // Advances even when the length has no cuts, since that too is a complete answer.
        longest_ = length;
        const auto found = static_cast<std::int64_t>(begin_.size() - cuts);
        if (found == 0) continue;
        if (shortest_ == 0) shortest_ = length;
        // begin_ has one entry more than there are cuts, hence the - 1. For the house, length 2
        // gets first 0 and count 4, length 3 gets first 4 and count 6.
        classes_.push_back({length, static_cast<std::int64_t>(cuts) - 1, found});
    }

    // Each cut is found once a sample, from its least link.
    byLeast_.assign(graph.links.size() + 1, 0);
    // Counting one place up makes the running sum below give where each link's cuts start. Least
    // links 0, 2, 0 among 3 links give byLeast_ 0, 2, 2, 3 and leastCuts_ 0, 2, 1.
    for (std::int64_t k = 0; k < Count(); ++k)
        ++byLeast_[static_cast<std::size_t>(links_[begin_[k]]) + 1];
    for (std::size_t l = 0; l < graph.links.size(); ++l) byLeast_[l + 1] += byLeast_[l];
    leastCuts_.resize(static_cast<std::size_t>(Count()));
    std::vector<std::int64_t> next(byLeast_.begin(), byLeast_.end() - 1);
    for (std::int64_t k = 0; k < Count(); ++k)
        leastCuts_[static_cast<std::size_t>(next[static_cast<std::size_t>(links_[begin_[k]])]++)] =
            static_cast<int>(k);
}

std::int64_t CutFamily::CountOfSize(int size) const {
    for (const SizeClass& sizeClass : classes_)
        if (sizeClass.size == size) return sizeClass.count;
    return 0;
}

long double CutFamily::Weight(long double p) const {
    long double weight = 0;
    for (const SizeClass& sizeClass : classes_)
        weight += static_cast<long double>(sizeClass.count) * std::pow(p, sizeClass.size);
    return weight;
}

// Needs at least one listed cut. The span points into links_, so it must not outlive the family.
std::span<const int> CutFamily::Draw(long double p, SampleRandom& random) const {
    long double target = Uniform01(random) * Weight(p);
    // The last class is the fallback if rounding leaves the target above what remains.
    const SizeClass* chosen = &classes_.back();
    for (const SizeClass& sizeClass : classes_) {
        const long double weight =
            static_cast<long double>(sizeClass.count) * std::pow(p, sizeClass.size);
        // For the house at p = 0.1 the classes weigh 0.04 and 0.006: a target of 0.042 passes the
        // first, leaves 0.002 and takes the second.
        if (target <= weight) {
            chosen = &sizeClass;
            break;
        }
        target -= weight;
    }
    std::uniform_int_distribution<std::int64_t> within(0, chosen->count - 1);
    const std::int64_t k = chosen->first + within(random);
    return {links_.data() + begin_[k], static_cast<std::size_t>(begin_[k + 1] - begin_[k])};
}

// `failed` must name each link once, or the cuts starting at a repeated link count again.
int CutFamily::CountFailed(std::span<const int> failed, const LinkMarks& marks) const {
    int count = 0;
    for (const int least : failed)
        for (std::int64_t at = byLeast_[static_cast<std::size_t>(least)];
             at < byLeast_[static_cast<std::size_t>(least) + 1]; ++at) {
            const int k = leastCuts_[static_cast<std::size_t>(at)];
            bool all = true;
            // Starts past the least link, which is known to have failed.
            for (std::int64_t l = begin_[k] + 1; l < begin_[k + 1] && all; ++l)
                all = marks.Has(links_[static_cast<std::size_t>(l)]);
            count += all;
        }
    return count;
}
