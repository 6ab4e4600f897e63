/*
 * Puts into words what hovering a node or a line of the drawing tells, one fact to a line. The
 * constructor settles the sources: names and structure from the scene's drawing, probabilities
 * from the network and the findings, the ranking from the findings. Node and Line then look these
 * up by the drawing's index and leave out facts they have no figure for. The scene is held by
 * reference and must outlive this object, while the network is shared.
 */
#include "DrawingWords.h"

#include <QStringList>

#include "DrawingScene.h"
#include "FigureText.h"
#include "Words.h"

namespace {

QString Weak(Weakness weakness) {
    switch (weakness) {
        case Weakness::Minimum: return QStringLiteral("в минимальном разрезе");
        case Weakness::Next: return QStringLiteral("в разрезе на одну связь больше");
        case Weakness::None: break;
    }
    // Empty for None; Line tests for that before it adds a line or a separator.
    return {};
}

}  // namespace

DrawingWords::DrawingWords(const DrawingScene& scene, std::shared_ptr<const NetworkDual> network,
                           const Findings* found, char separator)
    : scene_(scene), network_(std::move(network)), separator_(separator) {
    // `found` is read only here and not kept; without estimates p_ stays 0, and Line then gives no
    // common p.
    if (found) {
        if (found->links) links_ = found->links;
        if (!found->estimates.empty()) p_ = found->estimates.front().p;
        ownP_ = found->ownP;
    }
    const Drawing& drawing = scene_.Drawn();
    // Only a network drawn node for node, link for link, is named from it.
    if (network_ && (drawing.dual || network_->network.names.size() != drawing.points.size() ||
                     network_->network.links.size() != drawing.lines.size()))
        network_.reset();
}

QString DrawingWords::Node(int node) const {
    const Drawing& drawing = scene_.Drawn();
    const auto v = static_cast<std::size_t>(node);
    QStringList lines;
    // A node without a name goes by its number from 1: index 4 is "5".
    const QString name = v < drawing.names.size() ? QString::fromStdString(drawing.names[v])
                                                  : QString::number(node + 1);
    lines << (drawing.dual ? QStringLiteral("грань %1").arg(name) : name);
    QStringList others;
    for (const int other : scene_.Together(node))
        if (other != node && static_cast<std::size_t>(other) < drawing.names.size())
            others << QString::fromStdString(drawing.names[static_cast<std::size_t>(other)]);
    if (!others.isEmpty())
        lines << QStringLiteral("в одном месте с: ") + others.join(QStringLiteral(", "));
    if (v < drawing.guessed.size() && drawing.guessed[v])
        lines << QStringLiteral("места нет в файле: поставлен между соседями");
    int degree = 0;
    // A line from a node to itself counts twice, once for each end.
    for (const Drawing::Line& line : drawing.lines) degree += (line.a == node) + (line.b == node);
    lines << QStringLiteral("связей: %1").arg(degree);
    // nodeP may be shorter than the nodes, even empty; those beyond it get no line.
    if (network_ && v < network_->network.nodeP.size())
        lines << QStringLiteral("p отказа узла = ") +
                     QString::fromStdString(FigureText(network_->network.nodeP[v], 4, separator_));
    if (network_ && !drawing.dual)
        lines << QStringLiteral("щелчок выбирает узел; второй — пару, связность которой считать");
    return lines.join(u'\n');
}

QString DrawingWords::Line(int line) const {
    const Drawing& drawing = scene_.Drawn();
    // `line` has to be an index into the drawing's lines; with network_ kept, the same index
    // serves network.links, as the constructor compared the two sizes.
    const Drawing::Line& drawn = drawing.lines[static_cast<std::size_t>(line)];
    auto name = [&](int v) {
        const auto at = static_cast<std::size_t>(v);
        return at < drawing.names.size() ? drawing.names[at] : std::to_string(v + 1);
    };
    if (drawing.dual || !network_) {
        QString text =
            QStringLiteral("грани %1 и %2: связей между ними %3")
                .arg(QString::fromStdString(name(drawn.a)), QString::fromStdString(name(drawn.b)))
                .arg(drawn.count);
        if (const QString weak = Weak(drawn.weakness); !weak.isEmpty()) text += u'\n' + weak;
        return text;
    }
    const Network& network = network_->network;
    const Link& link = network.links[static_cast<std::size_t>(line)];
    // Built like the ranking's entries, whose line and both names the loop below compares.
    NamedLink named{ShownName(network.names[static_cast<std::size_t>(link.u)]),
                    ShownName(network.names[static_cast<std::size_t>(link.v)]), link.line,
                    network.edgeNumbers, false};
    QStringList lines{QString::fromStdString(WindowLinkText(named))};
    const long double p = ownP_ && static_cast<std::size_t>(line) < network.linkP.size()
                              ? network.linkP[static_cast<std::size_t>(line)]
                              : p_;
    if (p > 0)
        lines << QStringLiteral("p = ") + QString::fromStdString(FigureText(p, 4, separator_));
    QString weight = Weak(drawn.weakness);
    if (links_)
        for (const RankedLink& ranked : links_->ranked)
            if (ranked.link.line == named.line && ranked.link.u == named.u &&
                ranked.link.v == named.v && !ranked.link.node && !ranked.link.group) {
                if (!weight.isEmpty()) weight += QStringLiteral("; ");
                weight += QStringLiteral("минимальных разрезов: %1, доля: %2 %")
                              .arg(ranked.cuts)
                              .arg(QString::fromStdString(PercentText(ranked.share, separator_)));
            }
    if (!weight.isEmpty()) lines << weight;
    return lines.join(u'\n');
}
