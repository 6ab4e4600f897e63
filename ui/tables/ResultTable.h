#pragma once

#include <QWidget>
#include <optional>

#include "TableTexts.h"

class QLabel;
class QSortFilterProxyModel;
class QTableView;
class ResultTableModel;

// A table of results on a tab of "Подробно": its caption above it (how many rows of how many),
// sortable by a click on a head, its selected rows (all, when none are) copied by Ctrl+C or
// "Копировать" as tab-separated text with the heads, and saved whole by "Сохранить CSV…" in the
// order on show.
//
//   the house's cuts, sorted by their second column, "Копировать" -> "№\tСвязи\n1\t…"
//   saved into a folder that is not there -> "Не удалось сохранить файл «…»: …"
class ResultTable : public QWidget {
    Q_OBJECT
  public:
    explicit ResultTable(const QString& name, QWidget* parent = nullptr);

    void Show(TableTexts texts);
    // The inputs changed since the rows were found: the caption says so first.
    void SetStale(bool stale);
    // The rows as the copy gives them (the selected, or all), heads first.
    QString CopyText() const;
    void Copy() const;
    // Writes every row, heads first, as CSV in UTF-8, whole or not at all; the fault's words.
    std::optional<QString> SaveCsv(const QString& path) const;

    QTableView& View() { return *view_; }
    QLabel& Caption() { return *caption_; }
    ResultTableModel& Model() { return *model_; }

  private:
    // The rows in the order on show: the selected ones, or all.
    std::vector<int> RowsShown(bool selectedOnly) const;

    QLabel* caption_;
    bool stale_ = false;
    QTableView* view_;
    ResultTableModel* model_;
    QSortFilterProxyModel* sorted_;
};
