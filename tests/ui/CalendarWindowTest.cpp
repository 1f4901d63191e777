#include "ui/CalendarWindow.h"

#include "ui/CalendarPalette.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

namespace quorvel {
namespace {

// Records what a view asks of its owner.
struct HintLog : HintOwner {
    std::vector<std::pair<Side, int>> started; // (side, day)
    int killed = 0;
    void StartHint(Side side, int day, const Item::Bounds&) override {
        started.emplace_back(side, day);
    }
    void KillHint() override { ++killed; }
};

// A 100 × 60 view at (10, 20): cells 14 × 10, the rightmost 2 pixels belong to no cell.
CalendarWindow view(HintOwner* owner, CalendarWindow::Month month) {
    return CalendarWindow(owner, {QPoint(10, 20), 100, 60}, month);
}

QPoint centre(const Item& cell) {
    return {(cell.bounds.left + cell.bounds.right) / 2, (cell.bounds.top + cell.bounds.bottom) / 2};
}

std::vector<int> days(const CalendarWindow& window) {
    std::vector<int> out;
    for (const auto& cell : window.cells())
        out.push_back(cell->day);
    return out;
}

TEST(CalendarWindowTest, A31DayMonthStartingOnSaturdayFillsAllSixRows) {
    HintLog owner;
    const CalendarWindow window = view(&owner, {6, 31, -1, -1, 1});
    const std::vector<int> d = days(window);
    ASSERT_EQ(d.size(), 42u);
    EXPECT_EQ(d[6], 1);
    EXPECT_EQ(d[35], 30);
    EXPECT_EQ(d[36], 31);
    EXPECT_EQ(d[37], 0);
    const Item& first = *window.cells()[6];
    EXPECT_EQ(first.bounds.left, 10 + 6 * 14);
    EXPECT_EQ(first.bounds.right, 10 + 7 * 14);
    EXPECT_TRUE(first.selected);
}

TEST(CalendarWindowTest, AFebruaryStartingOnSundayFillsFourRows) {
    HintLog owner;
    const CalendarWindow window = view(&owner, {0, 28, -1, -1, -1});
    const std::vector<int> d = days(window);
    EXPECT_EQ(d[0], 1);
    EXPECT_EQ(d[27], 28);
    for (std::size_t i = 28; i < 42; ++i)
        EXPECT_EQ(d[i], 0) << i;
}

TEST(CalendarWindowTest, ClicksSelectAvailableDaysOnly) {
    HintLog owner;
    // September 1752: the 1st is a Friday, days before the 14th cannot be chosen.
    CalendarWindow window = view(&owner, {5, 30, -1, 14, 20});
    const auto& cells = window.cells();
    EXPECT_EQ(window.HitSelect(centre(*cells[5])), -1);      // the 1st
    EXPECT_TRUE(cells[5 + 19]->selected);                    // the 20th stays selected
    EXPECT_EQ(window.HitSelect(centre(*cells[0])), 0);       // blank
    EXPECT_EQ(window.HitSelect(QPoint(10 + 7 * 14, 25)), 0); // the leftover strip
    EXPECT_EQ(window.HitSelect(centre(*cells[5 + 13])), 14);
    EXPECT_TRUE(cells[5 + 13]->selected);
    EXPECT_FALSE(cells[5 + 19]->selected);
    EXPECT_EQ(window.HitSelect(centre(*cells[5 + 13])), 14); // again: the same day
}

TEST(CalendarWindowTest, HoverStartsAHintOnlyOverHolidaysAndRestartsPerCell) {
    HintLog owner;
    CalendarWindow window = view(&owner, {1, 31, -1, -1, -1}); // the 1st on a Monday
    window.ToggleHoliday(4);
    window.ToggleHoliday(5);
    const auto& cells = window.cells();
    window.TrackHover(centre(*cells[1]), Side::Left); // the 1st: no holiday
    EXPECT_TRUE(owner.started.empty());
    window.TrackHover(centre(*cells[4]), Side::Left);
    window.TrackHover(centre(*cells[4]) + QPoint(1, 1), Side::Left); // inside the same cell
    ASSERT_EQ(owner.started.size(), 1u);
    EXPECT_EQ(owner.started[0], std::make_pair(Side::Left, 4));
    window.TrackHover(centre(*cells[5]), Side::Right); // the adjacent holiday restarts the delay
    ASSERT_EQ(owner.started.size(), 2u);
    EXPECT_EQ(owner.killed, 1);
    window.TrackHover(centre(*cells[6]), Side::Right);
    EXPECT_EQ(owner.killed, 2);
    EXPECT_FALSE(window.hoverShown());
    EXPECT_EQ(window.hoverDay(), 0);
}

// The colour of a cell's inside and of its number's pixels.
struct Drawn {
    QRgb fill;
    bool hasWhite;
    bool hasBlack;
};

Drawn drawCell(const Item& cell, QColor face) {
    const CalendarPalette palette = CalendarPalette::make(face, QColor(128, 128, 128), 15);
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    cell.Draw(painter, palette);
    painter.end();
    Drawn drawn{image.pixel(cell.bounds.left + 1, cell.bounds.bottom - 3), false, false};
    for (int y = cell.bounds.top + 1; y < cell.bounds.bottom - 2; ++y)
        for (int x = cell.bounds.left + 1; x < cell.bounds.right - 2; ++x) {
            const QRgb p = image.pixel(x, y);
            drawn.hasWhite |= qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240;
            drawn.hasBlack |= qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40;
        }
    EXPECT_EQ(image.pixel(cell.bounds.right - 1, cell.bounds.top + 2) == QColor(Qt::magenta).rgb(),
              !cell.selected)
        << "an unselected cell leaves its last column to the background";
    return drawn;
}

TEST(CalendarWindowTest, CellColoursFollowTheFirstMatchingState) {
    const QColor face(236, 236, 236);
    struct Case {
        bool selected, holiday, today;
        QRgb fill;
        bool white, black;
    };
    // clang-format off
    const Case cases[] = {
        {true,  true,  false, qRgb(0, 255, 0),     false, true},
        {true,  false, true,  qRgb(255, 255, 128), false, true},
        {false, true,  true,  qRgb(0, 0, 255),     true,  false},
        {false, false, true,  qRgb(128, 128, 128), true,  false},
        {false, false, false, face.rgb(),          false, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        Rect cell(QPoint(20, 20), 20, 20, 17, c.today, false, c.selected);
        cell.holiday = c.holiday;
        const Drawn drawn = drawCell(cell, face);
        EXPECT_EQ(drawn.fill, c.fill) << c.selected << c.holiday << c.today;
        EXPECT_EQ(drawn.hasWhite, c.white) << c.selected << c.holiday << c.today;
        EXPECT_EQ(drawn.hasBlack, c.black) << c.selected << c.holiday << c.today;
    }
}

TEST(CalendarWindowTest, OnALightGreyFaceTodayDiffersOnlyByItsWhiteNumber) {
    const QColor grey(192, 192, 192);
    Rect today(QPoint(20, 20), 20, 20, 9, true, false, false);
    const Drawn drawn = drawCell(today, grey);
    EXPECT_EQ(drawn.fill, grey.rgb());
    EXPECT_TRUE(drawn.hasWhite);
}

} // namespace
} // namespace quorvel
