/*
 * Turns a drawing's own coordinates into picture coordinates and works out how large that picture
 * should be. Both rest on the bounding box of drawing.points alone, so other points given to
 * PlacePoints share the nodes' frame and may land outside the area. The size comes first: the
 * caller takes its margins off that size and passes the rest as the area.
 */
#include "DrawingPlacement.h"

#include <algorithm>

namespace {

// The pictures of tall or long maps stay this far from square, and this wide for the key.
constexpr double MostStretch = 3, LeastWidth = 560;

struct Bounds {
    double left = 0, right = 0, top = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

Bounds BoundsOf(const Drawing& drawing) {
    Bounds bounds;
    // No points leave a box of zeros, which the callers treat like a drawing with no extent.
    if (drawing.points.empty()) return bounds;
    bounds.left = bounds.right = drawing.points.front().x;
    bounds.top = bounds.bottom = drawing.points.front().y;
    for (const Point& point : drawing.points) {
        bounds.left = std::min(bounds.left, point.x),
        bounds.right = std::max(bounds.right, point.x);
        bounds.top = std::min(bounds.top, point.y),
        bounds.bottom = std::max(bounds.bottom, point.y);
    }
    return bounds;
}

}  // namespace

std::vector<QPointF> PlaceNodes(const Drawing& drawing, QRectF area) {
    return PlacePoints(drawing, area, drawing.points);
}

std::vector<QPointF> PlacePoints(const Drawing& drawing, QRectF area,
                                 const std::vector<Point>& points) {
    const Bounds bounds = BoundsOf(drawing);
    // An axis with no extent gets scale 0 instead of a division by zero; the padding then puts its
    // points in the middle of the area.
    double scaleX = bounds.Width() > 0 ? area.width() / bounds.Width() : 0;
    double scaleY = bounds.Height() > 0 ? area.height() / bounds.Height() : 0;
    if (drawing.map) {
        // A map with extent on one axis only takes that axis's scale, since the smaller of the two
        // would be 0 and collapse it.
        const double one =
            scaleX > 0 && scaleY > 0 ? std::min(scaleX, scaleY) : std::max(scaleX, scaleY);
        scaleX = scaleY = one;
    }
    // Whatever is left over (or a drawing with no extent on an axis) is shared on both sides.
    const double padX = (area.width() - bounds.Width() * scaleX) / 2,
                 padY = (area.height() - bounds.Height() * scaleY) / 2;
    std::vector<QPointF> places;
    places.reserve(points.size());
    for (const Point& point : points)
        places.emplace_back(area.left() + padX + (point.x - bounds.left) * scaleX,
                            area.top() + padY + (point.y - bounds.top) * scaleY);
    return places;
}

QSizeF DrawingPictureSize(const Drawing& drawing, QSizeF most, QSizeF around) {
    const Bounds bounds = BoundsOf(drawing);
    if (!drawing.map || bounds.Width() <= 0 || bounds.Height() <= 0) return most;
    // A map 1 wide and 10 high is held to 1/3. With 680 x 452 to fill, the area is about 151 x
    // 452, and the picture is then widened to LeastWidth.
    const double aspect =
        std::clamp(bounds.Width() / bounds.Height(), 1 / MostStretch, MostStretch);
    const double width = most.width() - around.width(), height = most.height() - around.height();
    if (width <= 0 || height <= 0) return most;
    QSizeF area(width, width / aspect);
    if (area.height() > height) area = QSizeF(height * aspect, height);
    return QSizeF(std::max(area.width() + around.width(), std::min(most.width(), LeastWidth)),
                  area.height() + around.height());
}
