#pragma once

#include <QAbstractListModel>
#include <QSize>

namespace quorvel {

class ConflictList;

// The conflicts as list rows. A row's text is made only when the view asks for it, so a list of
// millions of conflicts pages without building them all; every row has the same size, whose
// width is the list's horizontal extent.
class ConflictRowsModel : public QAbstractListModel {
public:
    ConflictRowsModel(const ConflictList& conflicts, QSize rowSize, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const ConflictList& m_conflicts;
    QSize m_rowSize;
};

} // namespace quorvel
