#pragma once

#include <QWidget>

class NodesModel;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;

// "Узлы": what ticking does, said above; a field that keeps the nodes whose names hold its text;
// the nodes sortable by name, links or p (NodesModel.h).
class NodesTable : public QWidget {
    Q_OBJECT
  public:
    explicit NodesTable(QWidget* parent = nullptr);

    NodesModel& Model() { return *model_; }
    QLineEdit& Filter() { return *filter_; }
    QTableView& View() { return *view_; }
    // The rows on show, as their nodes' names.
    QStringList Shown() const;

  private:
    NodesModel* model_;
    QSortFilterProxyModel* sorted_;
    QLineEdit* filter_;
    QTableView* view_;
};
