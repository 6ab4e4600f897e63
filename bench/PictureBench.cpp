// The pictures as the tool makes them: the Delaunay triangulation of 20,000 points (59,970 links)
// drawn (the layout, the weak links, the scene, the SVG file) and the house's curve plotted.
#include <benchmark/benchmark.h>

#include <QDir>
#include <fstream>
#include <sstream>

#include "Analysis.h"
#include "CurveChart.h"
#include "DrawingScene.h"
#include "NetworkDual.h"
#include "NetworkTexts.h"
#include "PictureFile.h"
#include "SecondOrder.h"

namespace {

void BM_DrawDelaunay20000(benchmark::State& state) {
    EnsureRenderingApplication();
    // Read, embedded and given its dual once, before the loop, so the timed part is the drawing,
    // the scene and the file alone.
    const NetworkDual outcome = NetworkToDual(FileText(DELAUNAY_EDGES));
    // One fixed name: each iteration writes to the same path, and a single remove after the loop
    // clears it.
    const QString file = QDir::temp().filePath("planar-reliability-bench-drawing.svg");
    for (auto _ : state) {
        const auto drawing = DrawNetwork(outcome, 3);
        const auto scene = MakeDrawingScene(*drawing, PictureLanguage::English, '.');
        // A true result means failure here, as with SaveChart below.
        if (SaveScene(*scene, file)) state.SkipWithError("the SVG was not written");
    }
    QFile::remove(file);
    state.counters["links"] = static_cast<double>(outcome.network.links.size());
}
BENCHMARK(BM_DrawDelaunay20000)->Unit(benchmark::kMillisecond);

void BM_PlotHouse(benchmark::State& state) {
    EnsureRenderingApplication();
    // A square 1-2-3-4 with a triangle on its side 3-4: 5 nodes and 6 links, so 6 - 5 + 2 = 3
    // faces, the outer one included.
    const NetworkDual house = NetworkToDual("1 2\n2 3\n3 4\n4 1\n3 5\n4 5\n");
    const QString file = QDir::temp().filePath("planar-reliability-bench-curve.svg");
    for (auto _ : state) {
        // Made anew in each iteration from a copy of the network, so the time includes the
        // analysis as well as the plot.
        Analysis analysis(Subject::OfNetwork(std::make_shared<const NetworkDual>(house)),
                          Policy::Tool());
        Request request;
        request.ps = {0.1L};
        request.curve = true;
        // Dereferenced unchecked, so it relies on the curve having been requested above.
        const UCurve curve = *analysis.Find(request).curve;
        if (SaveChart(MakeCurveChart(curve, PictureLanguage::English, '.'), file, QSizeF(800, 560)))
            state.SkipWithError("the SVG was not written");
    }
    QFile::remove(file);
}
BENCHMARK(BM_PlotHouse)->Unit(benchmark::kMillisecond);

}  // namespace
