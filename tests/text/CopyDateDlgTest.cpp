#include "text/CopyDateDlg.h"

#include "ScriptedMessageBox.h"
#include "TempDir.h"
#include "WhenShown.h"
#include "settings/SelectionSettings.h"
#include "settings/Settings.h"
#include "text/CopyInChosenFormat.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

const TDate Friday(29, 9, 2000);

TEST(CopyDateDlg, ListsTheDateInEveryFormatWithTheCurrentOneSelected) {
    CopyDateDlg dialog(nullptr, Friday, 6);
    EXPECT_EQ(dialog.windowTitle(), "Copy Date");
    QListWidget* list = dialog.formats();
    EXPECT_EQ(list->accessibleName(), "Available Formats");
    ASSERT_EQ(list->count(), 18);
    EXPECT_EQ(list->item(0)->text(), "Friday, September 29, 2000");
    EXPECT_EQ(list->item(6)->text(), "9/29/2000");
    EXPECT_EQ(list->item(11)->text(), "2000.9.29");
    EXPECT_EQ(list->item(13)->text(), "29.09.2000");
    EXPECT_EQ(list->item(15)->text(), "2000-09-29");
    EXPECT_EQ(dialog.selectedFormat(), 6);

    list->setCurrentRow(9);
    EXPECT_EQ(dialog.selectedFormat(), 9);
}

TEST(CopyDateDlg, AFormatOutsideTheListSelectsNothingAndOkThenGivesMinusOne) {
    for (int current : {18, -1}) {
        whenShown<CopyDateDlg>([](CopyDateDlg& dialog) {
            EXPECT_EQ(dialog.formats()->selectedItems().size(), 0);
            QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        });
        EXPECT_EQ(CopyDateDlg::run(nullptr, Friday, current), -1) << current;
    }
}

TEST(CopyDateDlg, CancelAndEscapeGiveNothing) {
    whenShown<CopyDateDlg>([](CopyDateDlg& dialog) {
        dialog.formats()->setCurrentRow(3);
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(CopyDateDlg::run(nullptr, Friday, 0), std::nullopt);
    whenShown<CopyDateDlg>([](CopyDateDlg& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(CopyDateDlg::run(nullptr, Friday, 0), std::nullopt);
}

class CopyDateSpecialTest : public ::testing::Test {
protected:
    TempDir m_dir;
    Settings m_userSettings{m_dir.path() / "settings.db"};
    ScriptedMessageBox m_boxes;
};

TEST_F(CopyDateSpecialTest, OkCopiesInTheChosenFormatWhichBecomesCurrentAndIsStored) {
    int format = 0;
    whenShown<CopyDateDlg>([](CopyDateDlg& dialog) {
        dialog.formats()->setCurrentRow(3);
        QTest::keyClick(dialog.formats(), Qt::Key_Return); // the default button
    });
    EXPECT_TRUE(copyDateSpecial(nullptr, Friday, format, m_userSettings));
    EXPECT_EQ(format, 3);
    EXPECT_EQ(QApplication::clipboard()->text(), "29 September, 2000");
    EXPECT_EQ(readCopy(m_userSettings).format, 3);
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(CopyDateSpecialTest, OkWithTheSameFormatCopiesButStoresNothingAndCancelDoesNeither) {
    QApplication::clipboard()->setText(QStringLiteral("before"));
    int format = 5;
    whenShown<CopyDateDlg>(
        [](CopyDateDlg& dialog) { QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton); });
    EXPECT_FALSE(copyDateSpecial(nullptr, Friday, format, m_userSettings));
    EXPECT_EQ(format, 5);
    EXPECT_EQ(QApplication::clipboard()->text(), "before");

    whenShown<CopyDateDlg>(
        [](CopyDateDlg& dialog) { QTest::mouseClick(dialog.okButton(), Qt::LeftButton); });
    EXPECT_TRUE(copyDateSpecial(nullptr, Friday, format, m_userSettings));
    EXPECT_EQ(format, 5);
    EXPECT_EQ(QApplication::clipboard()->text(), "29-Sep-2000");
    EXPECT_EQ(readCopy(m_userSettings).format, 0); // nothing stored
}

} // namespace
} // namespace quorvel::testing
