#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "NetworkDual.h"

#include "ComputeCommand.h"
#include "ExactCue.h"

class QLineEdit;
class TStringGrid;

// The cues of the window's result fields "С=", "D=" and "Р=" (Cue.h), which keep the texts the
// compute writes:
//   - stale: after a compute, any change to "N=", "p=" or a cell cues all three, until the
//     next compute ends;
//   - not from this matrix: a compute that found no cycle of length 2 to 5 left the earlier
//     constants on show and computed "Р=" from them: all three say so;
//   - not a dual: an asymmetric table or a negative count: "С=" and "D=" name the first cell.
// And the cue of "p=" when an open left "Вычислить" disabled for want of p, and on "Р=" the
// exact probability (ExactCue.h).
//
//   triangle computed, then N = 2, "ОК", 0 1 / 1 0, "Вычислить" -> "Р=" 0,001 with the
//   "не найдены в этой матрице" cue
class ResultCues : public QObject {
    Q_OBJECT
  public:
    ResultCues(QLineEdit& order, QLineEdit& probability, TStringGrid& grid, QLineEdit& constant,
               QLineEdit& length, QLineEdit& estimate);

    // A compute that ended (whatever it showed): the cues it calls for, and no longer stale;
    // the exact probability is looked for in the background (ExactCue.h).
    void Computed(ComputeOutcome outcome);
    ExactCue& Exact() { return *exact_; }
    // The network the grid's matrix came from, until a cell or N changes.
    void SetNetwork(std::shared_ptr<const NetworkDual> network);
    // What the details window shows: the figures of the last compute, what each means, the
    // minimum cuts and the links that matter most; and whether they are stale.
    QString Details() const;
    // An open or drop done: "p=" is asked for when the compute stays disabled without it.
    void Opened(bool computeEnabled);
    // The last compute, its serial number (one more each compute) and the network it was of,
    // when the matrix is still that network's dual: what the pictures are made from.
    const std::optional<ComputeOutcome>& Last() const { return last_; }
    int Computes() const { return computes_; }
    std::shared_ptr<const NetworkDual> NetworkOfLast() const;

  signals:
    void Changed();  // a compute, a change of the inputs, or the exact probability found

  private:
    void InputChanged();

    QLineEdit& probability_;
    QLineEdit &constant_, &length_, &estimate_;
    bool computed_ = false;
    bool stale_ = false;
    int computes_ = 0;
    std::optional<ComputeOutcome> last_;
    std::shared_ptr<const NetworkDual> network_;
    ExactCue* exact_;
};
