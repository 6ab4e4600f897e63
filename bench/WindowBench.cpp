// The two commands end to end through the real window, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <memory>

#include "JpegDecoder.h"
#include "MatrixSizeCommand.h"
#include "Unit1.h"

namespace {

std::unique_ptr<TForm1> OpenWindow() {
    auto form = std::make_unique<TForm1>();
    form->show();
    QApplication::processEvents();
    return form;
}

// Order 100: a cycle through all faces with one chord closing a 5-cycle, so that every step of
// the cascade runs and every field gets written.
void BM_ComputeCommandOrder100(benchmark::State& state) {
    const auto form = OpenWindow();
    form->Edit1->setText("100");
    form->Edit4->setText("0.1");
    form->BitBtn1Click();
    for (int i = 1; i <= 100; ++i) {
        for (int j = 1; j <= 100; ++j) {
            const bool edge = (j == i % 100 + 1) || (i == j % 100 + 1) || (i == 1 && j == 5) ||
                              (i == 5 && j == 1);
            form->SG1->SetCells(j, i, edge ? "1" : "0");
        }
    }
    for (auto _ : state) {
        form->BitBtn2Click();
        benchmark::DoNotOptimize(form->Edit3->text());
    }
    if (form->Edit2->text() != "5") state.SkipWithError("unexpected result");
}
BENCHMARK(BM_ComputeCommandOrder100)->Unit(benchmark::kMicrosecond);

// A fresh window's grid grown to the largest order the grid accepts: every header and diagonal
// cell is new.
void BM_MatrixSizeCommandLargest(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = OpenWindow();
        form->Edit1->setText(QString::number(MaxGridOrder));
        state.ResumeTiming();
        form->BitBtn1Click();
        state.PauseTiming();
        if (form->SG1->RowCount() != MaxGridOrder + 1) state.SkipWithError("the grid did not grow");
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MatrixSizeCommandLargest)->Unit(benchmark::kMillisecond);

QByteArray Background() {
    QFile file(":/background.jpg");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BM_DecodeBackgroundWhole(benchmark::State& state) {
    const QByteArray stream = Background();
    for (auto _ : state) benchmark::DoNotOptimize(DecodeJpeg(stream));
}
BENCHMARK(BM_DecodeBackgroundWhole)->Unit(benchmark::kMicrosecond);

void BM_DecodeBackgroundVisiblePart(benchmark::State& state) {
    const QByteArray stream = Background();
    for (auto _ : state) benchmark::DoNotOptimize(DecodeJpeg(stream, QSize(766, 637)));
}
BENCHMARK(BM_DecodeBackgroundVisiblePart)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
