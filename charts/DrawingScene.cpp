/*
 * Builds the picture of a network as a scene: links first, then nodes, names and the key, so that
 * what is added later lies over what came before and the dots cover the line ends. The picture's
 * size is settled before anything is placed, with the margins and the key's height added; the same
 * amounts are then taken off again to get the area for the nodes. One Placement made from that
 * area serves links, nodes and names, which keeps them in step.
 */
#include "DrawingScene.h"

#include "DrawingPlacement.h"

#include <QFont>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The first three paint both the links and the key's samples, so a change here keeps the two in
// agreement.
const QColor Strong(198, 40, 40), Light(245, 162, 93), Plain(120, 144, 156), Node(38, 50, 56);

// Where each node goes (DrawingPlacement.h).
class Placement {
  public:
    // The places are worked out once, here. Lookup is unchecked, so v must be an index into
    // drawing.points.
    Placement(const Drawing& drawing, QRectF area)
        : places_(PlaceNodes(drawing, area)), area_(area) {}
    QPointF operator()(int v) const { return places_[static_cast<std::size_t>(v)]; }
    QPointF Centre() const { return area_.center(); }

  private:
    std::vector<QPointF> places_;
    QRectF area_;
};

// The links, coloured by how weak they are; a bundle's count beside its line.
void AddLines(QGraphicsScene& scene, const Drawing& drawing, const Placement& at,
              const QFont& font) {
    QPainterPath strong, light, plain;
    // The smaller node comes first in the key, so a link from 2 to 5 and one from 5 to 2 count as
    // the same pair.
    std::map<std::pair<int, int>, int> seen;  // parallel links so far between two nodes
    std::vector<std::pair<QPointF, QString>> counts;
    for (const Drawing::Line& line : drawing.lines) {
        QPainterPath& path = line.weakness == Weakness::Minimum ? strong
                             : line.weakness == Weakness::Next  ? light
                                                                : plain;
        const QPointF a = at(line.a), b = at(line.b);
        if (line.a == line.b) {  // a loop: a small circle beside the node
            // The circle's centre is about 11.3 from the node and its radius 8, so it passes 3.3
            // from the node's centre and touches a dot of the largest radius, 4.5.
            path.addEllipse(a + QPointF(8, -8), 8, 8);
            continue;
        }
        // k is the count before this link: 0 for the first of a pair, which stays straight.
        const int k = seen[{std::min(line.a, line.b), std::max(line.a, line.b)}]++;
        path.moveTo(a);
        if (k == 0) {
            path.lineTo(b);
        } else {  // the k-th parallel link bowed out, alternately to either side
            const QPointF middle = (a + b) / 2, along = b - a;
            const double length = std::hypot(along.x(), along.y());
            const QPointF normal(-along.y() / length, along.x() / length);
            // The division is in whole numbers, so k = 1, 2, 3, 4 give 12, -12, 24, -24.
            const double bow = 12.0 * ((k + 1) / 2) * (k % 2 ? 1 : -1);
            // A quadratic curve reaches just half way to its control point, so the control point
            // is set at twice the bow.
            path.quadTo(middle + normal * bow * 2, b);
        }
        // Kept for later, so that the numbers are added after the three paths and lie over them.
        if (line.count > 1) counts.push_back({(a + b) / 2, QString::number(line.count)});
    }
    // Widths for plain, light and strong links come to 1.5, 3 and 3.75, or 0.4, 0.8 and 1 above
    // 5000 lines, where thicker ones would run together.
    const double thin = drawing.lines.size() > 5000 ? 0.4 : 1.5;
    // From the least to the most important: where links cross, the weakest stay visible.
    scene.addPath(plain, QPen(Plain, thin));
    scene.addPath(light, QPen(Light, thin * 2, Qt::SolidLine, Qt::RoundCap));
    scene.addPath(strong, QPen(Strong, thin * 2.5, Qt::SolidLine, Qt::RoundCap));
    for (const auto& [where, count] : counts) {
        auto* text = scene.addSimpleText(count, font);
        text->setBrush(Node);
        text->setPos(where + QPointF(3, 0));
    }
}

// The nodes, smaller as there are more; gives their radius.
double AddNodes(QGraphicsScene& scene, const Drawing& drawing, const Placement& at) {
    const double radius = drawing.points.size() > 2000  ? 0.8
                          : drawing.points.size() > 200 ? 2
                                                        : 4.5;
    QPainterPath nodes;
    for (std::size_t v = 0; v < drawing.points.size(); ++v)
        nodes.addEllipse(at(static_cast<int>(v)), radius, radius);
    // A dual's nodes are white discs with a dark outline, a network's are filled dark. Width 0 is
    // Qt's pen of one pixel at any scale, not the absence of a line.
    scene.addPath(nodes, QPen(Qt::NoPen), drawing.dual ? QColor(255, 255, 255) : Node)
        ->setPen(QPen(Node, drawing.dual ? 1.2 : 0));
    return radius;
}

