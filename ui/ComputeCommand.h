#pragma once

#include <cstdint>

class QLineEdit;
class TStringGrid;

// Above the tables' order the cycle count gives up past this many steps, about a second of
// work (docs/performance.md): the grid can hold tables whose count would take minutes.
inline constexpr std::uint64_t MaxCycleSteps = 300'000'000;

// "Вычислить": reads the matrix of order MatrixSize from the grid, shows the asymptotic
// constants in "С=" and "D=", reads them back with p and shows the estimate in "Р=" when it is
// below 1; an estimate of 1 or more empties "Р=" and says why in an information box. A
// diagonal that does not sum to zero ends it with a message and changes nothing; every failure
// is thrown, and what was already written stays.
void ComputeCommand(const TStringGrid& grid, QLineEdit& constantField, QLineEdit& lengthField,
                    const QLineEdit& probabilityField, QLineEdit& estimateField);
