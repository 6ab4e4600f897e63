#include "ComputeCommand.h"

#include <QLineEdit>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "CycleConstant.h"
#include "DisconnectionEstimate.h"
#include "DualTable.h"
#include "Exception.h"
#include "GridMatrix.h"
#include "MatrixStore.h"
#include "NumberText.h"
#include "StringGrid.h"

namespace {

long double FieldReal(const QLineEdit& field) {
    return StrToFloat(field.text().toStdString());
}

std::optional<CycleConstants> TableConstants(const StringGridModel& cells, int n) {
    ReadMatrixCells(cells, n, [](int i, int j, std::int32_t value) { AdjMatrix[i][j] = value; });
    return CycleConstant(n);
}

// Orders beyond the tables: the cells kept by their non-zero values, counted at any order.
std::optional<CycleConstants> LargeConstants(const StringGridModel& cells, int n) {
    DualTable table(n);
    ReadMatrixCells(cells, n, [&](int i, int j, std::int32_t value) { table.Add(i, j, value); });
    try {
        return CycleConstant(table, MaxCycleSteps);
    } catch (const WorkLimitExceeded&) {
        throw Exception("Подсчёт циклов для этой матрицы превысил предел в " +
                        std::to_string(MaxCycleSteps) +
                        " шагов (около секунды); ничего не изменено");
    }
}

}  // namespace

void ComputeCommand(const TStringGrid& grid, QLineEdit& constantField, QLineEdit& lengthField,
                    const QLineEdit& probabilityField, QLineEdit& estimateField) {
    const int n = MatrixSize;
    const StringGridModel& cells = *grid.gridModel();

    // The diagonal first, on its own: a non-zero sum ends the command before any other cell
    // is read.
    std::vector<std::int32_t> diagonal(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) diagonal[i - 1] = CellInteger(cells.Cells(i, i));
    // A face is no neighbour of itself: a diagonal that does not sum to zero ends the command,
    // changing nothing, and says so rather than leave an earlier result looking current.
    if (const std::int64_t sum = DiagonalSum(diagonal); sum != 0) {
        throw Exception("Сумма чисел на диагонали матрицы равна " + std::to_string(sum) +
                        ", а должна быть 0; ничего не вычислено");
    }

    const auto constants = n <= MaxOrder ? TableConstants(cells, n) : LargeConstants(cells, n);
    if (constants) {
        constantField.setText(QString::fromStdString(FloatToStr(constants->C)));
        lengthField.setText(QString::number(constants->D));
    }

    // The fields are read back: whatever stands in them now is what the estimate uses.
    const long double c = FieldReal(constantField);
    const long double d = FieldReal(lengthField);
    const long double p = FieldReal(probabilityField);
    const double estimate = DisconnectionEstimate(c, d, p);
    if (estimate < 1.0) {
        estimateField.setText(QString::fromStdString(FloatToStr(estimate)));
        return;
    }
    // No probability: an earlier estimate left on show would look like this one.
    estimateField.clear();
    ShowInformationBox(QStringLiteral("Оценка P = %1 не меньше 1: при такой вероятности отказа "
                                      "ребра приближение P = C·p^D неприменимо.")
                           .arg(QString::fromStdString(FloatToStr(estimate))));
}
