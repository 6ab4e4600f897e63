#include "Startup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QTimer>

#include "RegionalSettings.h"
#include "Unit1.h"

void InstallFontSubstitutes() {
    // Named outright, not left to fontconfig's search for a fallback, which costs milliseconds
    // of start-up per face.
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif")});
    QFont::insertSubstitutions(QStringLiteral("Trebuchet MS"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans")});
}

std::unique_ptr<TForm1> StartUp(QApplication& application) {
    // The icon's decoder is a plugin loaded on first use: the icon follows the first frame.
    QTimer::singleShot(0, &application, [&application] {
        application.setWindowIcon(QIcon(QStringLiteral(":/MAINICON.ico")));
    });
    InstallFontSubstitutes();
    new RegionalSettings(&application);  // owned by the application

    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->show();
    return form;
}
