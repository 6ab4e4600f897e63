#pragma once

#include <QString>

#include <memory>

#include "BlockText.h"
#include "NetworkDual.h"
#include "StringGridModel.h"

class QLineEdit;
class QPushButton;
class TStringGrid;

// Matrix files: the text a spreadsheet or an editor saves, its rows of cells split as a paste is
// (BlockText.h), forming an n x n block. Failures are Exceptions with a Russian message that
// names the file and, where there is one, its first offending line; nothing is read past
// MaxBlockBytes.
//
//   "0;1\n1;0\n"        -> {{"0","1"},{"1","0"}}
//   "0,1\n1\n"          -> "... в строке 2 ячеек 1, а должно быть 2 ..."
//   a file with a zero byte or bad UTF-8 -> "... не текстовый (строка K)"
BlockRows ReadMatrixFile(const QString& path);
// The same from the file's bytes, read already.
BlockRows MatrixRowsOf(const std::string& bytes, const QString& path);

// Writes the grid's matrix, rows and columns 1..order, as CSV in UTF-8: into a temporary file
// first, renamed over the target only once complete, so a failed write leaves no half file.
void SaveMatrixFile(const TStringGrid& grid, int order, const QString& path);

// Opens a matrix file (or a network file, whose dual is the matrix: NetworkFile.h; the content
// decides, never the name) into the window as a user would: its order into "N=", the matrix size
// command run exactly as "ОК" runs it, then the cells from (column 1, row 1) in one update; all
// of it one step of the grid's history. A bad file changes nothing. A network with crossings has
// no dual: the grid is left empty (order 0). A network whose links have their own p says so in
// "p=" (OwnProbability.h).
// Gives the network, read and embedded, when the file held one: its links' names for the details.
// It is the two halves below, one after the other.
std::shared_ptr<const NetworkDual> OpenMatrixCommand(const QString& path, QLineEdit& orderField,
                                                     QLineEdit& probabilityField, TStringGrid& grid,
                                                     QPushButton& computeButton);

// The open in two halves, so that the window's thread only shows what a worker read: the file
// read, parsed (and a network embedded) into the cells the grid will hold, on any thread; then
// shown in the window. A bad file throws from the first half, so nothing changes.
struct OpenedFile {
    std::shared_ptr<const NetworkDual> network;  // when the file held a network
    int order = 0;
    StringGridModel::Region cells;  // rows and columns 1..order
};
OpenedFile ReadOpenedFile(const QString& path);
std::shared_ptr<const NetworkDual> ShowOpenedFile(OpenedFile opened, QLineEdit& orderField,
                                                  QLineEdit& probabilityField, TStringGrid& grid,
                                                  QPushButton& computeButton);
