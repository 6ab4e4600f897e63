#include "NetworkFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "FileFault.h"
#include "Network.h"
#include "PlanarDual.h"

namespace {

Network ReadLinks(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        FileFault(QStringLiteral("Не удалось открыть файл %1: %2")
                      .arg(QuotedFileName(path), file.errorString()));
    const QByteArray bytes = file.read(static_cast<qint64>(MaxNetworkBytes) + 1);
    try {
        return ReadNetwork(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const NetworkError& error) {
        switch (error.Kind()) {
            case NetworkError::Fault::TokenCount:
                FileFault(
                    QStringLiteral("Файл %1, строка %2: ожидались два имени узлов (связь «u v»), "
                                   "а их %3")
                        .arg(QuotedFileName(path))
                        .arg(error.Line())
                        .arg(error.Found()));
            case NetworkError::Fault::NotText:
                FileFault(QStringLiteral("Файл %1 не текстовый (строка %2)")
                              .arg(QuotedFileName(path))
                              .arg(error.Line()));
            default:
                FileFault(QStringLiteral("Файл %1 больше %2 МиБ")
                              .arg(QuotedFileName(path))
                              .arg(MaxNetworkBytes >> 20));
        }
    }
}

QString LinkText(const Network& network, const Link& link) {
    return QStringLiteral("%1–%2 (строка %3)")
        .arg(QString::fromStdString(network.names[link.u]),
             QString::fromStdString(network.names[link.v]))
        .arg(link.line);
}

}  // namespace

bool IsNetworkFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QStringLiteral("edges") || suffix == QStringLiteral("edgelist");
}

BlockRows ReadNetworkFile(const QString& path) {
    const Network network = ReadLinks(path);
    PlanarDual dual = BuildPlanarDual(network);
    switch (dual.kind) {
        case PlanarDual::Kind::SingleNode:
            FileFault(QStringLiteral("В файле %1 нет ни одной связи между разными узлами")
                          .arg(QuotedFileName(path)));
        case PlanarDual::Kind::InPieces:
            FileFault(
                QStringLiteral("Сеть из файла %1 уже несвязна: она состоит из нескольких частей, "
                               "и вероятность её несвязности равна 1")
                    .arg(QuotedFileName(path)));
        case PlanarDual::Kind::NotPlanar: {
            std::sort(dual.obstruction.begin(), dual.obstruction.end(),
                      [](const Link& a, const Link& b) { return a.line < b.line; });
            QStringList links;
            for (const Link& link : dual.obstruction) links << LinkText(network, link);
            FileFault(
                QStringLiteral("Сеть из файла %1 не планарна: связи %2 образуют подразбиение K5 "
                               "или K3,3")
                    .arg(QuotedFileName(path), links.join(QStringLiteral(", "))));
        }
        case PlanarDual::Kind::Dual: break;
    }
    if (dual.bridges > 0)
        FileFault(
            QStringLiteral("В сети из файла %1 есть мосты: отказ одной такой связи уже "
                           "разъединяет сеть (D = 1), а таких связей %2. Двойственный граф тогда "
                           "имеет петли, которых матрица смежности не содержит")
                .arg(QuotedFileName(path))
                .arg(dual.bridges));
    const DualTable& table = *dual.table;
    if (table.Order() > MaxNetworkFaces)
        FileFault(
            QStringLiteral("Двойственный граф сети из файла %1 имеет %2 граней, а окно заполняет "
                           "матрицы порядка не больше %3; такую сеть считает "
                           "planar-reliability-cli")
                .arg(QuotedFileName(path))
                .arg(table.Order())
                .arg(MaxNetworkFaces));

    return DualMatrixRows(table);
}
