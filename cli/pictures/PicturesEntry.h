#pragma once

#include <string>

#include "Curve.h"
#include "Drawing.h"

// The pictures module's two entry points, looked up by these names when it is loaded: true when
// the picture was written, else false and the message in `fault`.
extern "C" {
using WritePlotEntry = bool (*)(const UCurve* curve, const char* file, std::string* fault);
using WriteDrawingEntry = bool (*)(const Drawing* drawing, const char* file, int width, int height,
                                   std::string* fault);
bool PicturesWritePlot(const UCurve* curve, const char* file, std::string* fault);
bool PicturesWriteDrawing(const Drawing* drawing, const char* file, int width, int height,
                          std::string* fault);
}
inline constexpr const char* PicturesModuleName = "libplanar-reliability-pictures.so";
