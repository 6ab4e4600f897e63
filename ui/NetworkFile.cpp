/*
 * Reads network files for the window and words what is wrong with them in Russian.
 * ReadFileOfEither gets the bytes, HoldsNetwork tells a network from a matrix, and ReadNetworkFile
 * parses the bytes, builds the dual and rejects results the window cannot use. Faults of reading
 * arrive as NetworkError and leave as the Exception that FileFault throws. BridgesText and
 * CrossingsText describe an outcome already read, naming links and nodes through shared helpers
 * that cap the length of each list.
 */
#include "NetworkFile.h"

#include <QFileInfo>
#include <QStringList>

#include "FileFault.h"
#include "FileFormats.h"
#include "Limits.h"
#include "NetworkDual.h"
#include "NetworkText.h"

namespace {

// The Russian words of a network file's fault.
QString NetworkFault(const NetworkError& error, const QString& path) {
    const QString name = QuotedFileName(path);
    // Each kind returns its own sentence except Matrix, which breaks out to the general one at the
    // end.
    switch (error.Kind()) {
        case NetworkError::Fault::TokenCount:
            return QStringLiteral(
                       "Файл %1, строка %2: ожидались два имени узлов (связь «u v»), а их %3")
                .arg(name)
                .arg(error.Line())
                .arg(error.Found());
        case NetworkError::Fault::NotText:
            return QStringLiteral("Файл %1 не текстовый (строка %2)").arg(name).arg(error.Line());
        case NetworkError::Fault::TooLarge:
            return QStringLiteral("Файл %1 больше %2 МиБ").arg(name).arg(MaxNetworkBytes >> 20);
        case NetworkError::Fault::LineTooLong:
            return QStringLiteral("Файл %1, строка %2: строка длиннее %3 байт; это не связь")
                .arg(name)
                .arg(error.Line())
                .arg(MaxLineBytes);
        case NetworkError::Fault::Quote:
            return QStringLiteral("Файл %1, строка %2: кавычки не на месте (%3)")
                .arg(name)
                .arg(error.Line())
                .arg(QString::fromStdString(error.what()));
        case NetworkError::Fault::Graph:
            return QStringLiteral("Файл %1 не удалось прочитать как граф: %2")
                .arg(name, QString::fromStdString(error.what()));
        case NetworkError::Fault::Probability:
            return QStringLiteral(
                       "Файл %1, строка %2: третье поле связи — её вероятность отказа, число от 0 "
                       "до 1, и оно должно быть у каждой связи или ни у одной")
                .arg(name)
                .arg(error.Line());
        case NetworkError::Fault::Matrix: break;
    }
    return QStringLiteral("Файл %1, строка %2: это не сеть").arg(name).arg(error.Line());
}

// Both ways out of the catch block throw, so the dual is built only from a network that was read
// whole.
NetworkDual ReadNetworkDual(const QString& path, std::string_view bytes) {
    Network network;
    try {
        // A graph file's links and nodes fail with their own p where they have an attribute "p".
        network = ReadAnyNetwork(bytes, NetworkAttributes{"p", "p", true});
    } catch (const NetworkError& error) {
        // The general wording speaks of a link's third field, which only an edge list has; in a
        // graph file p is an attribute of a node or link, so it gets its own message. The file
        // kind is worked out again only on this failure.
        if (error.Kind() == NetworkError::Fault::Probability &&
            RecogniseFile(bytes) != FileKind::EdgeList)
            FileFault(QStringLiteral("Файл %1: атрибут p — вероятность отказа, число от 0 до 1, "
                                     "и он должен быть у каждого узла (связи) или ни у одного (%2)")
                          .arg(QuotedFileName(path), QString::fromStdString(error.what())));
        FileFault(NetworkFault(error, path));
    }
    return NetworkToDual(std::move(network));
}

// The same number counts links or text lines, as edgeNumbers says.
QString Where(const Network& network, int line) {
    return (network.edgeNumbers ? QStringLiteral("связь %1") : QStringLiteral("строка %1"))
        .arg(line);
}

// Gives the form "A–B (строка 3)". All three parts go into one arg call, so a "%2" inside a node's
// name is not taken for a placeholder.
QString LinkText(const Network& network, const Link& link) {
    return QStringLiteral("%1–%2 (%3)")
        .arg(QString::fromStdString(ShownName(network.names[link.u])),
             QString::fromStdString(ShownName(network.names[link.v])), Where(network, link.line));
}

// The first MaxNamed texts, then how many more: a message stays readable for any network.
QString FirstNamed(const QStringList& texts) {
    // Qt's list sizes are signed, so the cap is converted once for both uses below.
    constexpr auto named = static_cast<qsizetype>(MaxNamed);
    QString list = texts.mid(0, named).join(QStringLiteral(", "));
    // A list two longer than the cap ends in " и ещё 2"; one of exactly the cap gets no ending.
    if (texts.size() > named) list += QStringLiteral(" и ещё %1").arg(texts.size() - named);
    return list;
}

}  // namespace

