#pragma once

#include <QFileInfo>
#include <QString>
#include <cstddef>
#include <functional>
#include <string>

#include "CappedFile.h"
#include "Exception.h"

// How the window's file readers word a fault: the file by its name in Russian quotes, and the
// message thrown as the Exception the error box shows.
inline QString QuotedFileName(const QString& path) {
    return QStringLiteral("«%1»").arg(QFileInfo(path).fileName());
}

[[noreturn]] inline void FileFault(const QString& message) {
    throw Exception(message.toStdString());
}

// A file that is no text (a zero byte, bad UTF-8 at `line`), matrix or network alike.
inline QString NotTextMessage(const QString& path, int line) {
    return QStringLiteral(
               "Файл %1 не текстовый (строка %2): откройте матрицу, сохранённую как текст или CSV")
        .arg(QuotedFileName(path))
        .arg(line);
}

// The whole file, read through the capped reader (CappedFile.h); a file that cannot be opened or
// read, or is larger than `limit`, is a FileFault: the last with `tooLarge`, whose %1 is the
// file's name and %2 the limit in MiB.
//   "absent.csv" -> "Не удалось открыть файл «absent.csv»: No such file or directory"
// `check` may refuse the file as it is read; `whyRefused` then words why.
std::string ReadWholeFile(const QString& path, std::size_t limit, const QString& tooLarge,
                          const ChunkCheck& check = {},
                          const std::function<QString()>& whyRefused = {});
