#include <QApplication>
#include <QIcon>

#include "RegionalSettings.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/MAINICON.ico")));
    RegionalSettings regionalSettings(&application);

    TForm1 form;
    Form1 = &form;
    form.show();
    QApplication::exec();
    return 0;
}
