/*
 * Applies the order typed in "N=" to the stored size and the grid.
 */
#include "MatrixSizeCommand.h"

#include <QLineEdit>
#include <QPushButton>

#include "Exception.h"
#include "MatrixStore.h"
#include "NumberText.h"
#include "StringGrid.h"

void MatrixSizeCommand(const QLineEdit& orderField, const QLineEdit& probabilityField,
                       TStringGrid& grid, QPushButton& computeButton) {
    // Both ways to fail, here and at the limit below, throw before anything is stored.
    const std::int32_t n = StrToInt(orderField.text().toStdString());
    if (n > MaxGridOrder) {
        throw Exception("Размер матрицы не может быть больше " + IntToStr(MaxGridOrder));
    }
    MatrixSize = n;
    // n + 1 cannot overflow: n is at most MaxGridOrder.
    grid.setRowCount(n + 1);
    grid.setColCount(n + 1);
    StringGridModel& cells = *grid.gridModel();
    cells.Together([&] {
        // N = 3 gives a 4 x 4 grid with headers 1..3; the corner cell is left alone.
        for (std::int32_t i = 1; i <= n; ++i) {
            cells.SetNumber(i, i, 0);
            cells.SetNumber(0, i, i);
            cells.SetNumber(i, 0, i);
        }
    });
    // Only ever enables the button; an empty field leaves it as it was.
    if (!probabilityField.text().isEmpty()) computeButton.setEnabled(true);
}
