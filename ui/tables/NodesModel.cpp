/*
 * Serves a network's nodes as a flat table with a tick box in the first column. SetNetwork works
 * out names, degrees and shown probabilities once, and data() then only looks them up by row. The
 * vectors run parallel, indexed by node, so a row number is a node number. Ticks change through
 * setData, one at a time, or SetTicked, all together; both tell the views first and then emit
 * Ticked.
 */
#include "NodesModel.h"

#include "FigureText.h"
#include "NetworkDual.h"

void NodesModel::SetNetwork(std::shared_ptr<const NetworkDual> network, char separator) {
    beginResetModel();
    // Kept, not just read here: data() takes the unrounded probabilities from it for sorting.
    network_ = std::move(network);
    names_.clear(), degrees_.clear(), ps_.clear(), ticked_.clear();
    if (network_) {
        const ::Network& net = network_->network;
        const std::size_t n = net.names.size();
        degrees_.assign(n, 0);
        // A link adds one at both its ends, so parallel links count separately.
        for (const Link& link : net.links)
            ++degrees_[static_cast<std::size_t>(link.u)],
                ++degrees_[static_cast<std::size_t>(link.v)];
        for (std::size_t v = 0; v < n; ++v)
            names_.push_back(QString::fromStdString(ShownName(net.names[v])));
        // Only a probability for each node makes the third column; otherwise ps_ stays empty and
        // columnCount gives 2.
        if (net.nodeP.size() == n)
            for (const double p : net.nodeP)
                ps_.push_back(QString::fromStdString(FigureText(p, 4, separator)));
        // The ticks are dropped without emitting Ticked; a listener learns of it from the model's
        // reset.
        ticked_.assign(n, 0);
    }
    endResetModel();
}

void NodesModel::SetTicked(const std::vector<char>& ticked) {
    // Ticks of another network's size are ignored without a signal. Ticks equal to the present
    // ones are still told.
    if (ticked.size() != ticked_.size()) return;
    ticked_ = ticked;
    if (!ticked_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
    emit Ticked(ticked_);
}

int NodesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

int NodesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ps_.empty() ? 2 : 3;
}

QVariant NodesModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto v = static_cast<std::size_t>(index.row());
    if (index.column() == 0) {
        if (role == Qt::DisplayRole || role == SortRole) return names_[v];
        if (role == Qt::CheckStateRole) return ticked_[v] ? Qt::Checked : Qt::Unchecked;
    } else if (index.column() == 1) {
        // Returned as a number, so that 10 sorts after 9; names are texts, and "10" comes before
        // "2".
        if (role == Qt::DisplayRole || role == SortRole) return degrees_[v];
    } else if (role == Qt::DisplayRole) {
        return ps_[v];
    } else if (role == SortRole) {
        // Column 2 exists only when nodeP has an entry for each node, so v is in range here.
        return network_->network.nodeP[v];
    }
    if (role == Qt::TextAlignmentRole && index.column() > 0)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool NodesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        index.column() != 0 || role != Qt::CheckStateRole)
        return false;
    // A partial check counts as no tick.
    const char tick = value.toInt() == Qt::Checked;
    char& now = ticked_[static_cast<std::size_t>(index.row())];
    // Setting the same tick again succeeds silently, so listeners do not work for nothing.
    if (now == tick) return true;
    now = tick;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit Ticked(ticked_);
    return true;
}

Qt::ItemFlags NodesModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0) flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant NodesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    switch (section) {
        case 0: return QStringLiteral("Узел");
        case 1: return QStringLiteral("Связей");
        case 2: return QStringLiteral("p отказа");
        default: return {};
    }
}
