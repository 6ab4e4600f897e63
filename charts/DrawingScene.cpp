/*
 * Draws a network as a Qt scene whose marks, names and line widths keep their size on the screen
 * while the view is zoomed. The constructor fixes what zoom does not change: the places, the link
 * paths, the ranks and the key. Group, DrawMarks and DrawNames then run in that order, there and
 * again on each new zoom, because the marks and names are built from the groups and the names
 * avoid the counts DrawMarks has moved. Coordinates are kept in scene units, and a length meant in
 * screen units is divided by zoom_. The lookups by point take a scene point and a reach on the
 * screen.
 */
#include "DrawingScene.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <unordered_map>

#include "DrawingPlacement.h"
#include "LabelPlacement.h"

namespace {

const QColor Strong(198, 40, 40), Light(245, 162, 93), Plain(120, 144, 156), Node(38, 50, 56),
    Ringed(21, 101, 192), Struck(106, 27, 154);
constexpr double KeyHeight = 64;
// A marker of several sites is this much wider than a site's, to hold their count.
constexpr double GroupGrowth = 3.5;

QFont Font() {
    return QFont(QStringLiteral("Liberation Sans"), 9);
}

QString Say(PictureLanguage language, const char* russian, const char* english) {
    return language == PictureLanguage::Russian ? QString::fromUtf8(russian)
                                                : QString::fromUtf8(english);
}

// Where a chance of being cut off stands on the key's scale, from `low` (0) to `high` (1), by
// its logarithm: the chances of a backbone's sites span orders of magnitude. 0 is at 0.
double ShadeShare(double p, double low, double high) {
    // The negated test also sends a NaN to the green end.
    if (!(p > 0)) return 0;
    // With a single chance above 0 there is no range to divide by, so it takes the red end.
    if (!(high > low)) return 1;
    // From 1e-4 to 1e-2, a chance of 1e-3 gives (-3 + 4) / (-2 + 4) = 0.5, which is amber.
    return std::clamp(
        (std::log10(std::max(p, low)) - std::log10(low)) / (std::log10(high) - std::log10(low)),
        0.0, 1.0);
}

// The colour at a share of the scale: green, through amber, to red.
QColor ShadeColour(double share) {
    const QColor green(46, 125, 50), amber(249, 168, 37), red(198, 40, 40);
    const QColor& from = share < 0.5 ? green : amber;
    const QColor& to = share < 0.5 ? amber : red;
    // Each half of the scale is stretched to 0..1: a share of 0.75 gives u = 0.5, halfway from
    // amber to red.
    const double u = share < 0.5 ? 2 * share : 2 * share - 1;
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * u,
                            from.greenF() + (to.greenF() - from.greenF()) * u,
                            from.blueF() + (to.blueF() - from.blueF()) * u);
}

// The shades' range: the least chance above 0 and the greatest, of every node but the source.
std::pair<double, double> ShadeRange(const Drawing& drawing) {
    // A low of 0 means none found yet. With no chance above 0 the result is {0, 0}, and ShadeShare
    // answers 0 before it would take a logarithm of it.
    double low = 0, high = 0;
    for (std::size_t v = 0; v < drawing.shade.size(); ++v) {
        if (static_cast<int>(v) == drawing.shadeFrom) continue;
        const double p = drawing.shade[v];
        if (p > 0 && (low == 0 || p < low)) low = p;
        high = std::max(high, p);
    }
    return {low, high};
}

QRectF Scaled(const QRectF& rect, double zoom) {
    return QRectF(rect.topLeft() * zoom, rect.size() * zoom);
}

// Projects p on the line through a and b and holds the foot between the two ends. `length` is the
// squared length, which is what the projection divides by; when a and b coincide, t = 0 gives the
// distance to that point.
double SegmentDistance(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length = QPointF::dotProduct(ab, ab);
    const double t =
        length > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + ab * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// Finds the root of v's set, a root being its own parent. On the way each visited node is hung on
// its grandparent, which shortens later searches.
int Find(std::vector<int>& parent, int v) {
    while (parent[static_cast<std::size_t>(v)] != v)
        v = parent[static_cast<std::size_t>(v)] =
            parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(v)])];
    return v;
}