// Gives the tail of a sentence, starting with a colon, for the caller to put after its own words.
// Bridges always come first; the two groups of single-link nodes follow only when they have
// members, and each list is capped on its own.
QString BridgesText(const NetworkDual& outcome) {
    const Network& network = outcome.network;
    QStringList bridges, slips, leaves;
    for (const Link& link : outcome.bridges) bridges << LinkText(network, link);
    for (const NetworkDual::Leaf& leaf : outcome.leaves) {
        const QString text = QStringLiteral("%1 (%2)").arg(
            QString::fromStdString(ShownName(network.names[static_cast<std::size_t>(leaf.node)])),
            Where(network, leaf.line));
        // A leaf goes into just one list: with a similarly named node it is shown beside that name
        // as a likely slip, otherwise as a plain hanging node.
        if (leaf.like)
            slips << text + QStringLiteral(" рядом с ") +
                         QString::fromStdString(
                             ShownName(network.names[static_cast<std::size_t>(*leaf.like)]));
        else
            leaves << text;
    }
    QString text = QStringLiteral(": %1").arg(FirstNamed(bridges));
    if (!slips.isEmpty())
        text += QStringLiteral(
                    ". Узлы с одной связью, чьё имя на одну букву отличается от другого (похоже на "
                    "опечатку): %1")
                    .arg(FirstNamed(slips));
    if (!leaves.isEmpty())
        text += QStringLiteral(". Узлы, висящие на одной связи: %1").arg(FirstNamed(leaves));
    return text;
}

QString CrossingsText(const NetworkDual& outcome) {
    QStringList links;
    for (const Link& link : outcome.obstruction) links << LinkText(outcome.network, link);
    return FirstNamed(links);
}

// Reads under the network limit, since the kind of file is not known yet; a matrix meets its own
// limit later, in MatrixRowsOf. The check is a local that both the reader and the lambda use,
// which works because ReadWholeFile is done with them when it returns.
std::string ReadFileOfEither(const QString& path) {
    NetworkTextCheck check;
    return ReadWholeFile(
        path, MaxNetworkBytes, QStringLiteral("Файл %1 больше %2 МиБ"), check.Check(), [&] {
            // ReadWholeFile asks for these words only after the check has refused the file, so
            // there is a refusal to dereference.
            const NetworkError& why = *check.Refusal();
            // Neither a matrix nor a network: said as for either.
            return why.Kind() == NetworkError::Fault::NotText ? NotTextMessage(path, why.Line())
                                                              : NetworkFault(why, path);
        });
}

bool HoldsNetwork(std::string_view text) {
    return RecogniseFile(text) != FileKind::Matrix;
}

// Returns either a network marked NotPlanar, which has no dual, or one whose dual fits the grid;
// every other outcome throws. Callers must therefore test dual before using it.
NetworkDual ReadNetworkFile(const QString& path, std::string_view bytes) {
    NetworkDual outcome = ReadNetworkDual(path, bytes);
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
        case NetworkDual::Kind::NotPlanar: return outcome;  // no dual: the compute knows
        case NetworkDual::Kind::Bridges:  // its dual without their loops; the compute knows
        case NetworkDual::Kind::Dual: break;
    }
    // NotPlanar has returned and the kinds without a usable network have thrown, so only Bridges
    // and Dual get here, and both carry a table.
    const DualTable& table = *outcome.dual;
    // Checked while still reading: ShowOpenedFile writes the order into "N=" before
    // MatrixSizeCommand tests the same limit, so a later failure would leave the window changed.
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
