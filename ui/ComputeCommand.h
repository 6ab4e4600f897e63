#pragma once

#include <cstdint>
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
};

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
// a network with bridges (their dual loops have no cell), with crossings, or whose links each
// fail with their own p. Its D and C are then written instead of the table's; with the links'
// own p, its P is the estimate, and "p=" (which says that the links have their own) is not read.
struct NetworkAnswer {
    CycleConstants cuts;
    std::optional<double> P;  // the links' own p: the sum over the cuts of their products
    long double p = 0;        // the links' own p: the largest, which the analysis is labelled by
};
using NetworkCuts = std::function<std::optional<NetworkAnswer>(const DualTable& table)>;
ComputeOutcome ComputeCommand(TStringGrid& grid, QLineEdit& constantField, QLineEdit& lengthField,
                              const QLineEdit& probabilityField, QLineEdit& estimateField,
                              const NetworkCuts& networkCuts = {});
