#pragma once

#include <QLabel>

class TStringGrid;

// A note in the place of a grid's cells while it has something to say there, such as why it is
// empty: word-wrapped below and right of the headers, over the empty cells' ground, never taking
// a click or the focus from the grid.
//
//   Say("сеть не планарна…") on an empty grid -> the note on show; Say("") -> gone
class GridNote : public QLabel {
    Q_OBJECT
  public:
    explicit GridNote(TStringGrid& grid);
    void Say(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Place();
    TStringGrid& grid_;
};
