/*
 * Reads a whole file through the capped reader and turns each fault it reports into an exception
 * whose Russian message names the file.
 */
#include "FileFault.h"

#include <QFile>

#include "CappedFile.h"

std::string ReadWholeFile(const QString& path, std::size_t limit, const QString& tooLarge,
                          const ChunkCheck& check, const std::function<QString()>& whyRefused) {
    CappedRead read = ReadCappedFile(QFile::encodeName(path).toStdString(), limit, check);
    const QString name = QuotedFileName(path), reason = QString::fromLocal8Bit(read.reason);
    switch (read.fault) {
        case CappedRead::Fault::None: return std::move(read.bytes);
        case CappedRead::Fault::CannotOpen:
            FileFault(QStringLiteral("Не удалось открыть файл %1: %2").arg(name, reason));
        case CappedRead::Fault::CannotRead:
            FileFault(QStringLiteral("Не удалось прочитать файл %1: %2").arg(name, reason));
        // The shift turns bytes into whole MiB: a limit of 3145728 shows as 3.
        case CappedRead::Fault::TooLarge: FileFault(tooLarge.arg(name).arg(limit >> 20));
        case CappedRead::Fault::Refused:
            if (whyRefused) FileFault(whyRefused());
            break;
    }
    // Reached when the read was refused and whyRefused is empty, so a refusal throws even without
    // its own words.
    FileFault(QStringLiteral("Не удалось прочитать файл %1").arg(name));
}
