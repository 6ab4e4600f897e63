/*
 * Gives names their spots greedily: they are taken by falling rank, and a spot once given is not
 * moved again. Candidates lists the spots around a node in order of preference, and two RectIndex
 * grids tell PlaceLabels what a spot would overlap. One grid holds what must stay clear, the other
 * the marks that a name may cover at a cost. A placed name joins the first grid at once, so it
 * blocks the names after it.
 */
#include "LabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace {

// Rectangles by the cells of a coarse grid they touch, so that a name is checked only against
// those near it.
class RectIndex {
  public:
    explicit RectIndex(double cell) : cell_(cell) {}

    void Add(const QRectF& rect) {
        const auto index = static_cast<int>(rects_.size());
        rects_.push_back(rect);
        ForCells(rect, [&](long long key) {
            cells_[key].push_back(index);
            return false;
        });
    }
    // How many rectangles `rect` overlaps, counting no further than `most`.
    int Overlaps(const QRectF& rect, int most) const {
        int found = 0;
        // A rectangle is listed in each cell it touches and so can be met several times; `seen`
        // has it counted once.
        std::vector<int> seen;
        ForCells(rect, [&](long long key) {
            const auto cell = cells_.find(key);
            if (cell == cells_.end()) return false;
            for (const int index : cell->second)
                if (rects_[static_cast<std::size_t>(index)].intersects(rect) &&
                    std::find(seen.begin(), seen.end(), index) == seen.end()) {
                    seen.push_back(index);
                    if (++found >= most) return true;
                }
            return false;
        });
        return found;
    }

  private:
    // Calls `visit` with each cell's key until it says to stop.
    template <class Visit>
    void ForCells(const QRectF& rect, Visit visit) const {
        const auto x0 = static_cast<long long>(std::floor(rect.left() / cell_)),
                   x1 = static_cast<long long>(std::floor(rect.right() / cell_)),
                   y0 = static_cast<long long>(std::floor(rect.top() / cell_)),
                   y1 = static_cast<long long>(std::floor(rect.bottom() / cell_));
        // Different cells can come to the same key. That only adds rectangles to test, since
        // Overlaps compares the rectangles themselves before it counts one.
        for (long long x = x0; x <= x1; ++x)
            for (long long y = y0; y <= y1; ++y)
                if (visit(x * 1'000'003 + y)) return;
    }

    double cell_;
    std::vector<QRectF> rects_;
    std::unordered_map<long long, std::vector<int>> cells_;
};

// The places a name of `size` tries around a mark at `node`, `gap` from it, in the order tried.
std::vector<QRectF> Candidates(QPointF node, QSizeF size, double gap) {
    std::vector<QRectF> places;
    const double w = size.width(), h = size.height();
    // For a node at (0, 0), a name 40 x 10 and gap 5 the reaches are 5 and 25: right of the node
    // means (5, -5), then (25, -5). The corners go 0.7 of the reach in both x and y, about the
    // same distance along the diagonal.
    for (const double reach : {gap, 3 * gap + h}) {
        const double x = node.x(), y = node.y();
        for (const QPointF corner :
             {QPointF(x + reach, y - h / 2), QPointF(x - reach - w, y - h / 2),
              QPointF(x - w / 2, y - reach - h), QPointF(x - w / 2, y + reach),
              QPointF(x + reach * 0.7, y - reach * 0.7 - h),
              QPointF(x - reach * 0.7 - w, y - reach * 0.7 - h),
              QPointF(x + reach * 0.7, y + reach * 0.7),
              QPointF(x - reach * 0.7 - w, y + reach * 0.7)})
            places.emplace_back(corner, size);
    }
    return places;
}

}  // namespace

std::vector<std::optional<QPointF>> PlaceLabels(const std::vector<LabelAsk>& asks, double gap,
                                                const QRectF& bounds,
                                                const std::vector<QRectF>& taken,
                                                const std::vector<QRectF>& marks) {
    std::vector<std::size_t> order(asks.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return asks[a].rank > asks[b].rank; });
    // Starting from 1 keeps the cell size, a divisor in ForCells, above zero when there are no
    // names or they have no height.
    double tallest = 1;
    for (const LabelAsk& ask : asks) tallest = std::max(tallest, ask.size.height());
    RectIndex names(4 * tallest), covered(4 * tallest);
    for (const QRectF& rect : taken) names.Add(rect);
    for (const QRectF& mark : marks) covered.Add(mark);
    std::vector<std::optional<QPointF>> places(asks.size());
    for (const std::size_t k : order) {
        const LabelAsk& ask = asks[k];
        std::optional<QRectF> best;
        int fewest = 0;
        for (const QRectF& place : Candidates(ask.node, ask.size, gap)) {
            if (!bounds.contains(place) || names.Overlaps(place, 1) > 0) continue;
            // Spots over eight marks or more count alike, and the strict comparison below keeps
            // the earliest of equals.
            const int marksCovered = covered.Overlaps(place, 8);
            if (marksCovered > 0 && !ask.mayCover) continue;
            if (!best || marksCovered < fewest) best = place, fewest = marksCovered;
            if (fewest == 0) break;
        }
        if (!best) continue;
        names.Add(*best);
        // Stored by the ask's own index, so the answers follow the order of `asks`, not of rank.
        places[k] = best->topLeft();
    }
    return places;
}
