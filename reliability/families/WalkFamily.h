#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "Draws.h"
#include "DualMultigraph.h"

// The walks of a fixed number of links through the dual that never turn straight back along the
// link they came by (non-backtracking), counted and drawn uniformly. Every cycle of at least that
// many links holds such a walk, so failing a drawn walk reaches the cuts too long to list, in
// proportion to how many walks each holds.
//
//   a triangle of single links, length 3 -> 6 walks (3 starts, 2 directions), each a cycle
//   a path of 3 links, length 2           -> 4 walks
class WalkFamily {
  public:
    WalkFamily(const DualMultigraph& graph, int length);

    int Length() const { return length_; }
    long double Count() const { return total_; }  // 0 when no walk is that long
    // The links of a walk drawn uniformly among Count(), in order. Count() > 0.
    void Draw(SampleRandom& random, std::vector<int>& links) const;
    // The walks of Length() links that use only links of `failed` (no loops among them, each
    // once): the same count in the failed links' own graph.
    long double CountWithin(const DualMultigraph& graph, std::span<const int> failed) const;

  private:
    // Non-backtracking walks of k links starting along each directed edge, by the edges of its
    // tail vertex: prefix_[k - 1][e] sums them over the vertex's edges up to e.
    struct Directed {
        std::vector<std::size_t> begin;  // by tail vertex
        std::vector<int> head;           // by directed edge
        std::vector<std::size_t> twin;   // the same link the other way
        std::vector<int> link;
    };
    static Directed DirectedEdges(int vertices, std::span<const DualEdge> ends,
                                  std::span<const int> links);
    // Sums within a vertex only, so doubles keep each walk's share to 1e-16 of its vertex's.
    static std::vector<std::vector<double>> Prefixes(const Directed& edges, int length);
    long double Walks(int k, std::size_t edge) const;  // of k links along `edge`
    std::size_t Choose(std::size_t first, std::size_t last, int k, long double target) const;

    int length_;
    Directed edges_;
    std::vector<std::vector<double>> prefix_;
    std::vector<long double> startPrefix_;  // by vertex: walks of length_ from vertices before it
    long double total_ = 0;
};
