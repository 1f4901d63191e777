#include "dialogs/HolidayDlg.h"

#include "ScriptedMessageBox.h"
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

using testing::ScriptedMessageBox;
using testing::whenShown;

enum : int {
    Prompt = 209,
    Description = 210,
    Recurring = 211,
    YearsLabel = 212,
    FromYear = 213,
    ThruLabel = 214,
    ThruYear = 215,
    RulesGroup = 216,
    SameDate = 217,
    SatSunShift = 218,
    FriWeekendShift = 221,
    SameWeekDay = 224,
    LastWeek = 225,
    GoodFriday = 263,
    Easter = 264,
    VictoriaDay = 265,
    Ok = 1,
    Cancel = 2,
    Help = 9,
};

constexpr int AfterRecurring[] = {YearsLabel, FromYear,    ThruLabel,       ThruYear,    RulesGroup,
                                  SameDate,   SatSunShift, FriWeekendShift, SameWeekDay, LastWeek,
                                  GoodFriday, Easter,      VictoriaDay};

class HolidayDlgTest : public ::testing::Test {
protected:
    void open(TDate date) {
        m_dialog = std::make_unique<HolidayDlg>(nullptr, date);
        m_dialog->show();
        m_dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    }
    QAbstractButton* button(int id) const {
        return qobject_cast<QAbstractButton*>(m_dialog->control(id));
    }
    QLineEdit* edit(int id) const { return qobject_cast<QLineEdit*>(m_dialog->control(id)); }
    void click(int id) { QTest::mouseClick(button(id), Qt::LeftButton); }
    bool enabled(int id) const { return m_dialog->control(id)->isEnabled(); }
    void years(const char* from, const char* thru) {
        edit(FromYear)->setText(QString::fromLatin1(from));
        edit(ThruYear)->setText(QString::fromLatin1(thru));
    }

    ScriptedMessageBox m_boxes;
    std::unique_ptr<HolidayDlg> m_dialog;
};

TEST_F(HolidayDlgTest, OpensWithThePromptAndEverythingAfterRecurringDisabled) {
    open(TDate(25, 12, 2024));
    EXPECT_EQ(m_dialog->windowTitle(), "Mark Holiday");
    EXPECT_EQ(qobject_cast<QLabel*>(m_dialog->control(Prompt))->text(),
              "Enter Description for: December 25, 2024");
    EXPECT_EQ(m_dialog->focusWidget(), edit(Description));
    EXPECT_FALSE(button(Recurring)->isChecked());
    EXPECT_TRUE(button(SameDate)->isChecked());
    for (int id : AfterRecurring)
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(Description) && enabled(Recurring) && enabled(Ok) && enabled(Cancel) &&
                enabled(Help));
    EXPECT_EQ(button(SatSunShift)->accessibleName(),
              "If holiday falls on Saturday, mark Friday If holiday falls on Sunday, mark Monday");
}

TEST_F(HolidayDlgTest, RecurringAndTheRuleButtonsEnableTheirControls) {
    open(TDate(28, 11, 2019)); // fourth Thursday and the last: the last-week box may be chosen
    ASSERT_TRUE(m_dialog->lastWeekAllowed());

    click(Recurring);
    for (int id : {YearsLabel, FromYear, ThruLabel, ThruYear, RulesGroup, SameDate, SatSunShift,
                   FriWeekendShift, SameWeekDay, GoodFriday, Easter, VictoriaDay})
        EXPECT_TRUE(enabled(id)) << id;
    EXPECT_FALSE(enabled(LastWeek));

    click(SameWeekDay);
    EXPECT_FALSE(button(SameDate)->isChecked());
    EXPECT_FALSE(enabled(SatSunShift) || enabled(FriWeekendShift));
    EXPECT_TRUE(enabled(LastWeek));
    click(LastWeek);

    click(GoodFriday);
    EXPECT_FALSE(enabled(SatSunShift) || enabled(FriWeekendShift) || enabled(LastWeek));
    EXPECT_TRUE(button(LastWeek)->isChecked()); // disabling keeps the mark

    click(Recurring);
    for (int id : AfterRecurring)
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(button(GoodFriday)->isChecked());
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
        click(Recurring);
        click(SameWeekDay);
        EXPECT_EQ(button(LastWeek)->isChecked(), c.checked) << c.name;
        EXPECT_EQ(enabled(LastWeek), c.enabled) << c.name;
    }
}

