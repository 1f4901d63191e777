#include "platform/qt/ScreenMetrics.h"
#include "ui/EscapeEdit.h"
#include "ui/MyHint.h"
#include "ui/RepeatButton.h"

#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(RepeatButtonTest, RepeatsThreeTimesSlowlyThenFastAndClicksOnRelease) {
    RepeatButton button(QStringLiteral("<<"));
    button.resize(30, 20);
    button.show();
    QSignalSpy repeats(&button, &RepeatButton::repeated);
    QSignalSpy clicks(&button, &QPushButton::clicked);
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_TRUE(button.repeating());
    EXPECT_EQ(button.interval(), RepeatButton::FirstDelayMs);
    button.timerTick(); // 250 ms
    button.timerTick(); // 500 ms
    EXPECT_EQ(button.interval(), RepeatButton::FirstDelayMs);
    button.timerTick(); // 750 ms: from now on every 50 ms
    EXPECT_EQ(button.interval(), RepeatButton::FastDelayMs);
    EXPECT_EQ(button.ticks(), 4);
    button.timerTick();
    EXPECT_EQ(button.ticks(), 4);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_FALSE(button.repeating());
    EXPECT_EQ(repeats.count(), 4);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(RepeatButtonTest, AShortPressIsOneClickAndLosingTheFocusStops) {
    RepeatButton button(QStringLiteral(">>"));
    button.resize(30, 20);
    button.show();
    QSignalSpy repeats(&button, &RepeatButton::repeated);
    QSignalSpy clicks(&button, &QPushButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(repeats.count(), 0);
    EXPECT_EQ(clicks.count(), 1);
    QTest::mousePress(&button, Qt::LeftButton);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&button, &focusOut); // a message box took the focus
    EXPECT_FALSE(button.repeating());
}

TEST(EscapeEditTest, EscapeLeavesTheTextAndOnlyDigitsGetIn) {
    EscapeEdit edit(6);
    edit.show();
    QTest::keyClicks(&edit, QStringLiteral("12a3456789"));
    EXPECT_EQ(edit.text(), QStringLiteral("123456"));
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_EQ(edit.text(), QStringLiteral("123456"));
}

TEST(MyHintTest, PlacementBesideTheCellAndAtTheScreenEdges) {
    const QSize size(60, 20);
    // Left view: 3 pixels right of the cell, or left of it by its width plus 18.
    EXPECT_EQ(MyHint::placement({100, 50}, size, Side::Left, 1024), QRect(103, 38, 60, 20));
    EXPECT_EQ(MyHint::placement({1000, 50}, size, Side::Left, 1024), QRect(922, 38, 60, 20));
    // Right view: ending 3 pixels left of the cell, or 18 pixels right of its left edge.
    EXPECT_EQ(MyHint::placement({300, 50}, size, Side::Right, 1024), QRect(237, 38, 60, 20));
    EXPECT_EQ(MyHint::placement({40, 50}, size, Side::Right, 1024), QRect(58, 38, 60, 20));
}

TEST(MyHintTest, FixedTextsForMissingAndEmptyDescriptions) {
    EXPECT_EQ(MyHint::textFor(std::nullopt), "Couldn't find holiday description!");
    EXPECT_EQ(MyHint::textFor(QString()), "Unnamed Holiday");
    MyHint hint;
    hint.ShowAt({100, 100}, QString(), Side::Left);
    const QFontMetrics metrics(fontWithCellHeight(QStringLiteral("MS Sans Serif"), 15));
    EXPECT_EQ(hint.width(), metrics.horizontalAdvance(QStringLiteral("Unnamed Holiday")) + 8);
    EXPECT_EQ(hint.height(), metrics.height() + 4);
    EXPECT_TRUE(hint.isVisible());
}

} // namespace
} // namespace quorvel
