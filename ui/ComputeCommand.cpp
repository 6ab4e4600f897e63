#include "ComputeCommand.h"

#include <QLineEdit>
#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "CycleConstant.h"
#include "DisconnectionEstimate.h"
#include "DualTable.h"
#include "Exception.h"
#include "FigureText.h"
#include "GridMatrix.h"
#include "MatrixStore.h"
#include "NumberText.h"
#include "StringGrid.h"

namespace {

long double FieldReal(const QLineEdit& field) {
    return StrToFloat(field.text().toStdString(), DecimalSeparator());
}

// The constants, the table's first cell that no dual could hold, and the table itself; or, for
// a dual whose count takes longer than the window's thread may, none yet (`pending`).
struct Counted {
    std::optional<CycleConstants> constants;
    std::optional<NonDualCell> notADual;
    DualTable table;
    bool pending = false;
};

// Cells are read row by row; the one that is no integer is made current, so that the user sees
// which one the message means.
template <class Sink>
void ReadCells(TStringGrid& grid, int n, Sink&& sink) {
    int row = 1, col = 1;  // the cell being read: the one after the last that was read
    try {
        ReadMatrixCells(*grid.gridModel(), n, [&](int i, int j, std::int32_t value) {
            sink(i, j, value);
            row = j < n ? i : i + 1, col = j < n ? j + 1 : 1;
        });
    } catch (const EConvertError&) {
        grid.SetCurrentCell(col, row);
        throw;
    }
}

Counted TableConstants(TStringGrid& grid, int n) {
    ReadCells(grid, n, [](int i, int j, std::int32_t value) { AdjMatrix[i][j] = value; });
    DualTable table(n);  // at most 10^4 cells: the check costs nothing beside the products
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) table.Add(i, j, AdjMatrix[i][j]);
    auto notADual = FirstNonDualCell(table);
    return {CycleConstant(n), notADual, std::move(table)};
}

// Orders beyond the tables: the cells kept by their non-zero values, counted at any order; read a
// run of equal cells at a time, so that a dual's rows of zeros cost their runs. A dual whose count
// takes more than a few milliseconds is counted by the background job; any other table here, up
// to its step limit.
Counted LargeConstants(TStringGrid& grid, int n) {
    DualTable table(n);
    int row = 1, col = 1;  // as ReadCells: the cell after the last that was read
    try {
        ReadMatrixRuns(*grid.gridModel(), n, [&](int i, int from, int to, std::int32_t value) {
            for (int j = from; j <= (value != 0 ? to : from); ++j) table.Add(i, j, value);
            row = to < n ? i : i + 1, col = to < n ? to + 1 : 1;
        });
    } catch (const EConvertError&) {
        grid.SetCurrentCell(col, row);
        throw;
    }
    auto notADual = FirstNonDualCell(table);
    const std::uint64_t steps = notADual ? MaxCycleSteps : InstantCycleSteps;
    try {
        return {CycleConstant(table, steps), notADual, std::move(table)};
    } catch (const WorkLimitExceeded&) {
        if (!notADual) return {std::nullopt, notADual, std::move(table), true};
        throw Exception("Подсчёт циклов для этой матрицы превысил предел в " +
                        std::to_string(MaxCycleSteps) +
                        " шагов (около секунды); ничего не изменено");
    }
}

}  // namespace