TEST_F(HolidayDlgTest, TheTwoShiftBoxesExcludeEachOtherButMayBothBeClear) {
    open(TDate(4, 7, 2024));
    click(Recurring);
    click(SatSunShift);
    click(FriWeekendShift);
    EXPECT_FALSE(button(SatSunShift)->isChecked());
    EXPECT_TRUE(button(FriWeekendShift)->isChecked());
    click(SatSunShift);
    EXPECT_FALSE(button(FriWeekendShift)->isChecked());
    click(SatSunShift);
    EXPECT_FALSE(button(SatSunShift)->isChecked() || button(FriWeekendShift)->isChecked());
}

TEST_F(HolidayDlgTest, EditsTakeAtMostTheirLengthAndTheYearsOnlyDigits) {
    open(TDate(4, 7, 2024));
    QTest::keyClicks(edit(Description), QString(45, u'x'));
    EXPECT_EQ(edit(Description)->text().size(), 40);
    edit(Description)->clear();
    for (int i = 0; i < 25; ++i) // two bytes each as stored
        QTest::sendKeyEvent(QTest::Click, edit(Description), Qt::Key_unknown,
                            QString(QChar(u'\u00e9')), Qt::NoModifier);
    EXPECT_EQ(edit(Description)->text(), QString(20, u'\u00e9'));
    click(Recurring);
    QTest::keyClicks(edit(FromYear), "2a0-2 45");
    EXPECT_EQ(edit(FromYear)->text(), "2024");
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
        {"no from year", TDate(4, 7, 2024), "", "2030", SameDate, "Recurring holidays require entry of 'from' year", FromYear, false},
        {"no thru year", TDate(4, 7, 2024), "2020", "", SameDate, "Recurring holidays require entry of 'thru' year", ThruYear, false},
        {"date before the range", TDate(4, 7, 2024), "2025", "2030", SameDate, baseDate, FromYear, true},
        {"range entered backwards", TDate(4, 7, 2024), "2030", "2025", SameDate, baseDate, ThruYear, true},
        {"date after the range", TDate(4, 7, 2024), "2020", "2023", SameDate, baseDate, ThruYear, true},
        {"from before 1752", TDate(4, 7, 1800), "1700", "1900", SameDate, "Valid years to mark are 1752 thru 3999", FromYear, true},
        {"Victoria Day in 1952", TDate(19, 5, 1952), "1952", "2000", VictoriaDay, "Earliest year for marking recurring Victoria Day is 1953", FromYear, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        open(c.date);
        click(Recurring);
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
    click(Recurring);
    click(VictoriaDay);
    years("1953", "1990");
    click(Ok);
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(HolidayDlgTest, RunHandsBackTheEntryOnOkAndNothingOnCancel) {
    whenShown<HolidayDlg>([](HolidayDlg& dialog) {
        QTest::keyClicks(dialog.focusWidget(), "Founders");
        qobject_cast<QAbstractButton*>(dialog.control(Recurring))->click();
        qobject_cast<QAbstractButton*>(dialog.control(Easter))->click();
        qobject_cast<QLineEdit*>(dialog.control(FromYear))->setText("2030");
        qobject_cast<QLineEdit*>(dialog.control(ThruYear))->setText("2000");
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
    QTest::keyClick(dialog.control(Description), Qt::Key_F1);
    QTest::keyClick(dialog.control(Ok), Qt::Key_F1);
    QWhatsThis::enterWhatsThisMode();
    QTest::mouseClick(dialog.control(YearsLabel), Qt::LeftButton);
    EXPECT_EQ(asked, (std::vector<int>{258, -1000 - 307, -1000 - 325, -1000 + 1}));
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
} // namespace quorvel
