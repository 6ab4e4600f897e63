#include "MatrixSizeCommand.h"

#include <QLineEdit>
#include <QPushButton>

#include "Exception.h"
#include "MatrixStore.h"
#include "NumberText.h"
#include "StringGrid.h"

void MatrixSizeCommand(const QLineEdit& orderField, const QLineEdit& probabilityField,
                       TStringGrid& grid, QPushButton& computeButton) {
    const std::int32_t n = StrToInt(orderField.text().toStdString());
    if (n > MaxGridOrder) {
        throw Exception("Размер матрицы не может быть больше " + IntToStr(MaxGridOrder));
    }
    MatrixSize = n;
    // n + 1 cannot overflow: n is at most MaxGridOrder.
    grid.setRowCount(n + 1);
    grid.setColCount(n + 1);
    grid.gridModel()->Together([&] {
        for (std::int32_t i = 1; i <= n; ++i) {
            const QString number = QString::fromStdString(IntToStr(i));
            grid.SetCells(i, i, QStringLiteral("0"));
            grid.SetCells(0, i, number);
            grid.SetCells(i, 0, number);
        }
    });
    if (!probabilityField.text().isEmpty()) computeButton.setEnabled(true);
}
