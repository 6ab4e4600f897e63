#pragma once

#include <QString>
#include <memory>

#include "Findings.h"
#include "NetworkDual.h"

class DrawingScene;

// What hovering the drawing of "Подробно" says of a node or a link: its name, its p, how much it
// matters (its minimum cuts and its share of U, where the details rank it), in the window's words.
//
//   the house at p = 0,1, node 5      -> "5\nсвязей: 2"
//   the house, link 3–5               -> "3–5 (строка 6)\np = 0,1\nв минимальном разрезе;
//                                        минимальных разрезов: 1, доля: 25 %"
//   BtEurope, London's marker         -> "London (17)\nв одном месте с: London (16)\n…"
//   a dual's faces 1 and 2 of 4 links -> "грани 1 и 2: связей между ними 4"
class DrawingWords {
  public:
    // `network`: the network drawn, where a network is (else a dual's faces); `found`: the
    // details' findings it was drawn with.
    DrawingWords(const DrawingScene& scene, std::shared_ptr<const NetworkDual> network,
                 const Findings* found, char separator);

    QString Node(int node) const;
    QString Line(int line) const;

  private:
    const DrawingScene& scene_;
    std::shared_ptr<const NetworkDual> network_;
    std::optional<LinkFindings> links_;
    long double p_ = 0;
    bool ownP_ = false;
    char separator_;
};
