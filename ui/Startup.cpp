#include "Startup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

#include "RegionalSettings.h"
#include "Unit1.h"

void InstallFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("Trebuchet MS"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans")});
}

std::unique_ptr<TForm1> StartUp(QApplication& application) {
    application.setWindowIcon(QIcon(QStringLiteral(":/MAINICON.ico")));
    InstallFontSubstitutes();
    new RegionalSettings(&application);  // owned by the application

    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->show();
    return form;
}
