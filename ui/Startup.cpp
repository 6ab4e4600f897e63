#include "Startup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "MissingQtWords.h"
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

void LoadQtTranslations(QApplication& application) {
    // The window speaks Russian whatever the desktop's language: so do Qt's own dialogs and menus.
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;  // Qt's English, if its translations are not installed
    // Installed last, so asked first: only for what Qt's catalogue has no Russian for.
    QApplication::installTranslator(new MissingQtWords(&application));
}

std::unique_ptr<TForm1> StartUp(QApplication& application) {
    // The icon's decoder is a plugin loaded on first use: the icon follows the first frame.
    QTimer::singleShot(0, &application, [&application] {
        application.setWindowIcon(QIcon(QStringLiteral(":/MAINICON.ico")));
    });
    InstallFontSubstitutes();
    LoadQtTranslations(application);
    new RegionalSettings(&application);  // owned by the application

    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->show();
    return form;
}
