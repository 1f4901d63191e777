#include "dialogs/CountDlg.h"

#include "ScriptedMessageBox.h"
#include "date/CalcValidation.h"
#include "dialogs/DialogPicture.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/ScreenMetrics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace quorvel {
namespace {

using testing::ScriptedMessageBox;

bool sameRecord(const CountCriteria& a, const CountCriteria& b) {
    return a.days == b.days && a.hol == b.hol && a.early == b.early && a.late == b.late &&
           a.skipSatSunHol == b.skipSatSunHol && a.skipSunHol == b.skipSunHol &&
           a.includedDays == b.includedDays && a.allCount == b.allCount;
}

CountCriteria mixedCriteria() {
    CountCriteria c;
    c.days = {1, 0, 1, 0, 1, 1, 0};
    c.hol = 0;
    c.early = 1;
    c.late = 0;
    c.skipSunHol = 1;
    c.refresh();
    return c;
}

void untickAll(CountDlg& dialog) {
    for (const int id : CountTransferIds)
        dialog.box(id)->setChecked(false);
}

class CountDlgTest : public ::testing::Test {
protected:
    ScriptedMessageBox m_boxes;
};

TEST_F(CountDlgTest, ShowsTheRecordAndOkWithoutChangesKeepsIt) {
    CountCriteria criteria = mixedCriteria();
    CountDlg dialog(nullptr, criteria);
    EXPECT_EQ(dialog.windowTitle(), "Count");
    // clang-format off
    const std::vector<std::pair<int, bool>> expected = {
        {141, true}, {142, false}, {143, true}, {144, false}, {145, true}, {146, true},
        {140, false}, {147, false}, {148, true}, {149, false}, {150, false}, {228, true},
    };
    // clang-format on
    for (const auto& [id, ticked] : expected)
        EXPECT_EQ(dialog.box(id)->isChecked(), ticked) << id;

    QTest::mouseClick(dialog.button(1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(sameRecord(criteria, mixedCriteria()));
    EXPECT_TRUE(dialog.picture().isValid());
    EXPECT_TRUE(m_boxes.shown().empty()); // both bitmaps were there
}

TEST_F(CountDlgTest, EachBoxReachesItsOwnField) {
    using Field = std::int32_t CountCriteria::*;
    struct Row {
        int id;
        int weekday; // index into days, or -1 for a field
        Field field;
    };
    // clang-format off
    const Row rows[] = {
        {141, 0, nullptr}, {142, 1, nullptr}, {143, 2, nullptr}, {144, 3, nullptr},
        {145, 4, nullptr}, {146, 5, nullptr}, {140, 6, nullptr},
        {147, -1, &CountCriteria::hol}, {148, -1, &CountCriteria::early},
        {149, -1, &CountCriteria::late}, {150, -1, &CountCriteria::skipSatSunHol},
        {228, -1, &CountCriteria::skipSunHol},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        CountCriteria criteria;
        CountDlg dialog(nullptr, criteria);
        untickAll(dialog);
        dialog.box(row.id)->setChecked(true);
        QTest::mouseClick(dialog.button(1), Qt::LeftButton);

        CountCriteria expected;
        expected.days = {0, 0, 0, 0, 0, 0, 0};
        expected.hol = expected.early = expected.late = 0;
        if (row.weekday >= 0)
            expected.days[static_cast<std::size_t>(row.weekday)] = 1;
        else
            expected.*row.field = 1;
        expected.refresh();
        EXPECT_TRUE(sameRecord(criteria, expected));
    }
}

TEST_F(CountDlgTest, TheSkipRulesExcludeEachOther) {
    CountCriteria criteria;
    criteria.skipSunHol = 1;
    CountDlg dialog(nullptr, criteria);
    QCheckBox* satSunHol = dialog.box(150);
    QCheckBox* sunHol = dialog.box(228);

    QTest::mouseClick(satSunHol, Qt::LeftButton);
    EXPECT_TRUE(satSunHol->isChecked());
    EXPECT_FALSE(sunHol->isChecked());
    QTest::mouseClick(sunHol, Qt::LeftButton);
    EXPECT_TRUE(sunHol->isChecked());
    EXPECT_FALSE(satSunHol->isChecked());
    // Unticking leaves the other alone: both may be off.
    QTest::mouseClick(sunHol, Qt::LeftButton);
    EXPECT_FALSE(sunHol->isChecked());
    EXPECT_FALSE(satSunHol->isChecked());

    QTest::mouseClick(satSunHol, Qt::LeftButton);
    QTest::mouseClick(dialog.button(1), Qt::LeftButton);
    EXPECT_EQ(criteria.skipCode(), 1);
    EXPECT_EQ(criteria.skipSunHol, 0);
}

TEST_F(CountDlgTest, TheRollChoiceExcludesTheSkipRulesAndOkStoresIt) {
    CountCriteria criteria;
    criteria.skipSatSunHol = 1;
    std::optional<RollConvention> roll;
    {
        CountDlg dialog(nullptr, criteria, roll);
        QComboBox* list = dialog.rollList();
        ASSERT_EQ(list->count(), 5);
        EXPECT_EQ(list->currentText(), "None");
        EXPECT_EQ(list->itemText(3), "Modified Following");
        // A convention unticks both skip rules; a skip rule ticked sets the roll back to none.
        list->setCurrentIndex(2);
        emit list->activated(2);
        EXPECT_FALSE(dialog.box(150)->isChecked());
        EXPECT_FALSE(dialog.box(228)->isChecked());
        QTest::mouseClick(dialog.box(228), Qt::LeftButton);
        EXPECT_EQ(list->currentIndex(), 0);
        list->setCurrentIndex(4);
        emit list->activated(4);
        EXPECT_FALSE(dialog.box(228)->isChecked());
        QTest::mouseClick(dialog.button(1), Qt::LeftButton);
    }
    EXPECT_EQ(roll, RollConvention::ModifiedPreceding);
    EXPECT_EQ(criteria.skipCode(), 0);
    {
        CountDlg dialog(nullptr, criteria, roll);
        EXPECT_EQ(dialog.rollList()->currentText(), "Modified Preceding");
        dialog.rollList()->setCurrentIndex(0);
        QTest::mouseClick(dialog.button(2), Qt::LeftButton);
    }
    EXPECT_EQ(roll, RollConvention::ModifiedPreceding); // Cancel keeps it
}

TEST_F(CountDlgTest, TheRollRowLiesInItsGroupAndItsListShowsItsLongestItem) {
    for (const int dpi : {96, 192}) {
        setScreenDpi(dpi);
        CountCriteria criteria;
        CountDlg dialog(nullptr, criteria);
        dialog.show();
        const QWidget* group = dialog.findChild<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
        QRect onCalculation;
        for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
            if (box->title() == "On Calculation")
                onCalculation = box->geometry();
        ASSERT_FALSE(onCalculation.isEmpty()) << group;
        QComboBox* list = dialog.rollList();
        auto* label = qobject_cast<QLabel*>(list->parentWidget()->findChild<QLabel*>());
        ASSERT_NE(label, nullptr);
        for (const QWidget* control :
             {static_cast<QWidget*>(list), label->buddy(), static_cast<QWidget*>(dialog.box(228))})
            EXPECT_TRUE(onCalculation.contains(control->geometry())) << dpi;
        EXPECT_GT(list->y(), dialog.box(228)->geometry().bottom()) << dpi;
        EXPECT_LT(onCalculation.bottom(), dialog.button(1)->y()) << dpi;
        EXPECT_LE(dialog.button(1)->geometry().bottom(), dialog.height()) << dpi;
        int longest = 0;
        for (int i = 0; i < list->count(); ++i)
            longest = std::max(longest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.frame = true;
        option.subControls = QStyle::SC_All;
        const QRect text = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, list);
        EXPECT_LE(longest + 2, text.width()) << dpi;
    }
    setScreenDpi(96);
}

TEST_F(CountDlgTest, NoWeekdayIsAcceptedAndThenOnlyCalculationByDaysRefuses) {
    CountCriteria criteria;
    CountDlg dialog(nullptr, criteria);
    for (const int id : {140, 141, 142, 143, 144, 145, 146})
        QTest::mouseClick(dialog.box(id), Qt::LeftButton);
    QTest::mouseClick(dialog.button(1), Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(criteria.includedDays, 0);
    EXPECT_EQ(criteria.allCount, 0);

    CalcRequest request{StartWith::Left, PlusMinus::Plus, CalcUnitDays, "10", true};
    const CalcCheck byDays = validateCalculation(request, criteria);
    EXPECT_FALSE(byDays.passed());
    EXPECT_EQ(byDays.messageId, 422);
    request.unit = CalcUnitWeeks;
    EXPECT_TRUE(validateCalculation(request, criteria).passed());
}

TEST_F(CountDlgTest, CancelAndTheCloseBoxLeaveTheRecordUntouched) {
    CountCriteria criteria = mixedCriteria();
    CountDlg dialog(nullptr, criteria);
    untickAll(dialog);
    QTest::mouseClick(dialog.box(150), Qt::LeftButton);
    QTest::mouseClick(dialog.button(2), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(sameRecord(criteria, mixedCriteria()));

    CountDlg again(nullptr, criteria);
    untickAll(again);
    again.show();
    again.close();
    EXPECT_EQ(again.result(), QDialog::Rejected);
    EXPECT_TRUE(sameRecord(criteria, mixedCriteria()));
}

TEST_F(CountDlgTest, HelpAsksForTheTopicAndF1ForTheControlsPopup) {
    std::vector<int> topics;
    std::vector<std::pair<int, QWidget*>> popups;
    DialogHelp help{[&](int id) { topics.push_back(id); },
                    [&](int id, QWidget* control) { popups.emplace_back(id, control); }};
    CountCriteria criteria;
    CountDlg dialog(nullptr, criteria, help);
    dialog.show();
    QTest::mouseClick(dialog.button(9), Qt::LeftButton);
    EXPECT_EQ(topics, std::vector<int>{CountDlg::HelpTopic});

    QTest::keyClick(dialog.box(140), Qt::Key_F1);
    QTest::keyClick(dialog.box(228), Qt::Key_F1);
    QTest::keyClick(dialog.button(1), Qt::Key_F1);
    ASSERT_EQ(popups.size(), 3u);
    EXPECT_EQ(popups[0], std::make_pair(280, static_cast<QWidget*>(dialog.box(140))));
    EXPECT_EQ(popups[1].first, 297);
    EXPECT_EQ(popups[2].first, 276);
    EXPECT_EQ(dialog.result(), 0); // F1 on OK did not press it
}

TEST_F(CountDlgTest, ThePictureScalesWithTheScreen) {
    setScreenDpi(120);
    CountCriteria criteria;
    CountDlg dialog(nullptr, criteria);
    setScreenDpi(96);
    EXPECT_EQ(dialog.pictureRect().size(), QSize(160, 80));
    const DialogUnits units(dialog.font()); // the placeholder's corner, at 60, 22
    EXPECT_EQ(dialog.pictureRect().topLeft(), QPoint(units.toPixelsX(60), units.toPixelsY(22)));
}

TEST_F(CountDlgTest, AMissingBitmapIsReportedByNameAndLeavesNoPicture) {
    EXPECT_FALSE(loadDialogPicture("Nonexistent", PictureFailure::Report).isValid());
    ASSERT_EQ(m_boxes.shown().size(), 2u);
    EXPECT_EQ(m_boxes.shown()[0].text, "Unable to load Nonexistent bitmap");
    EXPECT_EQ(m_boxes.shown()[1].text, "Unable to load Nonexistent Mask bitmap");
    for (const auto& shown : m_boxes.shown()) {
        EXPECT_EQ(shown.caption, "Quorvel v2.5");
        EXPECT_EQ(shown.flags, MbOk);
    }
    m_boxes.clear();
    EXPECT_FALSE(loadDialogPicture("Nonexistent", PictureFailure::Silent).isValid());
    EXPECT_TRUE(m_boxes.shown().empty());
}

} // namespace
} // namespace quorvel