// Names pushed out from the drawing's centre, so they sit outside their node's links.
// Every name stays inside `bounds` (the picture above its key), moved in where it would leave it.
void AddNames(QGraphicsScene& scene, const Drawing& drawing, const Placement& at, double radius,
              const QFont& font, const QRectF& bounds) {
    // Name v belongs to node v, so there must be no more names than points.
    for (std::size_t v = 0; v < drawing.names.size(); ++v) {
        auto* text = scene.addSimpleText(QString::fromStdString(drawing.names[v]), font);
        const QPointF node = at(static_cast<int>(v));
        QPointF away = node - at.Centre();
        const double length = std::hypot(away.x(), away.y());
        // A node at the centre has no direction to be pushed in, and dividing by its length could
        // divide by zero; its name goes straight up, as y grows downwards.
        away = length > 1 ? away / length : QPointF(0, -1);
        const QRectF box = text->boundingRect();
        // Half the label's width is added because `wanted` is reckoned from its middle: 40 wide
        // beside a dot of radius 4.5, the middle lies 28.5 from the node, and a label to the right
        // starts 4 clear of the dot.
        const QPointF wanted = node + away * (radius + 4 + box.width() / 2) -
                               QPointF(box.width() / 2, box.height() / 2);
        // std::clamp needs its lower limit no greater than its upper one. The inner max keeps that
        // for a label larger than the bounds, which then starts at their left or top edge.
        text->setPos(std::clamp(wanted.x(), bounds.left(),
                                std::max(bounds.left(), bounds.right() - box.width())),
                     std::clamp(wanted.y(), bounds.top(),
                                std::max(bounds.top(), bounds.bottom() - box.height())));
    }
}

// The key of the colours along the bottom, from `left` at height `y`.
void AddKey(QGraphicsScene& scene, const Drawing& drawing, bool russian, double left, double y,
            const QFont& font) {
    const QString minimum =
        russian ? QStringLiteral("в минимальном сечении") : QStringLiteral("in a minimum cut");
    const QString next = russian ? QStringLiteral("в сечении на одну связь больше")
                                 : QStringLiteral("in a cut of one link more");
    const QString other = russian ? QStringLiteral("прочие связи") : QStringLiteral("other links");
    double x = left;
    for (const auto& [colour, width, text] :
         {std::tuple{Strong, 4.0, minimum}, std::tuple{Light, 3.0, next},
          std::tuple{Plain, 1.5, other}}) {
        scene.addLine(x, y, x + 28, y, QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        auto* label = scene.addSimpleText(text, font);
        label->setPos(x + 34, y - label->boundingRect().height() / 2);
        // The step uses the measured label, so texts of either language do not run into the next
        // sample: 34 for the line and its gap, the text, then 24.
        x += 34 + label->boundingRect().width() + 24;
    }
    if (drawing.dual) {
        auto* note = scene.addSimpleText(
            russian ? QStringLiteral(
                          "точки — грани сети, линии — связи между ними (число — сколько их)")
                    : QStringLiteral("points are the network's faces, lines the links between them "
                                     "(a number: how many)"),
            font);
        note->setPos(left, y + 14);
    }
}

}  // namespace

std::unique_ptr<QGraphicsScene> MakeDrawingScene(const Drawing& drawing, PictureLanguage language,
                                                 QSizeF size) {
    auto scene = std::make_unique<QGraphicsScene>();
    const bool named = !drawing.names.empty();
    // Names need room outside the outermost nodes, hence the wider margin. The amounts around the
    // area come to 120 x 168 with names and 40 x 88 without.
    const double margin = named ? 60 : 20, keyHeight = 48;
    size = DrawingPictureSize(drawing, size, QSizeF(2 * margin, 2 * margin + keyHeight));
    const Placement at(drawing, QRectF(margin, margin, size.width() - 2 * margin,
                                       size.height() - 2 * margin - keyHeight));
    const QFont font(QStringLiteral("Liberation Sans"), 9);
    AddLines(*scene, drawing, at, font);
    const double radius = AddNodes(*scene, drawing, at);
    // Names may use the margins but stop 2 short of the key's strip: the bounds end at height -
    // 50, the strip starts at height - 48.
    AddNames(*scene, drawing, at, radius, font,
             QRectF(2, 2, size.width() - 4, size.height() - keyHeight - 4));
    AddKey(*scene, drawing, language == PictureLanguage::Russian, margin,
           size.height() - keyHeight + 8, font);
    // Without a fixed rectangle the scene would take its extent from its items; SaveScene reads
    // the file's size from this one.
    scene->setSceneRect(0, 0, size.width(), size.height());
    scene->setBackgroundBrush(Qt::white);
    return scene;
}
