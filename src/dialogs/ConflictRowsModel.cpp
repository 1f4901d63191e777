#include "dialogs/ConflictRowsModel.h"

#include "holidays/expansion/ConflictList.h"

#include <limits>

namespace quorvel {

ConflictRowsModel::ConflictRowsModel(const ConflictList& conflicts, QSize rowSize, QObject* parent)
    : QAbstractListModel(parent), m_conflicts(conflicts), m_rowSize(rowSize) {}

int ConflictRowsModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // A view counts rows in int; anything beyond is not reachable by scrolling anyway.
    constexpr std::size_t most = std::numeric_limits<int>::max();
    return static_cast<int>(std::min(m_conflicts.count(), most));
}

QVariant ConflictRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return QString::fromStdString(m_conflicts.text(static_cast<std::size_t>(index.row())));
    case Qt::SizeHintRole:
        return m_rowSize;
    default:
        return {};
    }
}

} // namespace quorvel
