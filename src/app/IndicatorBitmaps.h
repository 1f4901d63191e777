#pragma once

#include <QPixmap>
#include <array>
#include <vector>

namespace quorvel {

struct CountCriteria;

// The eleven status-bar indicators' pictures at one DPI tier: per indicator its image cells
// (0 off, 1 on, and for the Calc indicator 2 the split S, 3 the R of a roll to a working day).
class IndicatorBitmaps {
public:
    static constexpr int Count = 11;

    // `ratio` is the screen's device pixels to each of its own: the letters are drawn at those.
    explicit IndicatorBitmaps(int dpi, double ratio = 1.0);

    // The letter resource each indicator shows: S M T W T F S, E L H, S.
    static int resourceId(int indicator, int tier);
    // The image cell each indicator shows for `criteria`.
    // The image cell each indicator shows for `criteria`; a roll shows in the Calc indicator.
    static std::array<int, Count> cellsFor(const CountCriteria& criteria, bool rollChosen = false);

    const QPixmap& cell(int indicator, int cell) const;
    bool isComplete() const { return m_complete; }

private:
    std::array<std::vector<QPixmap>, Count> m_cells;
    bool m_complete = true;
};

} // namespace quorvel