ComputeOutcome ComputeCommand(TStringGrid& grid, QLineEdit& constantField, QLineEdit& lengthField,
                              const QLineEdit& probabilityField, QLineEdit& estimateField,
                              const NetworkCuts& networkCuts) {
    const int n = MatrixSize;
    const StringGridModel& cells = *grid.gridModel();

    // The diagonal first, on its own: a non-zero sum ends the command before any other cell
    // is read.
    std::vector<std::int32_t> diagonal(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) {
        try {
            diagonal[i - 1] = CellInteger(cells.Cells(i, i));
        } catch (const EConvertError&) {
            grid.SetCurrentCell(i, i);
            throw;
        }
    }
    // A face is no neighbour of itself: a diagonal that does not sum to zero ends the command,
    // changing nothing, and says so rather than leave an earlier result looking current.
    if (const std::int64_t sum = DiagonalSum(diagonal); sum != 0) {
        throw Exception("Сумма чисел на диагонали матрицы равна " + std::to_string(sum) +
                        ", а должна быть 0; ничего не вычислено");
    }

    Counted counted = n <= MaxOrder ? TableConstants(grid, n) : LargeConstants(grid, n);
    // The network's own answer, where the table cannot give it.
    std::optional<NetworkAnswer> answer;
    if (!counted.notADual && networkCuts) answer = networkCuts(counted.table);
    if ((answer && answer->pending) || (!answer && counted.pending)) {
        // Found in the background: nothing on show may pass for these figures. A "p=" that is no
        // number is said once the count has started, as it is said after C and D are written.
        const bool ownP = answer && answer->ownP;
        long double p = 0;
        std::exception_ptr unreadP;
        try {
            p = ownP ? answer->p : FieldReal(probabilityField);
        } catch (const EConvertError&) {
            unreadP = std::current_exception();
        }
        for (QLineEdit* field : {&constantField, &lengthField, &estimateField}) field->clear();
        ComputeOutcome outcome;
        outcome.p = p, outcome.ofNetwork = answer.has_value(), outcome.ownP = ownP;
        outcome.pending = true, outcome.unreadP = unreadP;
        if (!answer) outcome.dual = std::move(counted.table);
        return outcome;
    }
    if (answer) counted.constants = answer->cuts;
    if (const auto& constants = counted.constants)
        WriteConstants(constantField, lengthField, *constants, DecimalSeparator());
    ComputeOutcome outcome;
    outcome.constantsFound = counted.constants.has_value(), outcome.notADual = counted.notADual;
    outcome.ofNetwork = answer.has_value();
    if (counted.constants) outcome.D = counted.constants->D, outcome.C = counted.constants->C;
    if (!counted.notADual && n > 0) outcome.dual = std::move(counted.table);

    // The fields are read back: whatever stands in them now is what the estimate uses.
    const long double c = FieldReal(constantField);
    const long double d = FieldReal(lengthField);
    outcome.p = FieldReal(probabilityField);
    const double estimate = DisconnectionEstimate(c, d, outcome.p);
    outcome.estimate = WriteEstimate(estimateField, estimate, false, DecimalSeparator());
    return outcome;
}

void WriteConstants(QLineEdit& constantField, QLineEdit& lengthField,
                    const CycleConstants& constants, char separator) {
    constantField.setText(QString::fromStdString(FloatToStr(constants.C, separator)));
    lengthField.setText(QString::number(constants.D));
}

std::optional<double> WriteEstimate(QLineEdit& estimateField, double estimate, bool ownP,
                                    char separator) {
    if (estimate < 1.0) {
        estimateField.setText(QString::fromStdString(ownP ? FigureText(estimate, 4, separator)
                                                          : FloatToStr(estimate, separator)));
        return estimate;
    }
    // No probability: an earlier estimate left on show would look like this one.
    estimateField.clear();
    ShowInformationBox(QStringLiteral("Оценка P = %1 не меньше 1: при такой вероятности отказа "
                                      "ребра приближение P = C·p^D неприменимо.")
                           .arg(QString::fromStdString(FloatToStr(estimate, separator))));
    return std::nullopt;
}

ComputeOutcome FiguresOf(const ComputeOutcome& outcome) {
    return {.constantsFound = outcome.constantsFound,
            .notADual = std::nullopt,
            .dual = std::nullopt,
            .p = outcome.p,
            .estimate = outcome.estimate,
            .D = outcome.D,
            .C = outcome.C,
            .ofNetwork = outcome.ofNetwork,
            .ownP = outcome.ownP,
            .pending = outcome.pending,
            .unreadP = outcome.unreadP};
}
