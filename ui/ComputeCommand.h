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
// `networkCuts`, when given, knows the cuts of the network whose dual the table is, where the
// table cannot hold them all (a network with bridges: their dual loops have no cell); its D and C
// are then written instead of the table's.
using NetworkCuts = std::function<std::optional<CycleConstants>(const DualTable& table)>;
ComputeOutcome ComputeCommand(TStringGrid& grid, QLineEdit& constantField, QLineEdit& lengthField,
                              const QLineEdit& probabilityField, QLineEdit& estimateField,
                              const NetworkCuts& networkCuts = {});
