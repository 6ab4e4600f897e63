#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>

#include "CycleConstant.h"
#include "DualShape.h"
#include "DualTable.h"
#include "Limits.h"

class QLineEdit;
class TStringGrid;

// What a compute found beyond the figures it wrote, for the result fields' cues.
struct ComputeOutcome {
    bool constantsFound = true;  // false: "С=" and "D=" still hold what stood there before
    std::optional<NonDualCell> notADual;  // the first cell that keeps the table from being a dual
    // For the exact probability: the table when it is a dual, p, the estimate shown in "Р="
    // (none when it was no probability), and this table's D and C when they were found.
    std::optional<DualTable> dual;
    long double p = 0;
    std::optional<double> estimate;
    int D = 0;
    double C = 0;
    // The answer is the opened network's own (NetworkAnswer below): its analysis is of the
    // network, whether the grid holds its dual or, for a network with crossings, nothing.
    bool ofNetwork = false;
    bool ownP = false;  // the estimate is of the links' own p; `p` is only their largest
    // The network's D, C and P are being found in the background: the fields are empty until
    // its first result comes (ResultCues).
    bool pending = false;
    // Pending, with a "p=" that is no number: its error, thrown once the outcome is taken in.
    std::exception_ptr unreadP;
};

// "С=" and "D=" with the constants, and "Р=" with an estimate below 1, which it gives back; an
// estimate of 1 or more empties "Р=" and says why in an information box. With the links' own p,
// P is a sum of products: a figure of four digits.
void WriteConstants(QLineEdit& constantField, QLineEdit& lengthField,
                    const CycleConstants& constants, char separator);
std::optional<double> WriteEstimate(QLineEdit& estimateField, double estimate, bool ownP,
                                    char separator);

// The figures of an outcome without its table, for a worker that is given its own copy of it.
ComputeOutcome FiguresOf(const ComputeOutcome& outcome);

// "Вычислить": reads the matrix of order MatrixSize from the grid, shows the asymptotic
// constants in "С=" and "D=", reads them back with p and shows the estimate in "Р=" when it is
// below 1; an estimate of 1 or more empties "Р=" and says why in an information box. A
// diagonal that does not sum to zero ends it with a message and changes nothing; a cell that is
// no integer becomes the grid's current cell before its message is thrown. Every failure is
// thrown, and what was already written stays.
//
// `networkCuts`, when given, knows the answer of the opened network whose dual the table is (or,
// for a network with crossings, which has none, the empty table), where the table cannot give it:
// a network with bridges (their dual loops have no cell) has its D and C written instead of the
// table's. One with crossings, or whose links each fail with their own p, is the background
// job's: the three fields are emptied and the outcome is `pending`; with the links' own p, "p="
// (which says that the links have their own) is not read.
struct NetworkAnswer {
    CycleConstants cuts;
    // D, C and P are the background job's to find: nothing is written meanwhile.
    bool pending = false;
    bool ownP = false;  // pending: of the links' own p
    long double p = 0;  // the links' own p: the largest, which the analysis is labelled by
};
using NetworkCuts = std::function<std::optional<NetworkAnswer>(const DualTable& table)>;
ComputeOutcome ComputeCommand(TStringGrid& grid, QLineEdit& constantField, QLineEdit& lengthField,
                              const QLineEdit& probabilityField, QLineEdit& estimateField,
                              const NetworkCuts& networkCuts = {});
