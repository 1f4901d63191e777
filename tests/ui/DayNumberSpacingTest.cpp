#include "DialogDriver.h"
#include "platform/qt/ScreenMetrics.h"
#include "ui/CalendarPalette.h"
#include "ui/CalendarWindow.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

namespace quorvel::testing {
namespace {

// Across every row of a view, the widest blank run of columns inside one number and the
// narrowest between the numbers of two neighbouring cells. Only cells painted black on the face
// count: a coloured cell sets its number off already.
struct Gaps {
    int widestInside = 0;
    int narrowestBetween = 1 << 20;
};

Gaps measureGaps(const CalendarWindow& view, const QImage& image, QColor face) {
    Gaps gaps;
    const auto& cells = view.cells();
    for (std::size_t row = 0; row < 6; ++row) {
        int previousLast = -1; // the last ink column of the plain cell to the left, if any
        for (std::size_t col = 0; col < 7; ++col) {
            const Item& cell = *cells[row * 7 + col];
            const bool plain = cell.day > 0 && !cell.selected && !cell.today && !cell.holiday;
            if (!plain) {
                previousLast = -1;
                continue;
            }
            int first = -1;
            int last = -1;
            int blank = 0;
            for (int x = cell.bounds.left; x < cell.bounds.right; ++x) {
                bool ink = false;
                for (int y = cell.bounds.top; y < cell.bounds.bottom && !ink; ++y)
                    ink = std::abs(qGray(image.pixel(x, y)) - qGray(face.rgb())) > 96;
                if (!ink) {
                    blank += first >= 0 ? 1 : 0;
                    continue;
                }
                if (first >= 0)
                    gaps.widestInside = std::max(gaps.widestInside, blank);
                else
                    first = x;
                last = x;
                blank = 0;
            }
            if (previousLast >= 0)
                gaps.narrowestBetween = std::min(gaps.narrowestBetween, first - previousLast - 1);
            previousLast = last;
        }
    }
    return gaps;
}

class DayNumberSpacingTest : public DialogFixture {};

TEST_F(DayNumberSpacingTest, NumbersStandApartInTheWindowAtItsOwnSizeAndAt200Percent) {
    open();
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (const double zoom : {1.0, 2.0}) {
        setZoomFactor(zoom);
        m_dlg->rebuildTemplate();
        const QImage image = m_dlg->grab().toImage();
        const Gaps gaps = measureGaps(m_dlg->view(Side::Left), image, face);
        EXPECT_GE(gaps.narrowestBetween, static_cast<int>(3 * zoom)) << zoom;
        EXPECT_GE(gaps.narrowestBetween, 2 * gaps.widestInside)
            << zoom << ": inside " << gaps.widestInside << ", between " << gaps.narrowestBetween;
    }
    setZoomFactor(1.0);
}

} // namespace
} // namespace quorvel::testing
