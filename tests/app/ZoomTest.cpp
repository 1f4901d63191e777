/*
 * Drives a real frame by keys and commands and checks that the zoom reaches the dialog, dialogs
 * opened later, the status bar and the stored settings. The zoom factor and the application font
 * belong to the whole process, so TearDown puts both back. A restart is imitated by destroying the
 * frame, resetting the factor and opening another frame on the same database directory.
 */
#include "FrameFixture.h"
#include "ScriptedMessageBox.h"
#include "WindowFixture.h"
#include "app/MainMenu.h"
#include "app/QuorvelFrame.h"
#include "app/StatusBar.h"
#include "dialogs/GoToDlg.h"
#include "platform/qt/ScreenMetrics.h"
#include "res/CommandIds.h"
#include "settings/ZoomSettings.h"
#include "ui/CalendarView.h"
#include "ui/QuorvelDlg.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace quorvel::testing {
namespace {

class ZoomTest : public WindowFixture {
protected:
    void TearDown() override {
        setZoomFactor(1.0);
        QApplication::setFont(m_desktopFont);
    }
    // Window shortcuts in Qt fire only in the active window, so the frame is activated and waited
    // for before a key is sent. The wait uses EXPECT because gtest's ASSERT macros need a function
    // returning void.
    std::unique_ptr<QuorvelFrame> open() {
        auto frame = showFrame(m_dbDir);
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        return frame;
    }
    static void press(QuorvelFrame& frame, int key) {
        QTest::keyClick(&frame, static_cast<Qt::Key>(key), Qt::ControlModifier);
        // Lets posted events, such as layout requests, run before the caller reads sizes.
        QCoreApplication::processEvents();
    }

    ScriptedMessageBox m_boxes;
    // Copied while the fixture is constructed, before a test can change the application font.
    QFont m_desktopFont = QApplication::font();
};

TEST_F(ZoomTest, TheKeysStepTheZoomWhichIsStoredAndComesBackAtTheNextStart) {
    QSize ownSize;
    QSize ownGoTo;
    {
        auto frame = open();
        ownSize = frame->dialog().templateSize();
        ownGoTo = GoToDlg(nullptr, Side::Left).size();
        EXPECT_EQ(frame->zoom(), Zoom::Percent100);
        press(*frame, Qt::Key_Plus);
        EXPECT_EQ(frame->zoom(), Zoom::Percent125);
        press(*frame, Qt::Key_Plus);
        press(*frame, Qt::Key_Plus);
        press(*frame, Qt::Key_Plus); // no further than 200 %
        EXPECT_EQ(frame->zoom(), Zoom::Percent200);
        EXPECT_EQ(frame->size(), frame->defaultSize()) << "the frame shows the whole dialog";
        for (Side side : {Side::Left, Side::Right})
            EXPECT_EQ(frame->dialog().calendarView(side)->contextMenu(),
                      frame->menu().contextMenu(side))
                << "the views laid out anew keep their menus";
        // At 200 % the width should double; more than 1.9 times leaves room for rounding.
        EXPECT_GT(frame->dialog().templateSize().width(), 19 * ownSize.width() / 10);
        // Every dialog opened now is drawn at the same size.
        EXPECT_GT(GoToDlg(nullptr, Side::Left).width(), 19 * ownGoTo.width() / 10);
        press(*frame, Qt::Key_Minus);
        EXPECT_EQ(frame->zoom(), Zoom::Percent150);
        EXPECT_EQ(readZoom(frame->settings()), Zoom::Percent150);
    }
    // The first frame is gone by now and the factor is back at 1.0, so the 150 % expected below
    // has to come from what was stored.
    setZoomFactor(1.0); // as a new process starts
    {
        auto frame = open();
        EXPECT_EQ(frame->zoom(), Zoom::Percent150);
        EXPECT_NEAR(frame->dialog().templateSize().width(), 1.5 * ownSize.width(),
                    0.05 * ownSize.width());
        EXPECT_TRUE(frame->menu().action(CmdZoom150)->isCheckable());
        frame->updateCommandStates();
        EXPECT_TRUE(frame->menu().action(CmdZoom150)->isChecked());
        EXPECT_FALSE(frame->menu().action(CmdZoom100)->isChecked());
        press(*frame, Qt::Key_0);
        EXPECT_EQ(frame->zoom(), Zoom::Percent100);
        EXPECT_EQ(frame->dialog().templateSize(), ownSize) << "100 % is the template's own size";
        EXPECT_EQ(frame->size(), frame->defaultSize());
    }
}

TEST_F(ZoomTest, FollowingTheDesktopMakesTheTemplateFontAsLargeAsTheDesktopFont) {
    auto frame = open();
    const QSize ownSize = frame->dialog().templateSize();
    QFont desktop = QApplication::font();
    desktop.setPointSizeF(16);
    QApplication::setFont(desktop);
    frame->command(CmdZoomFollowDesktop);
    // 16 points make a factor of 2.0, so the template font counts as 8 points.
    EXPECT_DOUBLE_EQ(zoomFactor(), 2.0);
    EXPECT_GT(frame->dialog().templateSize().width(), 19 * ownSize.width() / 10);
    // The bar is laid out anew too and still shows the date in full.
    QLabel* date = nullptr;
    for (QLabel* label : frame->bar().findChildren<QLabel*>())
        if (label->accessibleName() == QStringLiteral("Date"))
            date = label;
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->text(), "Thu, Jul 4, 2024");
    // The text must be no wider than the label's contents, or the date would be cut off.
    EXPECT_LE(date->fontMetrics().horizontalAdvance(date->text()), date->contentsRect().width());
    EXPECT_EQ(frame->bar().shownCells()[1], 1) << "the indicators are shown again";
}

} // namespace
} // namespace quorvel::testing
