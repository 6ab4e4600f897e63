#pragma once

#include <QAbstractTableModel>
#include <memory>
#include <vector>

struct NetworkDual;

// The opened network's nodes for "Узлы": each its name, its links and (where nodes fail) its
// p, and a tick: the ticked ones (two or more) are those the details are of. It owns its texts;
// a tick's change is told by Ticked, once for each change asked (SetTicked: once for them all).
//
//   the house -> 5 rows "1".."5", none ticked; the tick of "1" and "3" -> Ticked() with {1,0,1,0,0}
class NodesModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    static constexpr int SortRole = Qt::UserRole;

    explicit NodesModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    // Anew for another network (none: empty), nothing ticked.
    void SetNetwork(std::shared_ptr<const NetworkDual> network, char separator);
    // Ticks exactly these (by node), told once.
    void SetTicked(const std::vector<char>& ticked);
    const std::vector<char>& TickedNodes() const { return ticked_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  signals:
    void Ticked(const std::vector<char>& ticked);

  private:
    std::shared_ptr<const NetworkDual> network_;
    std::vector<QString> names_;
    std::vector<int> degrees_;
    std::vector<QString> ps_;  // empty where nodes do not fail
    std::vector<char> ticked_;
};
