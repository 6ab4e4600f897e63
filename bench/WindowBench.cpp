// The two commands end to end through the real window, offscreen.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "AnalysisJob.h"
#include "DetailsWindow.h"
#include "JpegDecoder.h"
#include "Limits.h"
#include "MatrixSizeCommand.h"
#include "PlanarDuals.h"
#include "UnansweredBoxGuard.h"
#include "Unit1.h"

namespace {

// How long the window's thread was kept busy at a stretch: the longest single event (one handled
// within another counts with the outer one), or direct call of a handler (Busy). What a user
// feels as a stall; work handed to a worker does not count.
class TimedApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        return Busy([&] { return QApplication::notify(receiver, event); });
    }
    template <class Body>
    static std::invoke_result_t<Body> Busy(Body&& body) {
        if (depth_++ > 0) {
            struct Leave {
                ~Leave() { --depth_; }
            } leave;
            return body();
        }
        QElapsedTimer timer;
        timer.start();
        struct Leave {
            QElapsedTimer& timer;
            ~Leave() {
                --depth_;
                longest_ = std::max(longest_, static_cast<double>(timer.nsecsElapsed()) / 1e6);
            }
        } leave{timer};
        return body();
    }
    // The longest stretch since the last call, in milliseconds.
    static double TakeLongest() { return std::exchange(longest_, 0.0); }

  private:
    static inline int depth_ = 0;
    static inline double longest_ = 0;
};

// The longest stretch of each iteration's timed part, as a counter: the worst of them.
struct Longest {
    benchmark::State& state;
    double worst = 0;
    void Start() { TimedApplication::TakeLongest(); }
    void End() { worst = std::max(worst, TimedApplication::TakeLongest()); }
    ~Longest() { state.counters["longest ms"] = worst; }
};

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

// Order 1,000: a stacked triangulation's dual typed into the grid (10^6 cell texts read). At
// p = 0.01 its estimate stays below 1, so no box stops the run.
// A window of order n at p = 0.01, "ОК" pressed and the cells typed: text(i, j) at row i, column j.
template <class Text>
std::unique_ptr<TForm1> WindowWithCells(int n, Text&& text) {
    auto form = OpenWindow();
    form->Edit1->setText(QString::number(n));
    form->Edit4->setText("0.01");
    form->BitBtn1Click();
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) form->SG1->SetCells(j, i, text(i, j));
    return form;
}

void BM_ComputeCommandOrder1000(benchmark::State& state) {
    const int n = 1000;
    std::vector<std::vector<bool>> ones(n + 1, std::vector<bool>(n + 1, false));
    for (auto [a, b] : StackedTriangulation(n)) ones[a][b] = ones[b][a] = true;
    const auto form = WindowWithCells(n, [&](int i, int j) { return ones[i][j] ? "1" : "0"; });
    for (auto _ : state) {
        form->BitBtn2Click();
        benchmark::DoNotOptimize(form->Edit3->text());
    }
    if (form->Edit2->text() != "3") state.SkipWithError("unexpected result");
}
BENCHMARK(BM_ComputeCommandOrder1000)->Unit(benchmark::kMillisecond);

// A complete graph of 700 faces (a dense table whose cycle count takes seconds): the compute on
// the window's thread reads it, tries the count briefly and leaves the rest to the background
// job, which the next compute stops.
void BM_ComputeCommandDense700(benchmark::State& state) {
    const auto form = WindowWithCells(700, [](int i, int j) { return i == j ? "0" : "1"; });
    Longest longest{state};
    for (auto _ : state) {
        longest.Start();
        TimedApplication::Busy([&] { form->BitBtn2Click(); });
        longest.End();
    }
    if (!form->Edit2->text().isEmpty()) state.SkipWithError("counted on the window's thread");
    AnalysisJob& job = *form->findChild<AnalysisJob*>();
    job.Stop();
    job.Wait();
}
BENCHMARK(BM_ComputeCommandDense700)->Unit(benchmark::kMillisecond)->Iterations(5);

