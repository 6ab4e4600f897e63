#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "Drawing.h"

// Where a drawing's nodes go in a picture, and the picture's size.
//
// A map (Drawing::map: the nodes at their places, longitude scaled by the cosine of the middle
// latitude) keeps its proportions: one scale for both axes, centred in the area. Any other
// drawing is stretched to the area on each axis: an affine map keeps a planar drawing planar.
//
//   a map 2 wide and 1 high, area 400 x 400  -> x across 0..400, y from 100 to 300
//   a planar drawing 2 x 1, area 400 x 400   -> both axes across 0..400
std::vector<QPointF> PlaceNodes(const Drawing& drawing, QRectF area);
// Any points of the drawing's frame (a disk's outline) where PlaceNodes puts the nodes' frame.
std::vector<QPointF> PlacePoints(const Drawing& drawing, QRectF area,
                                 const std::vector<Point>& points);

// The picture's size for a drawing within `most`: a map's drawing area takes the map's
// proportions (kept between 1:3 and 3:1, and never narrower than the key needs), with `around`
// added for its margins and key; any other drawing's picture is `most`.
//
//   a map 2 wide and 1 high, most 720 x 540, around 40 x 88 -> 720 x 428
QSizeF DrawingPictureSize(const Drawing& drawing, QSizeF most, QSizeF around);
