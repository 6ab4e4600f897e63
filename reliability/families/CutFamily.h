#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Draws.h"
#include "DualMultigraph.h"

// The short cuts of a network, listed: every dual cycle of one link (a bridge) up to Longest()
// links. At small p they carry almost all of U, so sampling draws a sample with one of them
// failed, in proportion to its probability, and counts the listed cuts the sample fails.
//
//   the house (D = 2) -> Shortest 2, Longest 4: 4 cuts of 2 links, 6 of 3 (a link of each
//                        bundle), none of 4 (the dual has only 3 faces)
class CutFamily {
  public:
    // Lists lengths 1, 2, ... to the shortest cycle's length + 2 (at most MaxLength), stopping
    // before a length whose cuts would pass `maxListed` links in all: whatever is listed, it is
    // every cycle up to Longest().
    CutFamily(const DualMultigraph& graph, std::size_t maxListed);

    static constexpr int MaxLength = 7;

    int Shortest() const { return shortest_; }  // D; 0 when there is no cycle up to Longest()
    int Longest() const { return longest_; }
    std::int64_t Count() const { return static_cast<std::int64_t>(begin_.size()) - 1; }
    std::int64_t CountOfSize(int size) const;

    // The sum of p^(links) over the listed cuts: the union bound of their failures.
    long double Weight(long double p) const;
    // A cut drawn with probability p^(links) / Weight(p): its links.
    std::span<const int> Draw(long double p, SampleRandom& random) const;
    // How many listed cuts have every link among `failed`, which `marks` marks.
    int CountFailed(std::span<const int> failed, const LinkMarks& marks) const;

  private:
    struct SizeClass {
        int size;
        std::int64_t first, count;  // cut ids
    };
    int shortest_ = 0, longest_ = 0;
    std::vector<SizeClass> classes_;      // growing sizes
    std::vector<std::int64_t> begin_{0};  // cut k: links_[begin_[k] .. begin_[k + 1])
    std::vector<int> links_;              // each cut's least link first
    std::vector<std::int64_t> byLeast_;   // cuts whose least link is l: leastCuts_[byLeast_[l]..]
    std::vector<int> leastCuts_;
};