// "Подробно" open on a ring of 5,000 nodes (its dual: two faces, 5,000 links between them): the
// time the window's own thread spends on an edit of a cell and the details' refresh that
// follows, and on a compute with its refresh. The cuts and pictures are found off that thread.
std::unique_ptr<TForm1> RingWithDetails(const QTemporaryDir& dir) {
    const QString path = dir.filePath("ring.edges");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (int k = 0; k < 5000; ++k)
        file.write(QStringLiteral("%1 %2\n").arg(k).arg((k + 1) % 5000).toUtf8());
    file.close();
    auto form = OpenWindow();
    form->Edit4->setText("0.0001");
    form->OpenMatrixFile(path);
    form->WaitOpened();
    form->BitBtn2Click();
    form->Details()->Open();
    QApplication::processEvents();
    return form;
}

void BM_DetailsRefreshAfterAnEditRing5000(benchmark::State& state) {
    QTemporaryDir dir;
    const auto form = RingWithDetails(dir);
    int value = 5000;
    for (auto _ : state) {
        form->SG1->SetCells(2, 1, QString::number(value ^= 1));
        QApplication::processEvents();
    }
    if (!form->Details()->Text().startsWith("Результаты устарели"))
        state.SkipWithError("not stale");
}
BENCHMARK(BM_DetailsRefreshAfterAnEditRing5000)->Unit(benchmark::kMillisecond);

void BM_DetailsRefreshAfterAComputeRing5000(benchmark::State& state) {
    QTemporaryDir dir;
    const auto form = RingWithDetails(dir);
    for (auto _ : state) {
        form->BitBtn2Click();
        QApplication::processEvents();
    }
    if (form->Edit2->text() != "2") state.SkipWithError("unexpected result");
}
BENCHMARK(BM_DetailsRefreshAfterAComputeRing5000)->Unit(benchmark::kMillisecond);

// A window with a 100 x 100 matrix, the grid focused on the given cell and painted.
std::unique_ptr<TForm1> GridOf100At(int col, int row) {
    auto form = OpenWindow();
    form->Edit1->setText("100");
    form->BitBtn1Click();
    form->SG1->setFocus();
    form->SG1->SetCurrentCell(col, row);
    QApplication::processEvents();
    return form;
}

// A digit and Tab in a 100 x 100 grid, through the event loop, painting included: a whole row
// and on to the next, so scrolling is part of it as when a user types a matrix.
void BM_TypeDigitAndTab(benchmark::State& state) {
    const auto form = GridOf100At(1, 1);
    for (auto _ : state) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TypeDigitAndTab)->Unit(benchmark::kMicrosecond);

// A digit typed and erased in place, where the focus is: the cost of a keystroke without a move.
void TypeAndErase(benchmark::State& state) {
    for (auto _ : state) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QApplication::processEvents();
    }
}

void BM_TypeDigitInPlace(benchmark::State& state) {
    const auto form = GridOf100At(3, 3);
    TypeAndErase(state);
}
BENCHMARK(BM_TypeDigitInPlace)->Unit(benchmark::kMicrosecond);

// A move to the next cell and back, both in view: no scrolling.
void BM_TabInPlace(benchmark::State& state) {
    const auto form = GridOf100At(3, 3);
    for (auto _ : state) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TabInPlace)->Unit(benchmark::kMicrosecond);

