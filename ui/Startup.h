#pragma once

#include <memory>

class QApplication;
class TForm1;

// What start-up does between creating the application object and running its loop: the icon,
// the font substitutes, Qt's translations, the regional decimal separator (kept up to date while
// the program runs) and the main window, created from its form, shown, and set as Form1.
std::unique_ptr<TForm1> StartUp(QApplication& application);

// Qt's own texts (file dialogs, edit menus, standard buttons) in Russian, from Debian's
// translations of Qt.
void LoadQtTranslations(QApplication& application);

// The form's faces keep their names; where a face is missing, as on a Linux desktop, these stand
// in with about its width, "Times New Roman" as the metric-compatible Liberation Serif.
void InstallFontSubstitutes();
