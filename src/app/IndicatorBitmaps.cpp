#include "app/IndicatorBitmaps.h"

#include "app/FramePlacement.h"
#include "date/CountCriteria.h"
#include "res/Pictures.h"

namespace quorvel {
namespace {

// The first-tier ids of the letters; the tiers follow at 509, 517 and 525 (508 is unused).
enum Letter : int { E = 500, F = 501, H = 502, L = 503, M = 504, S = 505, T = 506, W = 507 };
constexpr int R = 540; // the roll's letter, after the others: 540..543 by tier
constexpr std::array<int, 4> RollTierIds{R, R + 1, R + 2, R + 3};
constexpr int CalcIndicator = 10;
constexpr int RollCell = 3;
constexpr std::array<int, 4> TierOffsets{0, 9, 17, 25};
constexpr std::array<int, IndicatorBitmaps::Count> Letters{S, M, T, W, T, F, S, E, L, H, S};

} // namespace

int IndicatorBitmaps::resourceId(int indicator, int tier) {
    return Letters[static_cast<std::size_t>(indicator)] +
           TierOffsets[static_cast<std::size_t>(tier)];
}

IndicatorBitmaps::IndicatorBitmaps(int dpi, double ratio) {
    const int tier = frame::indicatorTier(dpi);
    // A cell keeps the strip's pixel ratio, so it shows at the tier's size.
    const auto cellOf = [](const QImage& strip, int x, int width) {
        QImage cell = strip.copy(x, 0, width, strip.height());
        cell.setDevicePixelRatio(strip.devicePixelRatio());
        return QPixmap::fromImage(cell);
    };
    for (int i = 0; i < Count; ++i) {
        const QImage strip = bitmapResource(resourceId(i, tier), ratio);
        const int cells = Letters[static_cast<std::size_t>(i)] == S ? 3 : 2;
        if (strip.isNull()) {
            m_complete = false;
            continue;
        }
        const int width = strip.width() / cells;
        for (int c = 0; c < cells; ++c)
            m_cells[static_cast<std::size_t>(i)].push_back(cellOf(strip, c * width, width));
    }
    // The R on green follows the S's three cells.
    const QImage roll = bitmapResource(RollTierIds[static_cast<std::size_t>(tier)], ratio);
    if (roll.isNull()) {
        m_complete = false;
        return;
    }
    m_cells[CalcIndicator].push_back(cellOf(roll, roll.width() / 2, roll.width() / 2));
}

const QPixmap& IndicatorBitmaps::cell(int indicator, int cell) const {
    static const QPixmap none;
    const auto& cells = m_cells[static_cast<std::size_t>(indicator)];
    return cell >= 0 && cell < static_cast<int>(cells.size())
               ? cells[static_cast<std::size_t>(cell)]
               : none;
}

std::array<int, IndicatorBitmaps::Count> IndicatorBitmaps::cellsFor(const CountCriteria& c,
                                                                    bool rollChosen) {
    // days[] is Monday first; the bar starts on Sunday.
    return {c.days[6],
            c.days[0],
            c.days[1],
            c.days[2],
            c.days[3],
            c.days[4],
            c.days[5],
            c.early,
            c.late,
            c.hol,
            rollChosen             ? RollCell
            : c.skipSunHol == 1    ? 2
            : c.skipSatSunHol == 1 ? 1
                                   : 0};
}

} // namespace quorvel