// Resident memory of the process, in bytes.
double ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// A spreadsheet's block of n x n single digits, tab-separated.
QString DigitBlock(int n) {
    QString text;
    text.reserve(2 * n * n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            text += QChar(u'0' + (i + j) % 2), text += j + 1 < n ? u'\t' : u'\n';
    return text;
}

// Ctrl+V of an n x n block into a fresh n x n grid at (1, 1), with the memory the cells add. A
// large block is split on a worker: Time is until it is written, CPU the window's thread alone.
void BM_PasteBlock(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    QApplication::clipboard()->setText(DigitBlock(n));
    double added = 0;
    Longest longest{state};
    for (auto _ : state) {
        state.PauseTiming();
        auto form = OpenWindow();
        form->Edit1->setText(QString::number(n));
        form->BitBtn1Click();
        form->SG1->setFocus();
        form->SG1->SetCurrentCell(1, 1);
        QApplication::processEvents();
        const double before = ResidentBytes();
        longest.Start();
        state.ResumeTiming();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        form->WaitOpened();
        QApplication::processEvents();
        state.PauseTiming();
        longest.End();
        added = ResidentBytes() - before;
        if (form->SG1->Cells(n, n).isEmpty()) state.SkipWithError("the block was not pasted");
        form.reset();
        state.ResumeTiming();
    }
    state.counters["MB added"] = added / 1e6;
    state.counters["bytes per cell"] = added / (double(n) * n);
}
BENCHMARK(BM_PasteBlock)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Opening a 1,000 x 1,000 CSV file of about 2 MB as the matrix, "ОК" included. The file is read
// on a worker: Time is until it is shown, CPU the window's thread alone.
void BM_OpenMatrixFile(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath("matrix.csv");
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(DigitBlock(n).replace(u'\t', u',').toUtf8());
    }
    Longest longest{state};
    for (auto _ : state) {
        state.PauseTiming();
        auto form = OpenWindow();
        longest.Start();
        state.ResumeTiming();
        TimedApplication::Busy([&] { form->OpenMatrixFile(path); });
        form->WaitOpened();
        QApplication::processEvents();
        state.PauseTiming();
        longest.End();
        if (form->SG1->Cells(n, n).isEmpty()) state.SkipWithError("the file was not opened");
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMatrixFile)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The 77 x 77 grid network opened in the window: its dual has 5,777 faces, a matrix of 33
// million cells, nearly all "0". Then "Вычислить" on it, and a digit typed and erased in it.
QString GridNetworkFile(const QTemporaryDir& dir, int side) {
    const QString path = dir.filePath("grid.edges");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
            const int v = r * side + c;
            if (c + 1 < side) file.write(QStringLiteral("%1 %2\n").arg(v).arg(v + 1).toUtf8());
            if (r + 1 < side) file.write(QStringLiteral("%1 %2\n").arg(v).arg(v + side).toUtf8());
        }
    return path;
}

void BM_OpenGridNetwork77(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = GridNetworkFile(dir, 77);
    double added = 0;
    Longest longest{state};
    for (auto _ : state) {
        state.PauseTiming();
        auto form = OpenWindow();
        form->Edit4->setText("0.01");
        const double before = ResidentBytes();
        longest.Start();
        state.ResumeTiming();
        TimedApplication::Busy([&] { form->OpenMatrixFile(path); });
        form->WaitOpened();
        QApplication::processEvents();
        state.PauseTiming();
        longest.End();
        added = ResidentBytes() - before;
        if (form->SG1->RowCount() != 5778) state.SkipWithError("the network was not opened");
        form.reset();
        state.ResumeTiming();
    }
    state.counters["MB added"] = added / 1e6;
}
BENCHMARK(BM_OpenGridNetwork77)->Unit(benchmark::kMillisecond)->Iterations(2);

std::unique_ptr<TForm1> OpenedGridNetwork77(const QTemporaryDir& dir) {
    auto form = OpenWindow();
    form->Edit4->setText("0.01");
    form->OpenMatrixFile(GridNetworkFile(dir, 77));
    form->WaitOpened();
    QApplication::processEvents();
    return form;
}

void BM_ComputeCommandGridNetwork77(benchmark::State& state) {
    QTemporaryDir dir;
    const auto form = OpenedGridNetwork77(dir);
    for (auto _ : state) form->BitBtn2Click();
    if (form->Edit2->text() != "2") state.SkipWithError("unexpected result");
    state.counters["cells"] = 5777.0 * 5777.0;
}
BENCHMARK(BM_ComputeCommandGridNetwork77)->Unit(benchmark::kMillisecond);

