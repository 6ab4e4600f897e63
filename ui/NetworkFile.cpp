#include "NetworkFile.h"

#include <QFileInfo>
#include <QStringList>

#include "FileFault.h"
#include "Limits.h"
#include "NetworkDual.h"

namespace {

NetworkDual ReadNetworkDual(const QString& path) {
    Network network;
    try {
        // The text goes before the embedding, which needs the memory most.
        network = ReadNetwork(
            ReadWholeFile(path, MaxNetworkBytes, QStringLiteral("Файл %1 больше %2 МиБ")));
    } catch (const NetworkError& error) {
        const QString name = QuotedFileName(path);
        switch (error.Kind()) {
            case NetworkError::Fault::TokenCount:
                FileFault(
                    QStringLiteral("Файл %1, строка %2: ожидались два имени узлов (связь «u v»), "
                                   "а их %3")
                        .arg(name)
                        .arg(error.Line())
                        .arg(error.Found()));
            case NetworkError::Fault::NotText:
                FileFault(
                    QStringLiteral("Файл %1 не текстовый (строка %2)").arg(name).arg(error.Line()));
            case NetworkError::Fault::TooLarge:
                FileFault(
                    QStringLiteral("Файл %1 больше %2 МиБ").arg(name).arg(MaxNetworkBytes >> 20));
            case NetworkError::Fault::Matrix:
                FileFault(
                    QStringLiteral("Файл %1, строка %2: это не сеть").arg(name).arg(error.Line()));
        }
        throw;
    }
    return NetworkToDual(std::move(network));
}

QString LinkText(const Network& network, const Link& link) {
    return QStringLiteral("%1–%2 (строка %3)")
        .arg(QString::fromUtf8(network.names[link.u]), QString::fromUtf8(network.names[link.v]))
        .arg(link.line);
}

QString LinkList(const Network& network, const std::vector<Link>& links) {
    QStringList texts;
    for (const Link& link : links) texts << LinkText(network, link);
    return texts.join(QStringLiteral(", "));
}

// The first MaxNamed texts, then how many more: a message stays readable for any network.
QString FirstNamed(const QStringList& texts) {
    constexpr auto named = static_cast<qsizetype>(MaxNamed);
    QString list = texts.mid(0, named).join(QStringLiteral(", "));
    if (texts.size() > named) list += QStringLiteral(" и ещё %1").arg(texts.size() - named);
    return list;
}

QString BridgesText(const NetworkDual& outcome) {
    QStringList bridges, leaves;
    for (const Link& link : outcome.bridges) bridges << LinkText(outcome.network, link);
    for (const NetworkDual::Leaf& leaf : outcome.leaves)
        leaves << QStringLiteral("%1 (строка %2)")
                      .arg(QString::fromUtf8(outcome.network.names[leaf.node]))
                      .arg(leaf.line);
    QString text = QStringLiteral(": %1").arg(FirstNamed(bridges));
    if (!leaves.isEmpty())
        text += QStringLiteral(". Узлы только с одной связью (обычно это опечатка в имени): %1")
                    .arg(FirstNamed(leaves));
    return text;
}

}  // namespace

bool IsNetworkFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QStringLiteral("edges") || suffix == QStringLiteral("edgelist");
}

NetworkDual ReadNetworkFile(const QString& path) {
    NetworkDual outcome = ReadNetworkDual(path);
    const QString name = QuotedFileName(path);
    switch (outcome.kind) {
        case NetworkDual::Kind::NoLinks:
        case NetworkDual::Kind::SingleNode:
            FileFault(
                QStringLiteral("В файле %1 нет ни одной связи между разными узлами").arg(name));
        case NetworkDual::Kind::InPieces:
            FileFault(
                QStringLiteral("Сеть из файла %1 уже несвязна: она состоит из нескольких частей, "
                               "и вероятность её несвязности равна 1")
                    .arg(name));
        case NetworkDual::Kind::NotPlanar:
            FileFault(
                QStringLiteral("Сеть из файла %1 не планарна: связи %2 образуют подразбиение K5 "
                               "или K3,3")
                    .arg(name, LinkList(outcome.network, outcome.obstruction)));
        case NetworkDual::Kind::Bridges:
            FileFault(
                QStringLiteral("В сети из файла %1 есть мосты: отказ одной такой связи уже "
                               "разъединяет сеть (D = 1), а таких связей %2%3. Двойственный граф "
                               "тогда имеет петли, которых матрица смежности не содержит")
                    .arg(name)
                    .arg(outcome.bridges.size())
                    .arg(BridgesText(outcome)));
        case NetworkDual::Kind::Dual: break;
    }
    const DualTable& table = *outcome.dual;
    if (table.Order() > MaxGridOrder)
        FileFault(
            QStringLiteral("Двойственный граф сети из файла %1 имеет %2 граней, а окно заполняет "
                           "матрицы порядка не больше %3; такую сеть считает "
                           "planar-reliability-cli")
                .arg(name)
                .arg(table.Order())
                .arg(MaxGridOrder));
    return outcome;
}
