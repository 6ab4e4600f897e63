#pragma once

#include <optional>
#include <string>

#include "Curve.h"
#include "Drawing.h"
#include "Limits.h"

// --plot and --draw: the pictures of the first input into FILE.svg or FILE.png, rendered
// offscreen. Nothing on success, else the message.
//
//   --plot house.svg  -> the curve of U(p) (CurveChart.h), its figures in the SVG's <desc>
//   --draw house.gif  -> "house.gif: a picture's name ends in .svg or .png"
//   --draw colt.png --size 1600x1200 -> Colt's map at its own proportions within 1600 x 1200
struct PictureSize {
    int width = DefaultPictureWidth, height = DefaultPictureHeight;
};
std::optional<std::string> WritePlot(const UCurve& curve, const std::string& file);
std::optional<std::string> WriteDrawing(const Drawing& drawing, const std::string& file,
                                        PictureSize size = {});