// The key along the bottom from `left` at height `y`: the colours of the lines, then each kind
// of mark the drawing holds, wrapped within `right`.
void AddKey(QGraphicsScene& scene, const Drawing& drawing, PictureLanguage language, char separator,
            bool groups, double left, double right, double y, double radius) {
    const QFont font = Font();
    double x = left;
    // Called before an entry is drawn, as it may move x and y to a new row. An entry too wide for
    // any row stays where it is when it is already the first, so no empty row is left.
    auto room = [&](double width) {
        if (x > left && x + width > right) x = left, y += 16;
    };
    // Centres the text on the row's height and moves x past it, with a gap of 24 before the next
    // entry.
    auto label = [&](const QString& text) {
        auto* item = scene.addSimpleText(text, font);
        item->setPos(x, y - item->boundingRect().height() / 2);
        x += item->boundingRect().width() + 24;
    };
    for (const auto& [colour, width, text] :
         {std::tuple{Strong, 4.0, Say(language, "в минимальном сечении", "in a minimum cut")},
          std::tuple{Light, 3.0,
                     Say(language, "в сечении на одну связь больше", "in a cut of one link more")},
          std::tuple{Plain, 1.5, Say(language, "прочие связи", "other links")}}) {
        room(34 + QFontMetricsF(font).horizontalAdvance(text));
        scene.addLine(x, y, x + 28, y, QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        x += 34;
        label(text);
    }
    x = left, y += 16;
    // A dual drawing's nodes are faces, so the marks for sites below do not apply and the key ends
    // here.
    if (drawing.dual) {
        scene.addEllipse(x + 10 - radius, y - radius, 2 * radius, 2 * radius, QPen(Node, 1.2),
                         Qt::white);
        x += 24;
        label(Say(language, "грани сети; линии — связи между ними (число — сколько их)",
                  "the network's faces; lines, the links between them (a number: how many)"));
        return;
    }
    // The symbol is centred 10 right of x and the text starts at 24, so the texts line up whatever
    // the symbol's size.
    auto mark = [&](const QString& text, auto draw) {
        room(24 + QFontMetricsF(font).horizontalAdvance(text));
        draw(QPointF(x + 10, y));
        x += 24;
        label(text);
    };
    mark(Say(language, "узел", "a site"), [&](QPointF at) {
        scene.addEllipse(QRectF(at - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
                         Qt::NoPen, Node);
    });
    if (groups)
        mark(Say(language, "узлы в одном месте (число — сколько)", "sites at one place (how many)"),
             [&](QPointF at) {
                 const double r = radius + GroupGrowth;
                 scene.addEllipse(QRectF(at - QPointF(r, r), QSizeF(2 * r, 2 * r)), Qt::NoPen,
                                  Node);
                 auto* count = scene.addSimpleText(QStringLiteral("2"), font);
                 count->setBrush(Qt::white);
                 count->setPos(at - count->boundingRect().center());
             });
    if (!drawing.guessed.empty())
        mark(Say(language, "места нет в файле: поставлен между соседями",
                 "no place in the file: put between its neighbours"),
             [&](QPointF at) {
                 scene.addEllipse(
                     QRectF(at - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
                     QPen(Node, 1.2, Qt::DashLine), Qt::white);
             });
    if (!drawing.shade.empty()) {
        // The scale of the chance of being cut off from the source, its ends written out.
        const auto [low, high] = ShadeRange(drawing);
        const QString from =
            drawing.shadeFrom >= 0 &&
                    static_cast<std::size_t>(drawing.shadeFrom) < drawing.names.size()
                ? QString::fromStdString(drawing.names[static_cast<std::size_t>(drawing.shadeFrom)])
                : QString();
        // Both values go into one arg call, which fills the places in a single pass: a site's name
        // that itself holds "%2" is left as it is.
        const QString text =
            Say(language, "вероятность отрыва от %1: %2", "chance of being cut off from %1: %2")
                .arg(from, PictureNumber(low, separator, 2));
        // Keeps the whole scale on one row. The symbol takes 24, the bar and its gaps 90 (24 - 20
        // + 86), and the second text width is ample room for the upper end's number.
        room(24 + 90 + 2 * QFontMetricsF(font).horizontalAdvance(text));
        // The square is the source's own mark, as DrawMarks draws it.
        scene.addRect(QRectF(x + 10 - radius, y - radius, 2 * radius, 2 * radius), Qt::NoPen, Node);
        x += 24;
        label(text);
        // Takes back 20 of the 24 that label left, so the bar begins 4 after the lower number.
        x -= 20;
        QLinearGradient scale(x, 0, x + 80, 0);
        // Three stops are enough: ShadeColour is linear between them, and so is the gradient.
        for (const double t : {0.0, 0.5, 1.0}) scale.setColorAt(t, ShadeColour(t));
        scene.addRect(QRectF(x, y - 4, 80, 8), Qt::NoPen, QBrush(scale));
        x += 86;
        label(PictureNumber(high, separator, 2));
    }
    if (!drawing.disk.empty()) {
        const QString text =
            Say(language, "худший круг радиусом %1 км (отрезано узлов: %2)",
                "the worst disk of %1 km (sites cut off: %2)")
                .arg(PictureNumber(drawing.diskKm, separator), QString::number(drawing.diskCutOff));
        room(34 + QFontMetricsF(font).horizontalAdvance(text));
        QColor fill = Struck;
        fill.setAlphaF(0.2);
        scene.addRect(QRectF(x, y - 5, 12, 10), QPen(Struck, 1, Qt::DashLine), fill);
        scene.addLine(x + 14, y, x + 28, y, QPen(Struck, 4, Qt::SolidLine, Qt::RoundCap));
        x += 34;
        label(text);
    }
    if (!drawing.terminals.empty())
        mark(Say(language, "выбранный узел", "a chosen site"), [&](QPointF at) {
            const double r = radius + 4;
            scene.addEllipse(QRectF(at - QPointF(r, r), QSizeF(2 * r, 2 * r)), QPen(Ringed, 2));
        });
}

}  // namespace

DrawingScene::DrawingScene(const Drawing& drawing, PictureLanguage language, char separator,
                           QSizeF size)
    : drawing_(drawing), language_(language) {
    const bool named = !drawing.names.empty();
    // Names stand beside their marks, so a named drawing needs more room outside its outermost
    // nodes.
    const double margin = named ? 60 : 20;
    // From here on `size` is the picture's size, which can be smaller than the one asked for. The
    // links, key and scene rectangle all have to use this one.
    size = DrawingPictureSize(drawing, size, QSizeF(2 * margin, 2 * margin + KeyHeight));
    places_ = PlaceNodes(drawing, QRectF(margin, margin, size.width() - 2 * margin,
                                         size.height() - 2 * margin - KeyHeight));
    // The part names may cover: the picture less a thin edge and the strip of the key.
    area_ = QRectF(2, 2, size.width() - 4, size.height() - KeyHeight - 4);
    const std::size_t n = drawing.points.size();
    radius_ = n > 2000 ? 0.8 : n > 200 ? 2 : 4.5;
    thin_ = drawing.lines.size() > 5000 ? 0.4 : 1.5;

    // The worst disaster's disk under everything, where one was asked.
    if (drawing.disk.size() > 2) {
        QPolygonF disk;
        // This must be the same area PlaceNodes was given above, or the disk would not lie over
        // the sites it covers.
        for (const QPointF& at : PlacePoints(drawing,
                                             QRectF(margin, margin, size.width() - 2 * margin,
                                                    size.height() - 2 * margin - KeyHeight),
                                             drawing.disk))
            disk << at;
        QColor fill = Struck;
        fill.setAlphaF(0.2);
        // Items of equal depth are stacked in the order they are added, so the disk has to be
        // added before the links.
        addPolygon(disk, QPen(Struck, 1.5, Qt::DashLine), fill);
    }

    // The links, coloured by how weak they are (those the disk takes in its colour); a bundle's
    // count beside its line.
    QPainterPath strong, light, plain, struck;
    std::map<std::pair<int, int>, int> seen;  // parallel links so far between two nodes
    // Counts line ends, so a loop adds 2 to its node, and a bundle adds 1 to each end whatever its
    // count.
    std::vector<int> degree(n, 0);
    for (std::size_t k = 0; k < drawing.lines.size(); ++k) {
        const Drawing::Line& line = drawing.lines[k];
        ++degree[static_cast<std::size_t>(line.a)], ++degree[static_cast<std::size_t>(line.b)];
        // The disk's colour wins over weakness. `struck` may be empty or shorter than `lines`;
        // links past its end count as not struck.
        QPainterPath& path = k < drawing.struck.size() && drawing.struck[k] ? struck
                             : line.weakness == Weakness::Minimum           ? strong
                             : line.weakness == Weakness::Next              ? light
                                                                            : plain;
        const QPointF a = Place(line.a), b = Place(line.b);
        // A loop has no direction, so the normal worked out below would divide by a length of 0;
        // it has to leave before that.
        if (line.a == line.b) {  // a loop: a small circle beside the node
            path.addEllipse(a + QPointF(8, -8), 8, 8);
            continue;
        }
        // The ends are put in order so that a link from a to b and one from b to a count as
        // parallel. The first gets 0 and stays straight.
        const int parallel = seen[{std::min(line.a, line.b), std::max(line.a, line.b)}]++;
        path.moveTo(a);
        if (parallel == 0) {
            path.lineTo(b);
        } else {  // the k-th parallel link bowed out, alternately to either side
            const QPointF middle = (a + b) / 2, along = b - a;
            const double length = std::hypot(along.x(), along.y());
            const QPointF normal(-along.y() / length, along.x() / length);
            // Parallel links 1, 2, 3 and 4 get bows of 12, -12, 24 and -24: the whole-number
            // division raises the size at every second link.
            const double bow = 12.0 * ((parallel + 1) / 2) * (parallel % 2 ? 1 : -1);
            // A quadratic curve's middle comes only halfway to its control point, so the point is
            // set at twice the bow.
            path.quadTo(middle + normal * bow * 2, b);
        }
        if (line.count > 1) {
            auto* text = addSimpleText(QString::number(line.count), Font());
            text->setBrush(Node);
            // The number keeps its size on the screen at any zoom. Its place depends on the zoom,
            // so it is set in DrawMarks from countPlaces_, which runs in step with counts_.
            text->setFlag(QGraphicsItem::ItemIgnoresTransformations);
            counts_.push_back(text);
            countPlaces_.push_back((a + b) / 2);
        }
    }
    // Added from the least to the most important, so that weak and struck links lie over plain
    // ones. The factors 2 and 2.5 are used again in SetZoom and must agree with it.
    plain_ = addPath(plain, QPen(Plain, thin_));
    light_ = addPath(light, QPen(Light, thin_ * 2, Qt::SolidLine, Qt::RoundCap));
    strong_ = addPath(strong, QPen(Strong, thin_ * 2.5, Qt::SolidLine, Qt::RoundCap));
    struck_ = addPath(struck, QPen(Struck, thin_ * 2.5, Qt::SolidLine, Qt::RoundCap));

    // Names that matter come first: the chosen nodes, those on a minimum cut, on the next, then
    // the busiest.
    rank_.assign(n, 0);
    // A node takes the weakest link it touches: 2 for a minimum cut, 1 for the next, 0 otherwise.
    // Chosen nodes and the source of the shading are raised to 3 below.
    std::vector<int> tier(n, 0);
    for (const Drawing::Line& line : drawing.lines) {
        const int weak = line.weakness == Weakness::Minimum ? 2 : line.weakness == Weakness::Next;
        for (const int v : {line.a, line.b})
            tier[static_cast<std::size_t>(v)] = std::max(tier[static_cast<std::size_t>(v)], weak);
    }
    for (std::size_t v = 0; v < n; ++v) {
        if ((v < drawing.terminals.size() && drawing.terminals[v]) ||
            static_cast<int>(v) == drawing.shadeFrom)
            tier[v] = 3;
        // The tier outweighs the degree as long as degrees stay under a million: a node on a
        // minimum cut with 5 links has 2000005, one on the next cut with 40 has 1000040. DrawNames
        // tells tier 3 by a rank of at least 3e6.
        rank_[v] = tier[v] * 1e6 + degree[v];
    }
    ringed_ = Chosen();

    bool together = false;
    // Needs rank_, which orders each group. It runs before the key because the key explains shared
    // markers only if there are some; the key is drawn once, so this is settled at the starting
    // zoom.
    Group();
    for (const auto& members : members_) together |= members.size() > 1;
    AddKey(*this, drawing, language, separator, together, margin, size.width() - 8,
           size.height() - KeyHeight + 8, radius_);
    DrawMarks();
    DrawNames();
    // A rectangle set by hand stops Qt from growing the scene to fit items that reach over the
    // edge.
    setSceneRect(0, 0, size.width(), size.height());
    setBackgroundBrush(Qt::white);
}

void DrawingScene::SetZoom(double zoom) {
    // Refuses zero, negative and NaN zooms, by which lengths would be divided, and spares the
    // rebuilding when nothing has changed.
    if (!(zoom > 0) || zoom == zoom_) return;
    zoom_ = zoom;
    for (QGraphicsPathItem* path : {plain_, light_, strong_, struck_}) {
        QPen pen = path->pen();
        // The same widths as in the constructor, divided by the zoom: a strong line of 1.5 * 2.5 =
        // 3.75 is 1.875 scene units wide at zoom 2 and looks the same in a view scaled by 2.
        pen.setWidthF((path == plain_ ? 1 : path == light_ ? 2 : 2.5) * thin_ / zoom);
        path->setPen(pen);
    }
    Group();
    DrawMarks();
    DrawNames();
}

void DrawingScene::Group() {
    // Sites whose marks would lie mostly on one another at this zoom share one marker.
    const std::size_t n = places_.size();
    // Sets of sites are merged through `parent`, where each site starts as its own root. Above
    // MaxNamedNodes no merging is done and each site keeps its own marker.
    std::vector<int> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    if (n <= MaxNamedNodes) {
        // One marker's radius on the screen, in scene units: 4.5 becomes 1.5 at zoom 3, so groups
        // come apart as the view is zoomed in.
        const double near = radius_ / zoom_;
        // A grid with cells of side `near`: a site closer than that can only be in the same cell
        // or one of the eight around it, which saves comparing every pair.
        std::unordered_map<long long, std::vector<int>> cells;
        auto cellOf = [&](QPointF at) {
            return std::pair(static_cast<long long>(std::floor(at.x() / near)),
                             static_cast<long long>(std::floor(at.y() / near)));
        };
        for (std::size_t v = 0; v < n; ++v) {
            const auto [cx, cy] = cellOf(places_[v]);
            for (long long dx = -1; dx <= 1; ++dx)
                for (long long dy = -1; dy <= 1; ++dy) {
                    // Two cells may share a key. That only brings in more sites to compare, as the
                    // distance is still tested below.
                    const auto cell = cells.find((cx + dx) * 1'000'003 + (cy + dy));
                    if (cell == cells.end()) continue;
                    for (const int w : cell->second) {
                        const QPointF d = places_[v] - places_[static_cast<std::size_t>(w)];
                        // Merging chains: if A is near B and B near C, all three share a marker
                        // even when A and C are farther apart. Sites with a guessed place are not
                        // merged with those whose place is known, as their marks differ.
                        if (std::hypot(d.x(), d.y()) < near &&
                            Guessed(static_cast<int>(v)) == Guessed(w))
                            parent[static_cast<std::size_t>(Find(parent, static_cast<int>(v)))] =
                                Find(parent, w);
                    }
                }
            // Added after the search, so a site is compared only with earlier ones and not with
            // itself.
            cells[cx * 1'000'003 + cy].push_back(static_cast<int>(v));
        }
    }
    std::vector<std::vector<int>> byRoot(n);
    for (std::size_t v = 0; v < n; ++v)
        byRoot[static_cast<std::size_t>(Find(parent, static_cast<int>(v)))].push_back(
            static_cast<int>(v));
    members_.clear();
    group_.assign(n, -1);
    for (auto& members : byRoot) {
        if (members.empty()) continue;
        // The highest rank comes first, and equal ranks keep the order of their numbers. The front
        // member stands for the group: its place carries the marker and its name the label, and
        // group_ refers to it.
        std::stable_sort(members.begin(), members.end(), [&](int a, int b) {
            return rank_[static_cast<std::size_t>(a)] > rank_[static_cast<std::size_t>(b)];
        });
        for (const int v : members) group_[static_cast<std::size_t>(v)] = members.front();
        members_.push_back(std::move(members));
    }
}

void DrawingScene::DrawMarks() {
    // Deleting an item also takes it out of the scene. The list is cleared at once so that no dead
    // pointer stays in it.
    for (QGraphicsItem* item : marks_) delete item;
    marks_.clear();
    const double r = radius_ / zoom_, big = (radius_ + GroupGrowth) / zoom_;
    QPainterPath sites, guessed, groups, source;
    std::vector<std::pair<QPointF, int>> counts;
    // Shaded by the chance of being cut off from the source: a path for each of a few colours.
    constexpr int Shades = 16;
    std::vector<QPainterPath> shaded(Shades);
    const auto [low, high] = ShadeRange(drawing_);
    auto shadeOf = [&](const std::vector<int>& members) {
        // A shared marker takes the greatest chance among its members, so a site at risk is not
        // hidden by the others.
        double most = 0;
        for (const int v : members)
            most = std::max(most, drawing_.shade[static_cast<std::size_t>(v)]);
        const double t = ShadeShare(most, low, high);
        // Rounds to the nearest of the 16 colours: a share of 0.5 gives 7.5 + 0.5 = 8, and a share
        // of 1 gives 15.
        return std::min(Shades - 1, static_cast<int>(t * (Shades - 1) + 0.5));
    };
    for (const auto& members : members_) {
        const QPointF at = Place(members.front());
        // A drawing without a source has a shadeFrom that matches no member.
        const bool isSource =
            std::find(members.begin(), members.end(), drawing_.shadeFrom) != members.end();
        // The order of the cases matters: a shared marker comes before the source's square, and a
        // guessed place before the shade, so a lone guessed site keeps its dashed outline in a
        // shaded drawing too.
        if (members.size() > 1) {
            (drawing_.shade.empty() || isSource
                 ? groups
                 : shaded[static_cast<std::size_t>(shadeOf(members))])
                .addEllipse(at, big, big);
            // Numbers are only noted here and added after the circles, which would otherwise cover
            // them.
            counts.push_back({at, static_cast<int>(members.size())});
        } else if (isSource) {
            source.addRect(QRectF(at - QPointF(r, r) * 1.3, QSizeF(2 * r, 2 * r) * 1.3));
        } else if (Guessed(members.front())) {
            guessed.addEllipse(at, r, r);
        } else if (!drawing_.shade.empty()) {
            shaded[static_cast<std::size_t>(shadeOf(members))].addEllipse(at, r, r);
        } else {
            sites.addEllipse(at, r, r);
        }
    }
    for (int k = 0; k < Shades; ++k)
        if (!shaded[static_cast<std::size_t>(k)].isEmpty())
            marks_.push_back(addPath(shaded[static_cast<std::size_t>(k)], Qt::NoPen,
                                     ShadeColour(static_cast<double>(k) / (Shades - 1))));
    if (!source.isEmpty()) marks_.push_back(addPath(source, Qt::NoPen, Node));
    if (drawing_.dual)
        marks_.push_back(addPath(sites, QPen(Node, 1.2 / zoom_), Qt::white));
    else
        marks_.push_back(addPath(sites, Qt::NoPen, Node));
    marks_.push_back(addPath(guessed, QPen(Node, 1.2 / zoom_, Qt::DashLine), Qt::white));
    marks_.push_back(addPath(groups, Qt::NoPen, Node));
    for (const auto& [at, count] : counts) {
        auto* text = addSimpleText(QString::number(count), Font());
        text->setBrush(Qt::white);
        text->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        // The text ignores the view's scale, so its box is in screen units and has to be divided
        // by the zoom before it is taken from a scene point.
        text->setPos(at - text->boundingRect().center() / zoom_);
        marks_.push_back(text);
    }
    QPainterPath rings;
    for (const int v : ringed_) {
        // The ring stands 4 screen units outside the marker. A site in a group is ringed at the
        // group's marker, as it has no mark of its own.
        const double ring =
            ((Together(v).size() > 1 ? radius_ + GroupGrowth : radius_) + 4) / zoom_;
        rings.addEllipse(Place(group_[static_cast<std::size_t>(v)]), ring, ring);
    }
    marks_.push_back(addPath(rings, QPen(Ringed, 2 / zoom_)));
    // These items live as long as the scene and are only moved, to stay 3 screen units right of
    // the link's middle.
    for (std::size_t k = 0; k < counts_.size(); ++k)
        counts_[k]->setPos(countPlaces_[k] + QPointF(3, 0) / zoom_);
}

void DrawingScene::DrawNames() {
    for (QGraphicsSimpleTextItem* item : names_) delete item;
    for (QGraphicsItem* item : leaders_) delete item;
    names_.clear(), leaders_.clear();
    if (drawing_.names.empty()) return;
    const QFont font = Font();
    // Entry k of `asks`, `items`, `marks` and later `places` belongs to the same marker, so they
    // must be filled together. The layout is done in screen units, scene places times the zoom,
    // because text does not scale.
    std::vector<LabelAsk> asks;
    std::vector<QGraphicsSimpleTextItem*> items;
    std::vector<QRectF> marks, taken;
    const double big = radius_ + GroupGrowth;
    for (const auto& members : members_) {
        const int v = members.front();
        QString text = QString::fromStdString(drawing_.names[static_cast<std::size_t>(v)]);
        // A group of four reads as the front member's name with " +3".
        if (members.size() > 1) text += QStringLiteral(" +%1").arg(members.size() - 1);
        // Made outside the scene so it can be measured first. Until addItem hands it to the scene
        // it belongs to this function, which deletes it if no place is found.
        auto* item = new QGraphicsSimpleTextItem(text);
        item->setFont(font);
        const QPointF at = Place(v) * zoom_;
        const double r = members.size() > 1 ? big : radius_;
        marks.emplace_back(at - QPointF(r, r), QSizeF(2 * r, 2 * r));
        // The chosen are named even over other marks.
        const double rank = rank_[static_cast<std::size_t>(v)];
        // The last value is true for tier 3, the chosen nodes and the source.
        asks.push_back({at, item->boundingRect().size(), rank, rank >= 3e6});
        items.push_back(item);
    }
    // The links' counts are already on the picture, so their boxes are given as places a name may
    // not take.
    for (const QGraphicsSimpleTextItem* count : counts_)
        taken.emplace_back(count->pos() * zoom_, count->boundingRect().size());
    const auto places = PlaceLabels(asks, big + 3, Scaled(area_, zoom_), taken, marks);
    for (std::size_t k = 0; k < places.size(); ++k) {
        if (!places[k]) {
            delete items[k];
            continue;
        }
        QGraphicsSimpleTextItem* item = items[k];
        // A name put a step out is tied to its mark by a thin line.
        const QRectF box(*places[k], asks[k].size);
        const QPointF at = asks[k].node;
        // The point of the name's box closest to the mark, found by holding the mark's centre
        // within the box's sides.
        const QPointF nearest(std::clamp(at.x(), box.left(), box.right()),
                              std::clamp(at.y(), box.top(), box.bottom()));
        const QPointF away = nearest - at;
        const double reach = std::hypot(away.x(), away.y());
        // With a radius of 4.5, `big` is 8 and a line is drawn beyond 22 screen units. The test
        // also keeps the division by `reach` below away from 0.
        if (reach > 2 * (big + 3)) {
            // Starts the line one unit outside the mark's edge, so it does not run into the mark.
            const QPointF from = at + away * ((marks[k].width() / 2 + 1) / reach);
            leaders_.push_back(
                addLine(QLineF(from / zoom_, nearest / zoom_), QPen(Plain, 0.8 / zoom_)));
        }
        item->setBrush(Node);
        item->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        // A text's box need not begin at its own origin, so that offset is taken off to put the
        // box, not the origin, at the chosen place. NameBoxes adds it back.
        item->setPos((*places[k] - item->boundingRect().topLeft()) / zoom_);
        addItem(item);
        names_.push_back(item);
    }
}

// `guessed` may be empty or shorter than the nodes; a node past its end has a known place.
bool DrawingScene::Guessed(int node) const {
    const auto v = static_cast<std::size_t>(node);
    return v < drawing_.guessed.size() && drawing_.guessed[v];
}

// The nearest node within `reach` screen units, or -1. The limit shrinks to the best distance so
// far: a reach of 8 at zoom 2 starts at 4 scene units. Of nodes equally near, the last one wins.
int DrawingScene::NodeAt(QPointF point, double reach) const {
    int best = -1;
    double nearest = reach / zoom_;
    for (std::size_t v = 0; v < places_.size(); ++v) {
        const QPointF d = places_[v] - point;
        const double distance = std::hypot(d.x(), d.y());
        if (distance <= nearest) nearest = distance, best = static_cast<int>(v);
    }
    return best;
}

// Works like NodeAt, with the distance taken to the straight segment between a link's ends; the
// result is an index into drawing_.lines, or -1.
int DrawingScene::LineAt(QPointF point, double reach) const {
    int best = -1;
    double nearest = reach / zoom_;
    for (std::size_t k = 0; k < drawing_.lines.size(); ++k) {
        const Drawing::Line& line = drawing_.lines[k];
        const double distance = SegmentDistance(point, Place(line.a), Place(line.b));
        if (distance <= nearest) nearest = distance, best = static_cast<int>(k);
    }
    return best;
}

// The sites sharing this node's marker at the present zoom, highest rank first. The answer can
// change after SetZoom. A node found in no group comes back alone.
std::vector<int> DrawingScene::Together(int node) const {
    for (const auto& members : members_)
        if (std::find(members.begin(), members.end(), node) != members.end()) return members;
    return {node};
}

std::vector<int> DrawingScene::NodesNamed(const QString& text) const {
    const QString wanted = text.trimmed();
    std::vector<std::pair<int, int>> found;  // (begins with it ? 0 : 1, node)
    // An empty text is contained in every name, so without this test blank input would find all
    // nodes.
    if (wanted.isEmpty()) return {};
    for (std::size_t v = 0; v < drawing_.names.size(); ++v) {
        const QString name = QString::fromStdString(drawing_.names[v]);
        if (name.startsWith(wanted, Qt::CaseInsensitive))
            found.push_back({0, static_cast<int>(v)});
        else if (name.contains(wanted, Qt::CaseInsensitive))
            found.push_back({1, static_cast<int>(v)});
    }
    // Names that begin with the text come first, whatever their rank: "ber" puts Berlin before
    // Canberra. Within each kind the higher rank leads, and equal ranks keep the order of the
    // nodes.
    std::stable_sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first
                                  : rank_[static_cast<std::size_t>(a.second)] >
                                        rank_[static_cast<std::size_t>(b.second)];
    });
    std::vector<int> nodes;
    for (const auto& [begins, v] : found) nodes.push_back(v);
    return nodes;
}

