#include "Application.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

QString ApplicationTitle(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
    return message;
}

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& text, const QString& objectName) {
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const QPointer<QWidget> active = QApplication::activeWindow();

    QMessageBox box(icon, ApplicationTitle(QApplication::applicationFilePath()), text,
                    QMessageBox::Ok);
    box.setObjectName(objectName);
    // Messages quote what the user typed: shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // The main window stays on top of everything; the box has to stand above it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();

    if (active) active->activateWindow();
    if (focus) focus->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void ShowErrorBox(const QString& message) {
    ShowBox(QMessageBox::Critical, ErrorBoxText(message), QStringLiteral("ErrorBox"));
}

void ShowInformationBox(const QString& message) {
    ShowBox(QMessageBox::Information, message, QStringLiteral("InformationBox"));
}

void ShowException(const std::exception& error) noexcept {
    try {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        // Nothing is left to report with; the window goes on.
    }
}
