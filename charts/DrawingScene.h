#pragma once

#include <QGraphicsScene>
#include <QSizeF>
#include <memory>

#include "Drawing.h"
#include "PictureLanguage.h"

// A drawing (Drawing.h) as a scene of `size`, a map's of its own proportions within it
// (DrawingPlacement.h): the links in a minimum cut in a strong red,
// those in a cut of one link more in a light orange, the rest grey, parallel links bowed apart,
// the names beside their nodes, a key below. Links go into one path for each colour, so a network
// of 60,000 links is three items, not 60,000.
//
//   the house -> 5 named nodes, 5 red lines and 1 orange one, the key
std::unique_ptr<QGraphicsScene> MakeDrawingScene(const Drawing& drawing, PictureLanguage language,
                                                 QSizeF size = {DefaultPictureWidth,
                                                                DefaultPictureHeight});