// Turns the flags in `terminals` into node numbers in rising order; the result is empty when
// nothing was chosen.
std::vector<int> DrawingScene::Chosen() const {
    std::vector<int> chosen;
    for (std::size_t v = 0; v < drawing_.terminals.size(); ++v)
        if (drawing_.terminals[v]) chosen.push_back(static_cast<int>(v));
    return chosen;
}

// Replaces the ringed nodes, the chosen ones included; an empty list takes all rings away. The
// numbers must be nodes of this drawing, since DrawMarks uses them as indexes unchecked. Groups
// and names do not depend on the rings, so only the marks are redrawn.
void DrawingScene::Ring(std::vector<int> nodes) {
    ringed_ = std::move(nodes);
    DrawMarks();
}

// The boxes in scene units of the names that found a place, valid until the next zoom. Text sizes
// are in screen units, hence the division.
std::vector<QRectF> DrawingScene::NameBoxes() const {
    std::vector<QRectF> boxes;
    for (const QGraphicsSimpleTextItem* item : names_)
        boxes.emplace_back(item->pos() + item->boundingRect().topLeft() / zoom_,
                           item->boundingRect().size() / zoom_);
    return boxes;
}

std::unique_ptr<DrawingScene> MakeDrawingScene(const Drawing& drawing, PictureLanguage language,
                                               char separator, QSizeF size) {
    return std::make_unique<DrawingScene>(drawing, language, separator, size);
}
