/*
 * Carries matrices between files and the grid. On opening, ReadOpenedFile reads the bytes once,
 * takes the network or the matrix path by their content, and builds a region of cells without
 * touching a widget; ShowOpenedFile then sizes the grid, puts the region in and records one
 * history step. Matrix bytes pass through MatrixRowsOf, which checks size, text, emptiness, order
 * and squareness in that order. SaveMatrixFile goes the other way, from grid cells to CSV.
 */
#include "MatrixFile.h"

#include "OwnProbability.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>
#include <QStringDecoder>
#include <string>
#include <vector>

#include "FileFault.h"
#include "Limits.h"
#include "MatrixSizeCommand.h"
#include "NetworkFile.h"
#include "OpenStep.h"
#include "StringGrid.h"

namespace {

// Text means UTF-8 without zero bytes; the first line that is not names the fault.
void CheckText(std::string_view bytes, const QString& path) {
    int line = 1;
    for (std::size_t start = 0; start <= bytes.size(); ++line) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        const QByteArrayView part(bytes.data() + start, static_cast<qsizetype>(end - start));
        // Stateless makes a character cut off at the line's end an error instead of a remainder
        // kept for more input.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // decode() converts only when its result is turned into a string, so this variable is
        // needed for hasError() below to know anything.
        const QString decoded = utf8.decode(part);
        // A zero byte is valid UTF-8, so the decoder would let it pass; it needs its own test.
        if (part.contains('\0') || utf8.hasError()) FileFault(NotTextMessage(path, line));
        start = end + 1;
    }
}

}  // namespace

BlockRows ReadMatrixFile(const QString& path) {
    return MatrixRowsOf(
        ReadWholeFile(path, MaxBlockBytes,
                      QStringLiteral("Файл %1 больше %2 МиБ; такую матрицу окно не примет")),
        path);
}

BlockRows MatrixRowsOf(const std::string& bytes, const QString& path) {
    // ReadOpenedFile hands over bytes read under MaxNetworkBytes, so the matrix limit has to be
    // applied here as well.
    if (bytes.size() > MaxBlockBytes)
        FileFault(QStringLiteral("Файл %1 больше %2 МиБ; такую матрицу окно не примет")
                      .arg(QuotedFileName(path))
                      .arg(MaxBlockBytes >> 20));
    CheckText(bytes, path);

    BlockRows rows = SplitBlock(bytes);
    if (rows.empty()) FileFault(QStringLiteral("Файл %1 пуст").arg(QuotedFileName(path)));
    const std::size_t n = rows.size();
    // Also keeps the later narrowing of the row count to int in range, and stops an order that
    // MatrixSizeCommand would reject only after "N=" had been overwritten.
    if (n > static_cast<std::size_t>(MaxGridOrder))
        FileFault(QStringLiteral("В файле %1 матрица порядка %2, а таблица принимает не больше %3")
                      .arg(QuotedFileName(path))
                      .arg(n)
                      .arg(MaxGridOrder));
    for (std::size_t r = 0; r < n; ++r) {
        // The number of rows sets the width: three rows of 3, 3 and 4 cells fail at row 3, with 4
        // found and 3 expected.
        if (rows[r].size() != n)
            FileFault(
                QStringLiteral("Матрица в файле %1 не квадратная: в строке %2 ячеек %3, а должно "
                               "быть %4, по числу строк")
                    .arg(QuotedFileName(path))
                    .arg(r + 1)
                    .arg(rows[r].size())
                    .arg(n));
    }
    return rows;
}

void SaveMatrixFile(const TStringGrid& grid, int order, const QString& path) {
    if (order <= 0)
        FileFault(
            QStringLiteral("Сохранять нечего: задайте размер матрицы N больше 0 и нажмите «ОК»"));
    BlockRows rows(static_cast<std::size_t>(order));
    for (int i = 1; i <= order; ++i) {
        auto& cells = rows[static_cast<std::size_t>(i - 1)];
        cells.reserve(static_cast<std::size_t>(order));
        for (int j = 1; j <= order; ++j) cells.push_back(grid.Cells(j, i).toStdString());
    }
    const std::string text = JoinCsv(rows);
    QSaveFile file(path);
    // The chain stops at the first failure, so commit() runs only after every byte was accepted;
    // without a commit the target keeps its old content.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        FileFault(QStringLiteral("Не удалось сохранить файл %1: %2")
                      .arg(QuotedFileName(path), file.errorString()));
    }
}