// Until the background job has written the network's D (or said why not), then no more of it:
// U may be sampled for half a minute.
void CutsDelivered(TForm1& form) {
    QElapsedTimer waited;
    waited.start();
    while (form.Edit2->text().isEmpty() && !form.Edit2->toolTip().contains("не найдены") &&
           waited.elapsed() < 60'000)
        QTest::qWait(1);
    AnalysisJob& job = *form.findChild<AnalysisJob*>();
    job.Stop();
    job.Wait();
}

// The Zoo's largest backbone, Kdl (754 nodes, 899 links, crossings), as the window's own thread
// meets it: the open (reading, the planarity test, the cue), and "Вычислить" (which leaves its
// own links' cuts to the background job). Skipped where the shared networks are not beside the
// project.
void KdlInWindow(benchmark::State& state, bool compute) {
    if (!QFile::exists(KDL_FILE)) return state.SkipWithError("no " KDL_FILE);
    auto form = OpenWindow();
    form->Edit4->setText("0.01");
    Longest longest{state};
    for (auto _ : state) {
        if (compute) {
            state.PauseTiming();
            form->OpenMatrixFile(KDL_FILE);
            form->WaitOpened();
            longest.Start();
            state.ResumeTiming();
            TimedApplication::Busy([&] { form->BitBtn2Click(); });
            state.PauseTiming();
            longest.End();
            CutsDelivered(*form);
            state.ResumeTiming();
        } else {
            longest.Start();
            TimedApplication::Busy([&] { form->OpenMatrixFile(KDL_FILE); });
            form->WaitOpened();
            longest.End();
        }
        QApplication::processEvents();
    }
}
void BM_OpenKdl(benchmark::State& state) {
    KdlInWindow(state, false);
}
BENCHMARK(BM_OpenKdl)->Unit(benchmark::kMillisecond)->Iterations(20);
void BM_ComputeKdl(benchmark::State& state) {
    KdlInWindow(state, true);
}
BENCHMARK(BM_ComputeKdl)->Unit(benchmark::kMillisecond)->Iterations(10);

// A network with crossings and no bridge (a 30 x 30 grid with both diagonals in every square):
// "Вычислить" on the window's thread, which leaves its own links' D and C to the background job.
void BM_ComputeCrossedGrid30(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("crossed.edges");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const int side = 30;
    auto link = [&](int a, int b) { file.write(QStringLiteral("%1 %2\n").arg(a).arg(b).toUtf8()); };
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
            const int v = r * side + c;
            if (c + 1 < side) link(v, v + 1);
            if (r + 1 < side) link(v, v + side);
            if (c + 1 < side && r + 1 < side) link(v, v + side + 1), link(v + 1, v + side);
        }
    file.close();
    auto form = OpenWindow();
    form->Edit4->setText("0.01");
    form->OpenMatrixFile(path);
    form->WaitOpened();
    for (auto _ : state) {
        form->BitBtn2Click();  // the window's thread: the cuts are the background job's
        state.PauseTiming();
        CutsDelivered(*form);
        state.ResumeTiming();
    }
    if (form->Edit2->text() != "3")
        state.SkipWithError(("unexpected D: " + form->Edit2->text().toStdString() + ", " +
                             form->Edit2->toolTip().toStdString())
                                .c_str());
}
BENCHMARK(BM_ComputeCrossedGrid30)->Unit(benchmark::kMillisecond)->Iterations(5);

// Typing in that grid costs what it costs in a 100 x 100 one (BM_TypeDigitInPlace).
void BM_TypeDigitInPlaceOrder5777(benchmark::State& state) {
    QTemporaryDir dir;
    const auto form = OpenedGridNetwork77(dir);
    form->SG1->setFocus();
    form->SG1->SetCurrentCell(3, 3);
    QApplication::processEvents();
    TypeAndErase(state);
}
BENCHMARK(BM_TypeDigitInPlaceOrder5777)->Unit(benchmark::kMicrosecond);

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
    TimedApplication application(argc, argv);
    const UnansweredBoxGuard guard;  // a box would wait for ever: it fails the run instead
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
