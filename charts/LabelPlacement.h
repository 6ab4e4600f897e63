#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

// Where the names of a drawing's nodes go so that no two overlap. The most important name is
// placed first; each tries eight places around its node (right, left, above, below, then the
// corners), then the same a step farther out, and takes the first that is inside `bounds`, clear
// of every name placed before it and of `taken` (the key, a bundle's count), and covers no other
// node's mark; failing that, the first clear place that covers the fewest marks. A name with no
// clear place is left out (nullopt). Positions are the names' top-left corners.
//
//   two names 40 x 10 at one node (0, 0), gap 5, room enough
//     -> the first right of it at (5, -5), the second left of it at (-45, -5)
//   a third name there in a room 100 x 20 around the node -> left out
struct LabelAsk {
    QPointF node;  // the mark's centre
    QSizeF size;
    double rank = 0;        // the larger, the sooner placed
    bool mayCover = false;  // may lie over other marks rather than be left out
};

std::vector<std::optional<QPointF>> PlaceLabels(const std::vector<LabelAsk>& asks, double gap,
                                                const QRectF& bounds,
                                                const std::vector<QRectF>& taken = {},
                                                const std::vector<QRectF>& marks = {});
