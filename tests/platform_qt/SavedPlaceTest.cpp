/*
 * Checks where a window goes when its saved position is restored. A table runs placeOnScreen on
 * plain rectangles, without a real window, and a second test moves a QWidget on the primary screen
 * with moveToSavedPlace. In both, a position whose title bar is out of reach gives way to the
 * centre of a screen.
 */
#include "platform/qt/SavedPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace quorvel {
namespace {

// Two screens side by side, 1280 × 1024 and 800 × 600; windows 300 × 200 with a 20-pixel title.
TEST(SavedPlace, AWindowStaysWhereItsTitleBarCanBeGrabbedAndIsCentredElsewhere) {
    // The title bar's bottom edge decides: saved at y 1000 it ends at 1020, inside the 1024 rows,
    // while at 1010 it would end at 1030.
    const std::vector<QRect> screens{{0, 0, 1280, 1024}, {1280, 0, 800, 600}};
    const QRect fallback = screens[0];
    const QSize size(300, 200);
    // The middle of the fallback screen: (1280 - 300) / 2 = 490 and (1024 - 200) / 2 = 412.
    const QPoint centred(490, 412);
    // clang-format off
    const struct { const char* name; QPoint saved; QPoint placed; } cases[] = {
        {"wholly on the first screen",            {100, 100},   {100, 100}},
        {"body below the bottom, title bar on",   {100, 1000},  {100, 1000}},
        {"title bar cut by the bottom",           {100, 1010},  centred},
        {"below every screen",                    {100, 1100},  centred},
        {"title bar above the top",               {100, -5},    centred},
        {"title bar across both screens",         {1100, 50},   {1100, 50}},
        {"on the second screen",                  {1500, 300},  {1500, 300}},
        {"low on the second, past its bottom",    {1500, 590},  centred},
        {"a sliver of title bar at the left",     {-290, 100},  centred},
        {"a screen that is no longer there",      {2200, 100},  centred},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(placeOnScreen(c.saved, size, 20, screens, fallback), c.placed) << c.name;
}

TEST(SavedPlace, AWindowSavedLowOnALargerScreenIsCentredOnTheScreenThereIsNow) {
    // QRect::bottom() is the last row inside the screen, so on one 600 rows high from 0 it is 599,
    // and bottom() - 4 is row 595.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget window;
    window.resize(200, 100);
    // Where a larger screen had room: its title bar now starts 5 pixels above this one's bottom.
    moveToSavedPlace(window, {100, screen.bottom() - 4});
    EXPECT_EQ(window.pos(), QPoint(screen.x() + (screen.width() - 200) / 2,
                                   screen.y() + (screen.height() - 100) / 2));
    // The same window, now centred, must still take a saved position that is reachable.
    moveToSavedPlace(window, {100, 50});
    EXPECT_EQ(window.pos(), QPoint(100, 50));
}

} // namespace
} // namespace quorvel