OpenedFile ReadOpenedFile(const QString& path) {
    OpenedFile opened;
    // One read, and the content decides: a network (an edge list, GraphML, GML) or a matrix.
    const std::string bytes = ReadFileOfEither(path);
    BlockRows rows;
    // Points into the object that opened.network owns, so it holds as long as opened does; it
    // stays null for a matrix and for a network without a dual.
    const DualTable* dual = nullptr;
    if (HoldsNetwork(bytes)) {
        opened.network = std::make_shared<const NetworkDual>(ReadNetworkFile(path, bytes));
        if (opened.network->dual) dual = &*opened.network->dual;  // crossings: none
    } else {
        rows = MatrixRowsOf(bytes, path);
    }
    // A network without a dual leaves rows empty, so n is 0 and no row is filled below.
    const int n = dual ? dual->Order() : static_cast<int>(rows.size());
    opened.order = n;
    opened.cells.left = opened.cells.top = 1;
    opened.cells.right = opened.cells.bottom = n;
    CellStore& cells = opened.cells.cells;
    // A dual's row is zeros but for its few counts: runs of numbers, never a text a cell (as
    // texts, a dual of thousands of faces would take gigabytes on the way into the grid).
    CellStore::Entries entries;
    for (int i = 1; i <= n; ++i) {
        const auto r = static_cast<std::size_t>(i - 1);
        if (dual) {
            entries.clear();
            // Table columns count from 1 and entries from 0: a count in column 3 goes in at offset
            // 2.
            for (std::size_t cell = dual->RowBegin(i); cell < dual->RowEnd(i); ++cell)
                entries.emplace_back(static_cast<std::size_t>(dual->Col(cell) - 1),
                                     dual->Value(cell));
            cells.SetNumberRow(i, 1, static_cast<std::size_t>(n), 0, entries);
        } else {
            cells.SetRow(i, 1, rows[r], rows[r].size());
            std::vector<std::string>().swap(rows[r]);  // the texts go as their cells come
        }
    }
    cells.LeaveRoom(2);  // for the row's title, and cells kept beyond the order
    return opened;
}

std::shared_ptr<const NetworkDual> ShowOpenedFile(OpenedFile opened, QLineEdit& orderField,
                                                  QLineEdit& probabilityField, TStringGrid& grid,
                                                  QPushButton& computeButton) {
    const int n = opened.order;
    // Taken before anything in the window changes, as the history step needs the state to go back
    // to.
    WindowState before = CaptureWindow(orderField, probabilityField, grid, computeButton, n);
    // The size command reads N from this field, so it must be filled first; "p=" likewise, as its
    // text decides whether the compute button is enabled.
    orderField.setText(QString::number(n));
    if (opened.network && !opened.network->network.linkP.empty())
        probabilityField.setText(OwnProbabilityText());
    MatrixSizeCommand(orderField, probabilityField, grid, computeButton);
    // Must follow the size command, which writes zeros on the diagonal and would overwrite cells
    // put in earlier.
    grid.gridModel()->PutRegion(std::move(opened.cells));
    grid.History().push(
        new OpenStep(orderField, probabilityField, grid, computeButton, std::move(before), n));
    return std::move(opened.network);
}

std::shared_ptr<const NetworkDual> OpenMatrixCommand(const QString& path, QLineEdit& orderField,
                                                     QLineEdit& probabilityField, TStringGrid& grid,
                                                     QPushButton& computeButton) {
    return ShowOpenedFile(ReadOpenedFile(path), orderField, probabilityField, grid, computeButton);
}
