#include "Startup.h"

#include <QApplication>
#include <QIcon>

#include "RegionalSettings.h"
#include "Unit1.h"

std::unique_ptr<TForm1> StartUp(QApplication& application) {
    application.setWindowIcon(QIcon(QStringLiteral(":/MAINICON.ico")));
    new RegionalSettings(&application);  // owned by the application

    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->show();
    return form;
}
