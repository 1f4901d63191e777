#include "dialogs/TipsDlg.h"

#include "ScriptedMessageBox.h"
#include "TempDir.h"
#include "settings/Settings.h"
#include "settings/TipsSettings.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

class TipsDlgTest : public ::testing::Test {
protected:
    testing::TempDir m_dir;
    Settings m_userSettings{m_dir.path() / "settings.db"};
    testing::ScriptedMessageBox m_boxes;
};

TEST_F(TipsDlgTest, ANoticeHasOneCloseButtonAndItsTickSwitchesThePromptOff) {
    TipsDlg dialog(nullptr, 3, &m_userSettings, 491, TipsDlg::Buttons::Close);
    EXPECT_EQ(dialog.windowTitle(), "Print Request");
    EXPECT_EQ(dialog.yesButton()->text(), "Close");
    EXPECT_TRUE(dialog.noButton()->isHidden());
    dialog.dontShowAgain()->setChecked(true);
    QTest::mouseClick(dialog.yesButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(isTipSwitchedOff(m_userSettings, Setting::TipPrint));
    EXPECT_TRUE(m_boxes.shown().empty()); // both pictures were there
}

TEST_F(TipsDlgTest, NoAndEscapeStoreNothingEvenWhenTicked) {
    TipsDlg dialog(nullptr, 2, &m_userSettings, 476, TipsDlg::Buttons::YesNo);
    EXPECT_EQ(dialog.yesButton()->text(), "Yes");
    EXPECT_FALSE(dialog.noButton()->isHidden());
    dialog.dontShowAgain()->setChecked(true);
    QTest::mouseClick(dialog.noButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    TipsDlg again(nullptr, 2, &m_userSettings, 476, TipsDlg::Buttons::YesNo);
    again.dontShowAgain()->setChecked(true);
    again.show();
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_EQ(again.result(), QDialog::Rejected);
    EXPECT_FALSE(isTipSwitchedOff(m_userSettings, Setting::TipRcal1));
}

TEST(TipsDlgText, PromptTextsByIndexAndAnUnknownIndex) {
    EXPECT_STREQ(TipsDlg::promptText(0),
                 "Calculation by weeks/months/years ALWAYS based on Actual count criteria");
    EXPECT_STREQ(TipsDlg::promptText(2), "Right calendar view not (fully) visible\nAre you sure?");
    EXPECT_STREQ(TipsDlg::promptText(3), "Quorvel always prints your last successful action");
    EXPECT_STREQ(TipsDlg::promptText(7), "Unrecognizable tip value");
}

} // namespace
} // namespace quorvel
