#include <QApplication>
#include <QFile>
#include <QTimer>

#include "Startup.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const auto form = StartUp(application);
    // "planar-reliability matrix.csv", as a desktop's "open with" starts it: opened once the
    // window shows, so that a fault's box stands over it. Qt has taken its own options out.
    if (argc > 1) {
        const QString path = QFile::decodeName(argv[1]);
        QTimer::singleShot(0, form.get(), [&form, path] { form->OpenMatrixFile(path); });
    }
    QApplication::exec();
    return 0;  // nothing is saved
}
