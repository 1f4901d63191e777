// The Mark Holiday dialog's rules counted from Easter or from a day, and its substitute box.
#include "HolidayDlgFixture.h"
#include "dialogs/HolidayDlg.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

class HolidayDlgRulesTest : public testing::HolidayDlgFixture {};

TEST_F(HolidayDlgRulesTest, EachRuleEnablesItsFieldAndTheFieldsStartFromTheDate) {
    // Easter 2024 was 31 March: 30 days reach 30 April, 31 more reach 31 May and 21 more reach 21
    // June, which makes 82. The anchor field shows the same date as month-day.
    open(TDate(21, 6, 2024)); // a Friday, Easter +82 days
    EXPECT_EQ(button(IdcWeekdayOnOrAfter)->text(), "Friday on or &after");
    EXPECT_EQ(button(IdcWeekdayOnOrBefore)->accessibleName(), "Friday on or before");
    EXPECT_EQ(edit(IdcEasterDays)->accessibleName(), "Days from Easter");
    EXPECT_EQ(edit(IdcEasterDays)->text(), "82");
    EXPECT_EQ(edit(IdcAnchorDay)->text(), "06-21");
    for (int id : {IdcEasterOffset, IdcWeekdayOnOrAfter, IdcSubstitute, IdcEasterDays})
        EXPECT_FALSE(enabled(id)) << id;

    click(IdcRecurring);
    EXPECT_TRUE(enabled(IdcSubstitute) && enabled(IdcEasterOffset) &&
                enabled(IdcWeekdayOnOrBefore));
    // Recurring alone enables neither field, because the rule still selected is the same-date one;
    // each field waits for its own rule.
    EXPECT_FALSE(enabled(IdcEasterDays) || enabled(IdcAnchorDay));
    click(IdcEasterOffset);
    EXPECT_TRUE(enabled(IdcEasterDays));
    EXPECT_FALSE(enabled(IdcAnchorDay) || enabled(IdcSatSunShift));
    click(IdcWeekdayOnOrAfter);
    EXPECT_TRUE(enabled(IdcAnchorDay));
    EXPECT_FALSE(enabled(IdcEasterDays));

    // 19 June 2024 is a Wednesday, yet the entry below still carries weekday 5: the weekday comes
    // from the Friday the dialog was opened on, and the anchor only says where counting starts.
    edit(IdcAnchorDay)->setText(QStringLiteral("06-19"));
    click(IdcSubstitute);
    const HolidayEntry entry = m_dialog->entry();
    EXPECT_EQ(entry.rule, RecurType::WeekdayOnOrAfter);
    EXPECT_EQ(entry.anchorDay, "06-19");
    EXPECT_EQ(entry.weekdayNumber, 5);
    EXPECT_TRUE(entry.substitute);
}

TEST_F(HolidayDlgRulesTest, AShiftAndTheSubstituteUncheckEachOther) {
    open(TDate(25, 12, 2024));
    click(IdcRecurring);
    click(IdcSatSunShift);
    // The exclusion is checked in both directions: the substitute clears one shift here, then the
    // other shift clears the substitute.
    click(IdcSubstitute);
    EXPECT_FALSE(button(IdcSatSunShift)->isChecked());
    click(IdcFriWeekendShift);
    EXPECT_FALSE(button(IdcSubstitute)->isChecked());
    EXPECT_TRUE(button(IdcFriWeekendShift)->isChecked());
}

TEST_F(HolidayDlgRulesTest, ABadDayCountKeepsTheDialogOpenOnItsField) {
    open(TDate(9, 5, 2024));
    click(IdcRecurring);
    // Years that enclose 2024 keep the year checks satisfied, so the day count is the only entry
    // left to refuse.
    edit(IdcFromYear)->setText(QStringLiteral("2020"));
    edit(IdcThruYear)->setText(QStringLiteral("2030"));
    click(IdcEasterOffset);
    // A lone minus sign is the start of a number but not one, so it has to be caught when OK is
    // pressed.
    edit(IdcEasterDays)->setText(QStringLiteral("-"));
    QTest::mouseClick(qobject_cast<QAbstractButton*>(m_dialog->control(1)), Qt::LeftButton);
    EXPECT_TRUE(m_dialog->isVisible());
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].caption, "Error");
    EXPECT_EQ(m_dialog->focusWidget(), edit(IdcEasterDays));
}

} // namespace
} // namespace quorvel
