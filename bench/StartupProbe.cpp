// Starts as the program does (or as a minimal Qt Widgets program with one empty window, the
// toolkit's floor) and quits as soon as the window has painted once.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <memory>

#include "Startup.h"
#include "Unit1.h"

namespace {

class QuitOnFirstPaint : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && !done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

  private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    const bool minimal = argc > 1 && std::strcmp(argv[1], "minimal") == 0;
    QApplication application(argc, argv);
    application.installEventFilter(new QuitOnFirstPaint(&application));
    std::unique_ptr<TForm1> form;
    std::unique_ptr<QWidget> empty;
    if (minimal) {
        empty = std::make_unique<QWidget>();
        empty->resize(766, 637);
        empty->show();
    } else {
        form = StartUp(application);
    }
    return QApplication::exec();
}
