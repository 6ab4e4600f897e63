#pragma once

#include <QFileInfo>
#include <QString>

#include "Exception.h"

// How the window's file readers word a fault: the file by its name in Russian quotes, and the
// message thrown as the Exception the error box shows.
inline QString QuotedFileName(const QString& path) {
    return QStringLiteral("«%1»").arg(QFileInfo(path).fileName());
}

[[noreturn]] inline void FileFault(const QString& message) {
    throw Exception(message.toStdString());
}
