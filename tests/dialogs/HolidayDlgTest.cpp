#include "dialogs/HolidayDlg.h"

#include "HolidayDlgFixture.h"
#include "WhenShown.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWhatsThis>
#include <gtest/gtest.h>
#include <string>

namespace quorvel {
namespace {

using testing::whenShown;

// The controls HolidayEntry.h does not name.
constexpr int Prompt = 209, YearsLabel = 212, ThruLabel = 214, RulesGroup = 216;
constexpr int Ok = 1, Cancel = 2, Help = 9;

constexpr int AfterRecurring[] = {YearsLabel,     IdcFromYear, ThruLabel,      IdcThruYear,
                                  RulesGroup,     IdcSameDate, IdcSatSunShift, IdcFriWeekendShift,
                                  IdcSameWeekDay, IdcLastWeek, IdcGoodFriday,  IdcEaster,
                                  IdcVictoriaDay};

class HolidayDlgTest : public testing::HolidayDlgFixture {
protected:
    void years(const char* from, const char* thru) {
        edit(IdcFromYear)->setText(QString::fromLatin1(from));
        edit(IdcThruYear)->setText(QString::fromLatin1(thru));
    }
};

TEST_F(HolidayDlgTest, OpensWithThePromptAndEverythingAfterRecurringDisabled) {
    open(TDate(25, 12, 2024));
    EXPECT_EQ(m_dialog->windowTitle(), "Mark Holiday");
    EXPECT_EQ(qobject_cast<QLabel*>(m_dialog->control(Prompt))->text(),
              "Enter Description for: December 25, 2024");
    EXPECT_EQ(m_dialog->focusWidget(), edit(IdcHolidayDescription));
    EXPECT_FALSE(button(IdcRecurring)->isChecked());
    EXPECT_TRUE(button(IdcSameDate)->isChecked());
    for (int id : AfterRecurring)
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(IdcHolidayDescription) && enabled(IdcRecurring) && enabled(Ok) &&
                enabled(Cancel) && enabled(Help));
    EXPECT_EQ(button(IdcSatSunShift)->accessibleName(),
              "If holiday falls on Saturday, mark Friday If holiday falls on Sunday, mark Monday");
}

TEST_F(HolidayDlgTest, RecurringAndTheRuleButtonsEnableTheirControls) {
    open(TDate(28, 11, 2019)); // fourth Thursday and the last: the last-week box may be chosen
    ASSERT_TRUE(m_dialog->lastWeekAllowed());

    click(IdcRecurring);
    for (int id : AfterRecurring)
        EXPECT_EQ(enabled(id), id != IdcLastWeek) << id;

    click(IdcSameWeekDay);
    EXPECT_FALSE(button(IdcSameDate)->isChecked());
    EXPECT_FALSE(enabled(IdcSatSunShift) || enabled(IdcFriWeekendShift));
    EXPECT_TRUE(enabled(IdcLastWeek));
    click(IdcLastWeek);

    click(IdcGoodFriday);
    EXPECT_FALSE(enabled(IdcSatSunShift) || enabled(IdcFriWeekendShift) || enabled(IdcLastWeek));
    EXPECT_TRUE(button(IdcLastWeek)->isChecked()); // disabling keeps the mark

    click(IdcRecurring);
    for (int id : AfterRecurring)
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(button(IdcGoodFriday)->isChecked());
}

TEST_F(HolidayDlgTest, TheLastWeekBoxIsFixedExceptOnTheLastFourthWeekday) {
    struct Case {
        const char* name;
        TDate date;
        bool checked;
        bool enabled;
    };
    const Case cases[] = {
        {"third Thursday", TDate(21, 11, 2019), false, false},
        {"fourth Friday, a fifth follows", TDate(22, 11, 2019), false, false},
        {"fourth and last Thursday", TDate(28, 11, 2019), false, true},
        {"week 5 (29th)", TDate(29, 2, 2024), true, false},
        {"week 5 (31st)", TDate(31, 12, 2024), true, false},
    };
    for (const Case& c : cases) {
        open(c.date);
        click(IdcRecurring);
        click(IdcSameWeekDay);
        EXPECT_EQ(button(IdcLastWeek)->isChecked(), c.checked) << c.name;
        EXPECT_EQ(enabled(IdcLastWeek), c.enabled) << c.name;
    }
}

TEST_F(HolidayDlgTest, TheTwoShiftBoxesExcludeEachOtherButMayBothBeClear) {
    open(TDate(4, 7, 2024));
    click(IdcRecurring);
    click(IdcSatSunShift);
    click(IdcFriWeekendShift);
    EXPECT_FALSE(button(IdcSatSunShift)->isChecked());
    EXPECT_TRUE(button(IdcFriWeekendShift)->isChecked());
    click(IdcSatSunShift);
    EXPECT_FALSE(button(IdcFriWeekendShift)->isChecked());
    click(IdcSatSunShift);
    EXPECT_FALSE(button(IdcSatSunShift)->isChecked() || button(IdcFriWeekendShift)->isChecked());
}

TEST_F(HolidayDlgTest, EditsTakeAtMostTheirLengthAndTheYearsOnlyDigits) {
    open(TDate(4, 7, 2024));
    QTest::keyClicks(edit(IdcHolidayDescription), QString(45, u'x'));
    EXPECT_EQ(edit(IdcHolidayDescription)->text().size(), 40);
    edit(IdcHolidayDescription)->clear();
    for (int i = 0; i < 25; ++i) // two bytes each as stored
        QTest::sendKeyEvent(QTest::Click, edit(IdcHolidayDescription), Qt::Key_unknown,
                            QString(QChar(u'\u00e9')), Qt::NoModifier);
    EXPECT_EQ(edit(IdcHolidayDescription)->text(), QString(20, u'\u00e9'));
    click(IdcRecurring);
    QTest::keyClicks(edit(IdcFromYear), "2a0-2 45");
    EXPECT_EQ(edit(IdcFromYear)->text(), "2024");
}

TEST_F(HolidayDlgTest, RefusedOkShowsTheErrorAndMovesTheFocusToTheFieldToCorrect) {
    struct Case {
        const char* name;
        TDate date;
        const char* from;
        const char* thru;
        int rule;
        const char* message;
        int focus;
        bool selected;
    };
    const char* baseDate =
        "Recurring holidays require base (or selected) date\nto be within 'from' and 'thru' years";
    // clang-format off
    const Case cases[] = {
        {"no from year", TDate(4, 7, 2024), "", "2030", IdcSameDate, "Recurring holidays require entry of 'from' year", IdcFromYear, false},
        {"no thru year", TDate(4, 7, 2024), "2020", "", IdcSameDate, "Recurring holidays require entry of 'thru' year", IdcThruYear, false},
        {"date before the range", TDate(4, 7, 2024), "2025", "2030", IdcSameDate, baseDate, IdcFromYear, true},
        {"range entered backwards", TDate(4, 7, 2024), "2030", "2025", IdcSameDate, baseDate, IdcThruYear, true},
        {"date after the range", TDate(4, 7, 2024), "2020", "2023", IdcSameDate, baseDate, IdcThruYear, true},
        {"from before 1752", TDate(4, 7, 1800), "1700", "1900", IdcSameDate, "Valid years to mark are 1752 thru 3999", IdcFromYear, true},
        {"Victoria Day in 1952", TDate(19, 5, 1952), "1952", "2000", IdcVictoriaDay, "Earliest year for marking recurring Victoria Day is 1953", IdcFromYear, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        open(c.date);
        click(IdcRecurring);
        click(c.rule);
        years(c.from, c.thru);
        m_boxes.clear();
        click(Ok);
        EXPECT_TRUE(m_dialog->isVisible()) << c.name;
        ASSERT_EQ(m_boxes.shown().size(), 1u) << c.name;
        EXPECT_EQ(m_boxes.shown()[0].text, c.message) << c.name;
        EXPECT_EQ(m_boxes.shown()[0].caption, "Error") << c.name;
        EXPECT_EQ(m_boxes.shown()[0].flags, MbIconStop) << c.name;
        EXPECT_EQ(m_dialog->focusWidget(), edit(c.focus)) << c.name;
        EXPECT_EQ(edit(c.focus)->hasSelectedText() && edit(c.focus)->selectedText().size() == 4,
                  c.selected)
            << c.name;
    }
}

TEST_F(HolidayDlgTest, VictoriaDayFrom1953IsAccepted) {
    open(TDate(25, 5, 1953));
    click(IdcRecurring);
    click(IdcVictoriaDay);
    years("1953", "1990");
    click(Ok);
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(HolidayDlgTest, RunHandsBackTheEntryOnOkAndNothingOnCancel) {
    whenShown<HolidayDlg>([](HolidayDlg& dialog) {
        QTest::keyClicks(dialog.focusWidget(), "Founders");
        qobject_cast<QAbstractButton*>(dialog.control(IdcRecurring))->click();
        qobject_cast<QAbstractButton*>(dialog.control(IdcEaster))->click();
        qobject_cast<QLineEdit*>(dialog.control(IdcFromYear))->setText("2030");
        qobject_cast<QLineEdit*>(dialog.control(IdcThruYear))->setText("2000");
        qobject_cast<QAbstractButton*>(dialog.control(Ok))->click();
    });
    const std::optional<HolidayEntry> entry = HolidayDlg::run(nullptr, TDate(4, 7, 2024));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->description, "Founders");
    EXPECT_TRUE(entry->recurring && entry->rule == RecurType::Easter);
    EXPECT_EQ(entry->fromYear, "2030");
    EXPECT_EQ(entry->thruYear, "2000");

    whenShown<HolidayDlg>([](HolidayDlg& dialog) {
        QTest::keyClicks(dialog.focusWidget(), "Dropped");
        qobject_cast<QAbstractButton*>(dialog.control(Cancel))->click();
    });
    EXPECT_FALSE(HolidayDlg::run(nullptr, TDate(4, 7, 2024)));
}

TEST_F(HolidayDlgTest, HelpAsksForTheTopicAndEachControlForItsPopup) {
    std::vector<int> asked;
    DialogHelp help;
    help.topic = [&](int context) { asked.push_back(context); };
    help.popup = [&](int context, QWidget*) { asked.push_back(-1000 - context); };
    HolidayDlg dialog(nullptr, TDate(4, 7, 2024), help);
    dialog.show();
    QTest::mouseClick(qobject_cast<QAbstractButton*>(dialog.control(Help)), Qt::LeftButton);
    // F1 on a control asks for its pop-up; the two labels have "nothing", not "no topic".
    QTest::keyClick(dialog.control(IdcHolidayDescription), Qt::Key_F1);
    QTest::keyClick(dialog.control(Ok), Qt::Key_F1);
    QWhatsThis::enterWhatsThisMode();
    QTest::mouseClick(dialog.control(YearsLabel), Qt::LeftButton);
    EXPECT_EQ(asked, (std::vector<int>{258, -1000 - 307, -1000 - 325, -1000 + 1}));
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
} // namespace quorvel
