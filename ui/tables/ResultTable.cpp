/*
 * Shows one TableTexts under its caption, sortable by head, and lets the user copy it or save it
 * as CSV. Both ways out go through RowsShown, which turns the order on screen into source rows,
 * and then Rows, which picks the texts. Copying heeds the selection, saving does not.
 */
#include "ResultTable.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "Application.h"
#include "BlockText.h"
#include "ResultTableModel.h"

ResultTable::ResultTable(const QString& name, QWidget* parent)
    : QWidget(parent),
      caption_(new QLabel(this)),
      view_(new QTableView(this)),
      model_(new ResultTableModel(this)),
      sorted_(new QSortFilterProxyModel(this)) {
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(ResultTableModel::SortRole);
    view_->setModel(sorted_);
    // Enabling sorting sorts at once by the header's current section, so the column is reset to -1
    // only after it.
    view_->setSortingEnabled(true);
    view_->sortByColumn(-1, Qt::AscendingOrder);  // the order found until a head is clicked
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setAccessibleName(name);
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->verticalHeader()->hide();  // row numbers would not follow a sort
    caption_->setWordWrap(true);
    auto* copy = new QPushButton(QStringLiteral("Копировать"), this);
    auto* save = new QPushButton(QStringLiteral("Сохранить CSV…"), this);
    copy->setToolTip(QStringLiteral("Выделенные строки (или все) в буфер обмена, Ctrl+C"));
    auto* copyKey = new QAction(view_);
    copyKey->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the view has the focus, leaving Ctrl+C to other widgets
    // elsewhere.
    copyKey->setShortcutContext(Qt::WidgetShortcut);
    view_->addAction(copyKey);
    connect(copyKey, &QAction::triggered, this, [this] { RunHandler([this] { Copy(); }); });
    connect(copy, &QPushButton::clicked, this, [this] { RunHandler([this] { Copy(); }); });
    // The name is captured by value, as the constructor's reference is gone by the time of a
    // click.
    connect(save, &QPushButton::clicked, this, [this, name] {
        RunHandler([this, name] {
            const QString path = QFileDialog::getSaveFileName(
                this, QStringLiteral("Сохранить таблицу"), name + QStringLiteral(".csv"),
                QStringLiteral("CSV (*.csv)"));
            if (path.isEmpty()) return;
            if (const auto fault = SaveCsv(path)) ShowErrorBox(*fault);
        });
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(caption_, 1);
    buttons->addWidget(copy);
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(view_, 1);
}

void ResultTable::Show(TableTexts texts) {
    model_->SetTexts(std::move(texts));
    view_->resizeColumnsToContents();
    // New texts do not clear the stale mark: the flag is passed as it was, just to rebuild the
    // caption from them.
    SetStale(stale_);
}

void ResultTable::SetStale(bool stale) {
    stale_ = stale;
    // Built afresh from the model's caption, so repeated calls never pile up the warning.
    caption_->setText((stale ? QStringLiteral("Устарели: нажмите «Вычислить». ") : QString()) +
                      model_->Texts().caption);
}

// Gives source row numbers in the order on screen, not in the order of selecting. If the view
// shows source rows 2, 0, 1 and its first and last are selected, the result is 2, 1. With nothing
// selected, all rows are given.
std::vector<int> ResultTable::RowsShown(bool selectedOnly) const {
    std::set<int> selected;
    if (selectedOnly)
        for (const QModelIndex& index : view_->selectionModel()->selectedRows())
            selected.insert(index.row());
    std::vector<int> rows;
    for (int row = 0; row < sorted_->rowCount(); ++row)
        if (selected.empty() || selected.count(row))
            rows.push_back(sorted_->mapToSource(sorted_->index(row, 0)).row());
    return rows;
}

namespace {

// The heads go first, even when no rows follow. Cells give their shown text, not the number behind
// it, so figures leave the table as the user sees them.
BlockRows Rows(const TableTexts& texts, const std::vector<int>& rows) {
    BlockRows block;
    std::vector<std::string> heads;
    for (const QString& head : texts.heads) heads.push_back(head.toStdString());
    block.push_back(std::move(heads));
    for (const int row : rows) {
        std::vector<std::string> cells;
        for (const TableTexts::Cell& cell : texts.rows[static_cast<std::size_t>(row)])
            cells.push_back(cell.text.toStdString());
        block.push_back(std::move(cells));
    }
    return block;
}

}  // namespace

QString ResultTable::CopyText() const {
    return QString::fromStdString(JoinBlock(Rows(model_->Texts(), RowsShown(true))));
}

void ResultTable::Copy() const {
    QGuiApplication::clipboard()->setText(CopyText());
}

std::optional<QString> ResultTable::SaveCsv(const QString& path) const {
    const std::string csv = JoinCsv(Rows(model_->Texts(), RowsShown(false)));
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that replaces the target only in commit(), reached
    // after a full write. A failure at any step leaves an existing file as it was and gives the
    // message to show.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(csv.data(), static_cast<qint64>(csv.size())) !=
            static_cast<qint64>(csv.size()) ||
        !file.commit())
        return QStringLiteral("Не удалось сохранить файл «%1»: %2").arg(path, file.errorString());
    return std::nullopt;
}
