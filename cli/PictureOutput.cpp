#include "PictureOutput.h"

#include "CurveChart.h"
#include "DrawingScene.h"
#include "PictureFile.h"

namespace {

std::optional<std::string> Said(const std::optional<QString>& fault) {
    if (!fault) return std::nullopt;
    return fault->toStdString();
}

}  // namespace

std::optional<std::string> WritePlot(const UCurve& curve, const std::string& file) {
    EnsureRenderingApplication();
    return Said(SaveChart(MakeCurveChart(curve, PictureLanguage::English, '.'),
                          QString::fromStdString(file), QSizeF(800, 560), CurveTable(curve)));
}

std::optional<std::string> WriteDrawing(const Drawing& drawing, const std::string& file) {
    EnsureRenderingApplication();
    const auto scene = MakeDrawingScene(drawing, PictureLanguage::English);
    return Said(SaveScene(*scene, QString::fromStdString(file)));
}
