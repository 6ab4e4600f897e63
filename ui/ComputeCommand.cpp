#include "ComputeCommand.h"

#include <QLineEdit>
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "CycleConstant.h"
#include "DisconnectionEstimate.h"
#include "Exception.h"
#include "MatrixStore.h"
#include "NumberText.h"
#include "StringGrid.h"

namespace {

// Read up to 10,100 times a click: straight from the UTF-8 bytes, without a std::string copy.
std::int32_t CellInteger(const TStringGrid& grid, int col, int row) {
    const QByteArray text = grid.Cells(col, row).toUtf8();
    return StrToInt(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

long double FieldReal(const QLineEdit& field) {
    return StrToFloat(field.text().toStdString());
}

}  // namespace

void ComputeCommand(const TStringGrid& grid, QLineEdit& constantField, QLineEdit& lengthField,
                    const QLineEdit& probabilityField, QLineEdit& estimateField) {
    const int n = MatrixSize;
    if (n > MaxOrder) {
        throw Exception("Вычислить можно только для матрицы размера не больше " +
                        IntToStr(MaxOrder));
    }

    std::array<std::int32_t, MaxOrder> diagonal{};
    for (int i = 1; i <= n; ++i) diagonal[i - 1] = CellInteger(grid, i, i);
    if (DiagonalSum(std::span(diagonal.data(), std::max(n, 0))) != 0) return;

    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) AdjMatrix[i][j] = CellInteger(grid, j, i);
    }

    if (const auto constants = CycleConstant(n)) {
        constantField.setText(QString::fromStdString(FloatToStr(constants->C)));
        lengthField.setText(QString::number(constants->D));
    }

    // The fields are read back: whatever stands in them now is what the estimate uses.
    const long double c = FieldReal(constantField);
    const long double d = FieldReal(lengthField);
    const long double p = FieldReal(probabilityField);
    const double estimate = DisconnectionEstimate(c, d, p);
    if (estimate < 1.0) estimateField.setText(QString::fromStdString(FloatToStr(estimate)));
}
