// Starts as the program does (or as a minimal Qt Widgets program with one empty window, the
// toolkit's floor) and quits as soon as the window has painted once.
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <tuple>

#include "Startup.h"
#include "Unit1.h"

namespace {

// The first paint, as nanoseconds since the spawner's clock reading in PROBE_SPAWNED_NS,
// written to the file PROBE_REPORT: what happens after it (closing down) is not start-up.
void ReportFirstPaint() {
    const char* spawned = std::getenv("PROBE_SPAWNED_NS");
    const char* report = std::getenv("PROBE_REPORT");
    if (!spawned || !report) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long elapsed = now.tv_sec * 1000000000LL + now.tv_nsec - std::atoll(spawned);
    if (FILE* out = std::fopen(report, "w")) {
        std::fprintf(out, "%lld\n", elapsed);
        std::fclose(out);
    }
}

class QuitOnFirstPaint : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && !done_) {
            done_ = true;
            // Reported once the whole first frame has been painted, its text included.
            QTimer::singleShot(0, qApp, [] {
                ReportFirstPaint();
                QCoreApplication::quit();
            });
        }
        return false;
    }

  private:
    bool done_ = false;
};

// The honest floor: a bare window that draws one line of text in each face the program uses,
// so it pays for the font database and the glyphs as the program does.
class TextWindow : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        int y = 20;
        for (const auto& [family, pixels, bold] :
             {std::tuple{"Times New Roman", 19, true}, std::tuple{"MS Sans Serif", 11, true},
              std::tuple{"Trebuchet MS", 19, false}, std::tuple{"Times New Roman", 16, false}}) {
            QFont font(family);
            font.setPixelSize(pixels);
            font.setBold(bold);
            painter.setFont(font);
            painter.drawText(10, y += 25, QStringLiteral("Вероятность несвязности графа 0,001"));
        }
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    const bool minimal = argc > 1 && std::strcmp(argv[1], "minimal") == 0;
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    QApplication application(argc, argv);
    application.installEventFilter(new QuitOnFirstPaint(&application));
    std::unique_ptr<TForm1> form;
    std::unique_ptr<QWidget> empty;
    if (text) {
        InstallFontSubstitutes();
        empty = std::make_unique<TextWindow>();
        empty->resize(766, 637);
        empty->show();
    } else if (minimal) {
        empty = std::make_unique<QWidget>();
        empty->resize(766, 637);
        empty->show();
    } else {
        form = StartUp(application);
    }
    return QApplication::exec();
}
