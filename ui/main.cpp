#include <QApplication>

#include "Startup.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const auto form = StartUp(application);
    QApplication::exec();
    return 0;  // nothing is saved
}
