#pragma once

#include <QPixmap>
#include <array>
#include <vector>

namespace quorvel {

struct CountCriteria;

// The eleven status-bar indicators' pictures at one DPI tier: per indicator its image cells
// (0 off, 1 on, and for the skip S 2 the split cell).
class IndicatorBitmaps {
public:
    static constexpr int Count = 11;

    explicit IndicatorBitmaps(int dpi);

    // The letter resource each indicator shows: S M T W T F S, E L H, S.
    static int resourceId(int indicator, int tier);
    // The image cell each indicator shows for `criteria`.
    static std::array<int, Count> cellsFor(const CountCriteria& criteria);

    const QPixmap& cell(int indicator, int cell) const;
    bool isComplete() const { return m_complete; }

private:
    std::array<std::vector<QPixmap>, Count> m_cells;
    bool m_complete = true;
};

} // namespace quorvel
