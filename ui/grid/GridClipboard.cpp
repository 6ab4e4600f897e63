#include "GridClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <algorithm>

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

}  // namespace

bool PasteBlock(TStringGrid& grid) {
    const QString text = QApplication::clipboard()->text();
    const QByteArray bytes = text.toUtf8();
    if (static_cast<std::size_t>(bytes.size()) > MaxBlockBytes) {
        ShowErrorBox(
            QStringLiteral("Текст в буфере обмена больше %1 МиБ; такой блок не вставляется")
                .arg(MaxBlockBytes >> 20));
        return true;
    }
    const BlockRows rows =
        SplitBlock(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (rows.size() <= 1 && (rows.empty() || rows.front().size() <= 1)) return false;

    std::size_t widest = 0;
    for (const auto& row : rows) widest = std::max(widest, row.size());
    const int col = grid.Col(), row = grid.Row();
    const int right =
        static_cast<int>(std::min<std::size_t>(widest, grid.ColCount() - col)) + col - 1;
    const int bottom =
        static_cast<int>(std::min<std::size_t>(rows.size(), grid.RowCount() - row)) + row - 1;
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
