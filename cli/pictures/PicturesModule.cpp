// The pictures of --plot and --draw, apart from the tool: Qt is loaded with them, only when one
// is asked for (PictureOutput.cpp), so that every other run starts without it.
#include <optional>
#include <string>

#include "CurveChart.h"
#include "DrawingScene.h"
#include "PictureFile.h"
#include "PicturesEntry.h"

namespace {

bool Said(const std::optional<QString>& fault, std::string* message) {
    if (!fault) return true;
    *message = fault->toStdString();
    return false;
}

}  // namespace

extern "C" bool PicturesWritePlot(const UCurve* curve, const char* file, std::string* fault) {
    EnsureRenderingApplication();
    return Said(SaveChart(MakeCurveChart(*curve, PictureLanguage::English, '.'),
                          QString::fromUtf8(file), QSizeF(800, 560), CurveTable(*curve)),
                fault);
}

extern "C" bool PicturesWriteDrawing(const Drawing* drawing, const char* file, int width,
                                     int height, std::string* fault) {
    EnsureRenderingApplication();
    const auto scene =
        MakeDrawingScene(*drawing, PictureLanguage::English, '.', QSizeF(width, height));
    return Said(SaveScene(*scene, QString::fromUtf8(file)), fault);
}
