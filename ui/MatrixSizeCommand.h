#pragma once

class QLineEdit;
class QPushButton;
class TStringGrid;

// "ОК": reads N from "N=", stores it as the matrix order, reshapes the grid to N+1 rows and
// columns with numbered headers and a zero diagonal, and enables "Вычислить" when "p=" holds
// any text. A bad N changes nothing.
void MatrixSizeCommand(const QLineEdit& orderField, const QLineEdit& probabilityField,
                       TStringGrid& grid, QPushButton& computeButton);
