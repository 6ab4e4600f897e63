#pragma once

#include <QGraphicsScene>
#include <QSizeF>
#include <memory>
#include <vector>

#include "Drawing.h"
#include "PictureLanguage.h"

class QGraphicsPathItem;
class QGraphicsSimpleTextItem;

// A drawing (Drawing.h) as a scene of `size`, a map's of its own proportions within it
// (DrawingPlacement.h): the links in a minimum cut in a strong red, those in a cut of one link
// more in a light orange, the rest grey, parallel links bowed apart; sites at one place one
// marker with their count; a map's site without a place in its file hollow and dashed; chosen
// nodes ringed; the names beside their nodes where they find room (LabelPlacement.h: no two
// overlap, the minor left out first); a key below of every line and mark drawn. Links go into
// one path for each colour, so a network of 60,000 links is three items, not 60,000.
//
// A view that zooms calls SetZoom: marks, lines and names keep their size on its screen, so the
// drawing spreads apart and more names find room.
//
//   the house -> 5 named nodes, 5 red lines and 1 orange one, the key
//   BtEurope  -> London's two sites one marker "2", "London +1"; New York hollow, dashed
class DrawingScene : public QGraphicsScene {
  public:
    DrawingScene(const Drawing& drawing, PictureLanguage language, char separator, QSizeF size);

    // Shown `zoom` times its size (1: the picture's own): marks and names drawn anew for it.
    void SetZoom(double zoom);
    // The node whose mark is nearest `point` within `reach` (on screen, at the zoom), or -1.
    int NodeAt(QPointF point, double reach) const;
    // The line (Drawing::lines) passing nearest `point` within `reach`, or -1.
    int LineAt(QPointF point, double reach) const;
    QPointF Place(int node) const { return places_[static_cast<std::size_t>(node)]; }
    // The nodes drawn under one marker with `node` (itself among them, first the one named).
    std::vector<int> Together(int node) const;
    // The nodes whose names hold `text`, whatever its case, the names beginning with it first.
    std::vector<int> NodesNamed(const QString& text) const;
    // Rings these nodes (the chosen, the found), drawn anew at each zoom.
    void Ring(std::vector<int> nodes);
    // The nodes the drawing was made for (Drawing::terminals), ringed at first.
    std::vector<int> Chosen() const;
    // The names on show, in the scene's coordinates.
    std::vector<QRectF> NameBoxes() const;
    const Drawing& Drawn() const { return drawing_; }
    // Where names and marks may go: the picture above its key.
    QRectF DrawingArea() const { return area_; }

  private:
    void Group();
    void DrawMarks();
    void DrawNames();
    bool Guessed(int node) const;

    Drawing drawing_;
    PictureLanguage language_;
    QRectF area_;
    std::vector<QPointF> places_;
    std::vector<double> rank_;
    std::vector<int> group_;                 // each node's marker: the node it is drawn with
    std::vector<std::vector<int>> members_;  // each marker's nodes, first the one named
    std::vector<int> ringed_;
    double zoom_ = 1, radius_ = 4.5, thin_ = 1.5;
    QGraphicsPathItem *strong_ = nullptr, *light_ = nullptr, *plain_ = nullptr, *struck_ = nullptr;
    std::vector<QGraphicsItem*> marks_;  // drawn anew at each zoom
    std::vector<QGraphicsSimpleTextItem*> names_;
    std::vector<QGraphicsItem*> leaders_;           // from a mark to its name put a step out
    std::vector<QGraphicsSimpleTextItem*> counts_;  // of bundles, fixed on screen
    std::vector<QPointF> countPlaces_;
};

std::unique_ptr<DrawingScene> MakeDrawingScene(const Drawing& drawing, PictureLanguage language,
                                               char separator,
                                               QSizeF size = {DefaultPictureWidth,
                                                              DefaultPictureHeight});
