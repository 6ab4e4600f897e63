#pragma once

#include <QObject>
#include <QString>

class QAbstractItemView;

// Lets files be dropped on a grid: a drag that carries one local file is accepted, and its drop
// announced as FileDropped; anything else is refused as before.
class GridFileDrop : public QObject {
    Q_OBJECT
  public:
    explicit GridFileDrop(QAbstractItemView* grid);

  signals:
    void FileDropped(const QString& path);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
