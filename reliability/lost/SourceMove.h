#pragma once

#include "Frontier.h"
#include "SweepState.h"

// One step of a sweep that follows a source's piece (SourceSweep.h, LostSweep.h): a state's key
// is its partition with the source's piece marked, and Closed once that piece has closed.
namespace source_move {

// Above the marks (MarkBits + MaxMarkedWidth = 60): the source's piece has closed, and nothing
// can join it any more.
constexpr Key Closed = Key{1} << 62;

// Where a piece of a state goes at a step: closed (joined to the source or not), or on as a
// piece of the successor.
constexpr int ClosedJoined = -1, ClosedApart = -2;

struct Moved {
    Key key = 0;
    // By the state's pieces before the step (0 .. pieces - 1), then by the entering nodes' own
    // pieces: where each ends.
    int to[2 * MaxWidth];
};

// A state's move at a step: `pieces` are numbered by the key (canonical), the entering nodes'
// pieces after them.
inline Moved Move(Key key, const Frontier::Step& at, bool works, int sourceAt) {
    const bool closed = key & Closed;
    Groups groups = Groups::OfMarked(key & ~Closed, at.before);
    groups.Append(static_cast<int>(at.entering.size()));
    if (sourceAt >= 0) groups.Mark(sourceAt);
    int into[2 * MaxWidth];  // each first piece's piece after the merge
    for (int piece = 0; piece < 2 * MaxWidth; ++piece) into[piece] = piece;
    if (works && groups.of[at.a] != groups.of[at.b]) {
        const int from = groups.of[at.b], to = groups.of[at.a];
        groups.Merge(from, to);
        into[from] = to;
    }
    // A piece no staying node holds closes here.
    bool held[2 * MaxWidth] = {};
    for (int q = 0; q < at.size; ++q)
        if (!at.isLeaving[q]) held[groups.of[q]] = true;
    bool sourceClosed = closed;
    for (int q = 0; q < at.size; ++q)
        if (at.isLeaving[q] && !held[groups.of[q]] && groups.Marked(groups.of[q]))
            sourceClosed = true;
    const std::uint32_t markedPieces = groups.marked;
    groups.Without(at.leaving);
    Moved moved;
    moved.key = groups.Canonical() | (sourceClosed ? Closed : 0);
    // The canonical numbers of the pieces left, by first appearance.
    int rename[2 * MaxWidth];
    groups.Renumbering(rename, 2 * MaxWidth);
    // Pieces are numbered below the frontier's size with its entering nodes.
    for (int piece = 0; piece < at.size; ++piece) {
        const int now = into[piece];
        moved.to[piece] = held[now]                 ? rename[now]
                          : markedPieces >> now & 1 ? ClosedJoined
                                                    : ClosedApart;
    }
    return moved;
}

}  // namespace source_move
