/*
 * Turns findings already made into the texts of two tables, computing nothing of the network
 * itself. Both functions set the heads first, then the caption, then the rows, and return early
 * with heads and a caption alone when there is no list to show. A cell pairs the text on show with
 * the bare number behind it, left empty where the text is not a number.
 */
#include "DetailsTables.h"

#include "ImportanceQuestion.h"
#include "Words.h"

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString Figure(long double value, char separator) {
    return Text(WindowFigure(value, separator));
}

}  // namespace

TableTexts CutsTable(const Findings& found, int d, double count, const QString& between, bool faces,
                     char separator) {
    TableTexts table;
    table.heads = {QStringLiteral("№"), QStringLiteral("Связи разреза"), QStringLiteral("Связей")};
    // A note counts as no list even when links is set, so the cuts are read only past this point.
    if (!found.links || !found.links->note.empty()) {
        table.caption = QStringLiteral("Разрезы не перечислены.");
        return table;
    }
    const auto& cuts = found.links->cuts;
    // The list may be shorter than the full number of cuts, and the caption tells by comparing the
    // two: 20 of 435 is said to be a part, 4 of 4 the total.
    const QString counted =
        static_cast<double>(cuts.size()) < count
            ? QStringLiteral("показаны %1 из %2").arg(cuts.size()).arg(Figure(count, separator))
            : QStringLiteral("всего %1").arg(Figure(count, separator));
    table.caption = QStringLiteral("Минимальные разрезы%1, по %2 связи (%3)%4")
                        .arg(between.isEmpty() ? QString() : u' ' + between)
                        .arg(d)
                        .arg(counted)
                        .arg(faces ? QStringLiteral(", связи как пары граней") : QString());
    for (std::size_t k = 0; k < cuts.size(); ++k) {
        QStringList links;
        for (const NamedLink& link : cuts[k]) links << Text(WindowLinkText(link));
        table.rows.push_back(
            {{QString::number(k + 1), static_cast<qulonglong>(k + 1)},
             {links.join(QStringLiteral(", ")), {}},
             {QString::number(cuts[k].size()), static_cast<qulonglong>(cuts[k].size())}});
    }
    return table;
}

TableTexts LinksTable(const Findings& found, char separator) {
    TableTexts table;
    // Null when the importance is not known. The fourth head and the fourth cell of the rows both
    // hang on this pointer and must stay in step.
    const std::vector<LinkWeight>* weights = ImportanceQuestion::Of(found);
    table.heads = {QStringLiteral("Связь"), QStringLiteral("Минимальных разрезов"),
                   QStringLiteral("Доля, %")};
    if (weights) table.heads << QStringLiteral("U, если связь не откажет");
    if (!found.links) {
        table.caption = QStringLiteral("Связи не ранжированы.");
        return table;
    }
    const auto& ranked = found.links->ranked;
    table.caption =
        QStringLiteral(
            "Связи, важнее всего: сколько минимальных разрезов их содержат, их доля "
            "%1 (%2 %3)")
            .arg(found.links->exactShares ? QStringLiteral("в U(p)")
                                          : QStringLiteral("разрезов (первое приближение)"))
            .arg(ranked.size() >= static_cast<std::size_t>(DetailsLinks) ? QStringLiteral("первые")
                                                                         : QStringLiteral("все"))
            .arg(ranked.size());
    for (const RankedLink& link : ranked) {
        // The share is a fraction: 0.5 reads "50" under the percent head, while the number kept
        // beside it stays 0.5.
        std::vector<TableTexts::Cell> row = {
            {Text(WindowLinkText(link.link)), {}},
            {QString::number(link.cuts), static_cast<qlonglong>(link.cuts)},
            {Figure(link.share * 100, separator), link.share}};
        if (weights) {
            TableTexts::Cell perfect;
            // The weight is found by the link's identity, not by its position: all five fields
            // must agree. When none matches, the cell stays empty but is still added, so that the
            // row has as many cells as there are heads.
            for (const LinkWeight& weight : *weights)
                if (weight.link.line == link.link.line && weight.link.u == link.link.u &&
                    weight.link.v == link.link.v && weight.link.node == link.link.node &&
                    weight.link.group == link.link.group)
                    perfect = {Figure(weight.perfectU, separator),
                               static_cast<double>(weight.perfectU)};
            row.push_back(perfect);
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}
