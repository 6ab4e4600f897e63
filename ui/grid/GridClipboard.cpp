#include "GridClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "Application.h"
#include "BlockText.h"
#include "GridHistory.h"
#include "Limits.h"
#include "StringGrid.h"

namespace {

QString LeftOutMessage(StringGridModel::LeftOut left) {
    return QStringLiteral(
               "Вставленный блок не поместился в таблицу: за её пределами осталось "
               "строк — %1, столбцов — %2. Размер таблицы меняет только «ОК».")
        .arg(left.rows)
        .arg(left.cols);
}

// A block split into the cells it writes from (col, row) on, as far as a grid of colCount x
// rowCount reaches: what a worker makes of a large paste.
struct BlockCells {
    int col = 0, row = 0;
    int colCount = 0, rowCount = 0;  // the grid's, as the block was split for it
    std::size_t rows = 0, widest = 0;
    std::vector<int> widths;  // of the rows written
    CellStore cells;
};

BlockCells SplitCells(std::string_view text, int col, int row, int colCount, int rowCount) {
    BlockCells split;
    split.col = col, split.row = row, split.colCount = colCount, split.rowCount = rowCount;
    BlockRows rows = SplitBlock(text);
    split.rows = rows.size();
    const int colsFit = std::max(0, colCount - col), rowsFit = std::max(0, rowCount - row);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        split.widest = std::max(split.widest, rows[r].size());
        if (static_cast<int>(r) >= rowsFit) continue;
        const int width = std::min(static_cast<int>(rows[r].size()), colsFit);
        split.widths.push_back(width);
        split.cells.SetRow(row + static_cast<int>(r), col, rows[r],
                           static_cast<std::size_t>(width));
        std::vector<std::string>().swap(rows[r]);  // the texts go as their cells come
    }
    split.cells.LeaveRoom(2);  // for the cells of the row outside the block
    return split;
}

StringGridModel::LeftOut LeftOutOf(const BlockCells& split) {
    return {std::max(0, static_cast<int>(split.rows) - std::max(0, split.rowCount - split.row)),
            std::max(0, static_cast<int>(split.widest) - std::max(0, split.colCount - split.col))};
}

// Writes a split block as one step of the history; "ОК" may have changed the grid's size since
// the block was split: what now lies beyond it is left out too (and what the worker left out of
// a grid grown since stays out, and is counted).
void ShowSplitCells(TStringGrid& grid, BlockCells split) {
    if (split.colCount != grid.ColCount() || split.rowCount != grid.RowCount()) {
        split.colCount = std::min(split.colCount, grid.ColCount());
        split.rowCount = std::min(split.rowCount, grid.RowCount());
        const int right = split.colCount - 1, bottom = split.rowCount - 1;
        split.cells = split.cells.Copy(split.col, split.row, right, bottom);
        split.widths.resize(static_cast<std::size_t>(
            std::max(0, std::min(static_cast<int>(split.widths.size()), bottom - split.row + 1))));
        for (int& width : split.widths) width = std::min(width, std::max(0, right - split.col + 1));
    }
    const int widest =
        split.widths.empty() ? 0 : *std::max_element(split.widths.begin(), split.widths.end());
    if (widest > 0) {
        StringGridModel& model = *grid.gridModel();
        RecordCells(
            grid.History(), model, split.col, split.row, split.col + widest - 1,
            split.row + static_cast<int>(split.widths.size()) - 1, QStringLiteral("Вставка"),
            [&] { model.PutRows(split.col, split.row, std::move(split.cells), split.widths); });
    }
    const StringGridModel::LeftOut left = LeftOutOf(split);
    if (left.rows > 0 || left.cols > 0) ShowInformationBox(LeftOutMessage(left));
}

}  // namespace

bool PasteBlock(TStringGrid& grid) {
    const QString text = QApplication::clipboard()->text();
    QByteArray bytes = text.toUtf8();
    if (static_cast<std::size_t>(bytes.size()) > MaxBlockBytes) {
        ShowErrorBox(
            QStringLiteral("Текст в буфере обмена больше %1 МиБ; такой блок не вставляется")
                .arg(MaxBlockBytes >> 20));
        return true;
    }
    const int col = grid.Col(), row = grid.Row();
    const int colCount = grid.ColCount(), rowCount = grid.RowCount();
    // A large block is split into cells on a worker, and written when it has been.
    if (static_cast<std::size_t>(bytes.size()) > InstantBlockBytes) {
        grid.Hand([&grid, bytes = std::move(bytes), col, row, colCount,
                   rowCount]() -> TStringGrid::Landing {
            auto split = std::make_shared<BlockCells>(SplitCells(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), col,
                row, colCount, rowCount));
            return [&grid, split] { ShowSplitCells(grid, std::move(*split)); };
        });
        return true;
    }
    const BlockRows rows =
        SplitBlock(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (rows.size() <= 1 && (rows.empty() || rows.front().size() <= 1)) return false;

    std::size_t widest = 0;
    for (const auto& cells : rows) widest = std::max(widest, cells.size());
    const int right = static_cast<int>(std::min<std::size_t>(widest, colCount - col)) + col - 1;
    const int bottom =
        static_cast<int>(std::min<std::size_t>(rows.size(), rowCount - row)) + row - 1;
    StringGridModel::LeftOut left;
    RecordCells(grid.History(), *grid.gridModel(), col, row, right, bottom,
                QStringLiteral("Вставка"),
                [&] { left = grid.gridModel()->SetBlock(col, row, rows); });
    if (left.rows > 0 || left.cols > 0) ShowInformationBox(LeftOutMessage(left));
    return true;
}

bool CopyBlock(const TStringGrid& grid) {
    const QRect selected = grid.Selection();
    if (selected.width() * static_cast<long long>(selected.height()) <= 1) return false;
    BlockRows rows;
    rows.reserve(static_cast<std::size_t>(selected.height()));
    for (int row = selected.top(); row <= selected.bottom(); ++row) {
        auto& cells = rows.emplace_back();
        for (int col = selected.left(); col <= selected.right(); ++col)
            cells.push_back(grid.Cells(col, row).toStdString());
    }
    QApplication::clipboard()->setText(QString::fromStdString(JoinBlock(rows)));
    return true;
}
