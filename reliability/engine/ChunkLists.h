#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

// Lists that grow a chunk at a time from one pool: no list is ever copied to grow, and each
// holds at most one chunk it does not fill, so many short lists cost about what they hold (a
// sweep's step lists its moves by the shard they land in: 64 lists a thread). Clear() hands every
// chunk back to the pool, which keeps them for the next use.
//
//   Reset(2); Push(1, a); Push(1, b); Push(0, c) -> ForEach(1) visits [a, b], ForEach(0) [c]
template <class T, std::size_t ChunkSize = 1024>
class ChunkLists {
  public:
    void Reset(std::size_t lists) {
        lists_.resize(lists);
        Clear();
    }
    void Clear() {
        for (List& list : lists_) list.chunks.clear(), list.size = 0;
        used_ = 0;
    }
    void Push(std::size_t at, const T& item) {
        List& list = lists_[at];
        if (list.size % ChunkSize == 0) list.chunks.push_back(Take());
        list.chunks.back()[list.size++ % ChunkSize] = item;
    }
    // visit(span) for each chunk of the list, in order.
    template <class Visit>
    void ForEach(std::size_t at, Visit&& visit) const {
        const List& list = lists_[at];
        for (std::size_t c = 0; c < list.chunks.size(); ++c)
            visit(
                std::span<const T>(list.chunks[c], std::min(ChunkSize, list.size - c * ChunkSize)));
    }
    double Bytes() const { return static_cast<double>(pool_.size() * ChunkSize * sizeof(T)); }

  private:
    struct List {
        std::vector<T*> chunks;
        std::size_t size = 0;
    };
    T* Take() {
        if (used_ == pool_.size()) pool_.push_back(std::make_unique_for_overwrite<T[]>(ChunkSize));
        return pool_[used_++].get();
    }

    std::vector<List> lists_;
    std::vector<std::unique_ptr<T[]>> pool_;
    std::size_t used_ = 0;
};
