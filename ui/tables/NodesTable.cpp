/*
 * Puts a hint, a search field and a sortable view over one NodesModel. The proxy between model and
 * view does the sorting and filtering, so its row numbers are not node numbers. Ticks live in the
 * source model: a ticked node stays ticked while the filter hides it.
 */
#include "NodesTable.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include "NodesModel.h"

NodesTable::NodesTable(QWidget* parent)
    : QWidget(parent),
      model_(new NodesModel(this)),
      sorted_(new QSortFilterProxyModel(this)),
      filter_(new QLineEdit(this)),
      view_(new QTableView(this)) {
    auto* hint = new QLabel(
        QStringLiteral("Отметьте узлы, которые должны остаться связанными (два и больше): сводка, "
                       "разрезы и схема будут о них — вероятность их разъединения, их разрезы и "
                       "связи. Пару можно выбрать и двумя щелчками по схеме."),
        this);
    hint->setWordWrap(true);
    filter_->setPlaceholderText(QStringLiteral("Найти узел по имени"));
    filter_->setAccessibleName(QStringLiteral("Найти узел по имени"));
    filter_->setClearButtonEnabled(true);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(NodesModel::SortRole);
    sorted_->setSortCaseSensitivity(Qt::CaseInsensitive);
    sorted_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    sorted_->setFilterKeyColumn(0);
    view_->setModel(sorted_);
    view_->setSortingEnabled(true);
    view_->sortByColumn(0, Qt::AscendingOrder);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Ticking still works: the delegate handles a click on the check box itself and calls setData
    // without opening an editor.
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setAccessibleName(QStringLiteral("Узлы, которые должны остаться связанными"));
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->verticalHeader()->hide();  // row numbers would not follow a sort
    // The typed text is matched literally, so "." or "*" has no special meaning; an empty field
    // shows all nodes.
    connect(filter_, &QLineEdit::textChanged, sorted_,
            &QSortFilterProxyModel::setFilterFixedString);
    // The proxy connected to this signal earlier, in setSourceModel, so the view already has the
    // new rows when the columns are measured.
    connect(model_, &QAbstractItemModel::modelReset, view_,
            [this] { view_->resizeColumnsToContents(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(filter_);
    layout->addWidget(view_, 1);
}

QStringList NodesTable::Shown() const {
    QStringList names;
    for (int row = 0; row < sorted_->rowCount(); ++row)
        names << sorted_->index(row, 0).data().toString();
    return names;
}
