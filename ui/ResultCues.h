#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "AnalysisJob.h"
#include "ComputeCommand.h"
#include "NetworkDual.h"

class GridNote;
class QLineEdit;
class TStringGrid;

// The cues of the window's result fields "С=", "D=" and "Р=" (Cue.h), which keep the texts the
// compute writes:
//   - stale: after a compute, any change to "N=", "p=" or a cell cues all three, until the
//     next compute ends;
//   - not from this matrix: a compute that found no cycle of length 2 to 5 left the earlier
//     constants on show and computed "Р=" from them: all three say so;
//   - not a dual: an asymmetric table or a negative count: all three name the first cell ("Р="
//     was computed from the same table).
// And the cue of "p=" when an open left "Вычислить" disabled for want of p, and on "Р=" the
// exact probability, found by the window's one background job (AnalysisJob.h, UCue.h), which
// also finds what the details show.
//
//   triangle computed, then N = 2, "ОК", 0 1 / 1 0, "Вычислить" -> "Р=" 0,001 with the
//   "не найдены в этой матрице" cue
class ResultCues : public QObject {
    Q_OBJECT
  public:
    ResultCues(QLineEdit& order, QLineEdit& probability, TStringGrid& grid, QLineEdit& constant,
               QLineEdit& length, QLineEdit& estimate);

    // A compute that ended (whatever it showed): the cues it calls for, and no longer stale;
    // the exact probability is looked for in the background.
    void Computed(ComputeOutcome outcome);
    AnalysisJob& Job() { return *job_; }
    // The network last opened: a compute of a matrix that is its dual (opened, or typed, undone
    // or redone back to it) names its links.
    void SetNetwork(std::shared_ptr<const NetworkDual> network);
    // The answer of the last opened network where `table` is its dual and cannot give it (its
    // bridges' loops have no cell: D = 1 and C the bridges; its links have their own p, which
    // "p=" says: P sums their products over the cuts), or is empty and the network has crossings
    // and no dual. D, C and P of those last two are pending: the background job finds them from
    // the network's own links, and they are written when it has.
    std::optional<NetworkAnswer> NetworkCutsOf(const DualTable& table) const;
    // The details are on show: each compute finds them too, and the current one now.
    void SetDetailsShown(bool shown);
    // What the details window shows: the figures of the last compute, what each means, the
    // minimum cuts and the links that matter most; and whether they are stale.
    QString Details() const;
    // The inputs changed after the last compute.
    bool Stale() const { return stale_; }
    // The minimum cuts the details list, as D and C (the chosen nodes' where the details are
    // theirs), and whether their links are a typed table's pairs of faces; none while no cuts
    // are found.
    struct CutsCounted {
        int d = 0;
        double count = 0;
        bool faces = false;
    };
    std::optional<CutsCounted> DetailsCuts() const;
    // The details' findings of the last compute (its curve and drawing), once found.
    const std::optional<AnalysisJob::Result>& DetailsFound() const { return details_; }
    // Whether the last compute's details are still being found.
    bool DetailsComing() const {
        return last_ && (last_->dual || last_->ofNetwork) && last_->p > 0 && last_->p <= 1 &&
               !details_;
    }
    // The nodes the details are of (by node of the opened network): two or more marked, the
    // details say "между A и B"; fewer, every node. A new network clears them.
    void SetTerminals(std::vector<char> terminals);
    // The radius of the disasters the details of an opened network weigh, in km; 0: none.
    void SetDisasterRadius(double km);
    const std::shared_ptr<const NetworkDual>& Network() const { return network_; }
    // The last compute was of the opened network: its details may be of some of its nodes.
    bool OfNetwork() const { return named_; }
    // "между A и B" while the details are of some nodes, else empty.
    QString DetailsBetween() const { return named_ ? Between() : QString(); }
    // An open or drop done: "p=" is asked for when the compute stays disabled without it.
    void Opened(bool computeEnabled);

  signals:
    void Changed();  // a compute, a change of the inputs, or something found in the background

  private:
    void InputChanged();
    // "p=" says that the opened network's links have their own p: a cue says what that means.
    void OwnProbabilityCue();
    void StartAnalysis(const ComputeOutcome& outcome);
    // The last compute's details anew, of other nodes or disasters.
    void Reanalyse();
    void Found(const AnalysisJob::Result& result);
    // The network's D, C and P, found in the background: written as the compute would have.
    void FoundCuts(const AnalysisJob::Result& result);

    TStringGrid& grid_;
    QLineEdit& probability_;
    QLineEdit &constant_, &length_, &estimate_;
    bool computed_ = false;
    bool stale_ = false;
    bool detailsShown_ = false;
    int computes_ = 0;
    std::optional<ComputeOutcome> last_;
    std::shared_ptr<const NetworkDual> network_;  // the last opened
    bool named_ = false;                          // the last compute was of its dual
    QString uText_;                               // the cue's words on U, once found
    char separator_ = '.';                        // the last compute's
    std::optional<AnalysisJob::Result> details_;
    std::vector<char> terminals_;  // of the opened network; empty: every node
    double disasterKm_ = 0;
    // "между A и B": the terminals by name, while the details are of them.
    QString Between() const;
    // The one node ticked, that the details say how much stays joined to; -1 for none or more.
    int SourceNode() const;
    AnalysisJob* job_;
    GridNote* note_;  // owned by the grid: why it is empty, where it is
};
