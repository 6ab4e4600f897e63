/*
 * Hands the system locale's decimal separator to the number texts at construction and again when
 * the application's event filter sees a LocaleChange, which it still passes on.
 */
#include "RegionalSettings.h"

#include <QEvent>
#include <QLocale>

#include "NumberText.h"

RegionalSettings::RegionalSettings(QObject* application) : QObject(application) {
    ReadDecimalSeparator();
    application->installEventFilter(this);
}

void RegionalSettings::ReadDecimalSeparator() {
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

bool RegionalSettings::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReadDecimalSeparator();
    return QObject::eventFilter(watched, event);
}
