#include "DialogDriver.h"
#include "RecordingHelpViewer.h"
#include "WhenShown.h"
#include "dialogs/HolidayDlg.h"
#include "dialogs/HolidaySetDlg.h"
#include "platform/qt/QtMessageBox.h"
#include "res/CommandIds.h"
#include "settings/CountSettings.h"
#include "settings/MainDialogSettings.h"
#include "settings/OptionsSettings.h"
#include "settings/RollSettings.h"
#include "settings/TipsSettings.h"
#include "settings/WindowSelsSettings.h"
#include "ui/CommandEnabling.h"
#include "ui/MyHint.h"
#include "ui/QuorvelTemplate.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <fstream>

namespace quorvel::testing {
namespace {

class QuorvelDlgTest : public DialogFixture {};

TEST_F(QuorvelDlgTest, StartsOnTodayInBothViewsWithTheCountsShown) {
    open();
    EXPECT_EQ(text(IdLeftTitle), "July, 2024");
    EXPECT_EQ(text(IdRightYear), "2024");
    EXPECT_EQ(text(IdLeftDay), "4");
    EXPECT_EQ(text(IdLeftDayOfYear), "186");
    EXPECT_EQ(text(IdRightWeek), "27");
    EXPECT_EQ(text(IdCountable), "0");
    EXPECT_EQ(text(IdActual), "0 Days");
    EXPECT_EQ(text(IdUnit), "Days");
    EXPECT_EQ(text(IdActualUnit), "Days Between");
    EXPECT_EQ(m_dlg->TodayText(), "Thu, Jul 4, 2024");
    EXPECT_EQ(m_dlg->viewDescription(Side::Left),
              "July 2024, selected Thursday 4 July 2024, 2024-07-04");
    EXPECT_EQ(m_dlg->lastAction().kind, LastAction::Kind::SelectedDates);
    EXPECT_TRUE(messages().empty());
}

TEST_F(QuorvelDlgTest, NextMonthAfterJanuary31stLeavesTheSideWithoutADay) {
    open();
    type(IdLeftDayOfYear, "31");
    EXPECT_EQ(text(IdLeftTitle), "January, 2024");
    EXPECT_EQ(text(IdLeftDayOfYear), "31"); // the field keeps what was typed
    EXPECT_EQ(text(IdCountable), "155");
    click(IdLeftNext);
    EXPECT_EQ(text(IdLeftTitle), "February, 2024");
    EXPECT_EQ(get<QComboBox>(IdLeftDay)->currentIndex(), -1);
    EXPECT_EQ(text(IdLeftDayOfYear), "");
    EXPECT_EQ(text(IdLeftWeek), "");
    EXPECT_EQ(text(IdCountable), "");
    EXPECT_EQ(text(IdActual), "");
    click(IdLeftNext);
    EXPECT_EQ(text(IdLeftTitle), "March, 2024");
    EXPECT_EQ(get<QComboBox>(IdLeftDay)->currentIndex(), -1);
    // A click brings a day back, and the counts with it.
    QTest::mouseClick(m_dlg.get(), Qt::LeftButton, {}, cellOf(Side::Left, 4));
    EXPECT_EQ(text(IdLeftDayOfYear), "064");
    EXPECT_EQ(text(IdCountable), "122");
}

TEST_F(QuorvelDlgTest, TypedYearAndDayOfYearIn1752) {
    open();
    click(IdLeftNext);
    type(IdLeftDayOfYear, "340"); // 5 December 2024
    type(IdLeftYear, "175");
    EXPECT_TRUE(messages().empty()); // still typing
    QTest::keyClicks(get<QLineEdit>(IdLeftYear), "1");
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Invalid year - Earliest Gregorian date is Sept. 14, 1752"});
    EXPECT_EQ(text(IdLeftTitle), "December, 2024");
    EXPECT_EQ(m_boxes.shown()[0].caption, "Error");
    EXPECT_EQ(m_boxes.shown()[0].flags, MbIconStop);
    m_boxes.clear();
    type(IdLeftYear, "1752");
    EXPECT_EQ(text(IdLeftTitle), "December, 1752");
    type(IdLeftDayOfYear, "100");
    EXPECT_EQ(messages(), std::vector<std::string>{"Earliest Gregorian date is Sept. 14, 1752"});
    EXPECT_EQ(m_boxes.shown()[0].flags, MbIconExclamation);
    EXPECT_EQ(text(IdLeftDayOfYear), "258");
    EXPECT_EQ(text(IdLeftTitle), "September, 1752");
    EXPECT_EQ(text(IdLeftDay), "14");
    // Days 1 to 13 cannot be clicked.
    m_boxes.clear();
    QTest::mouseClick(m_dlg.get(), Qt::LeftButton, {}, cellOf(Side::Left, 3));
    EXPECT_EQ(messages(), std::vector<std::string>{"Earliest Gregorian date is Sept. 14, 1752"});
    EXPECT_EQ(text(IdLeftDay), "14");
}

TEST_F(QuorvelDlgTest, EnterPressesCalculateOnlyWithAnAmount) {
    open();
    auto* calculate = get<QPushButton>(IdCalculate);
    EXPECT_FALSE(calculate->isEnabled());
    get<QLineEdit>(IdAmount)->setFocus();
    QTest::keyClick(get<QLineEdit>(IdAmount), Qt::Key_Return);
    QTest::keyClick(get<QLineEdit>(IdAmount), Qt::Key_Escape);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(m_dlg->isVisible());
    type(IdAmount, "5");
    EXPECT_TRUE(calculate->isEnabled());
    QTest::keyClick(get<QLineEdit>(IdAmount), Qt::Key_Return);
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Please select '<--' or '-->'\nunder 'Start With' option"});
}

// The roll chosen in the Count dialog, as stored: a calculation's result that is no working
// day moves to one, and the calculation recorded for the report says how.
TEST_F(QuorvelDlgTest, TheStoredRollMovesTheResultAndIsRecordedForTheReport) {
    CountCriteria weekdays;
    weekdays.setDaysText("1111100");
    weekdays.refresh();
    writeCount(m_userSettings, weekdays);
    writeWindowRoll(m_userSettings, RollConvention::Following);
    open();
    EXPECT_EQ(m_dlg->windowRoll(), RollConvention::Following);
    get<QRadioButton>(IdStartLeft)->setChecked(true);
    get<QRadioButton>(IdPlus)->setChecked(true);
    get<QComboBox>(IdUnit)->setCurrentIndex(2);
    type(IdAmount, "1");
    click(IdCalculate);
    // Thursday 4 July 2024 + 1 month is Sunday 4 August, rolled to Monday; no weeks/months
    // caution, as the roll makes the criteria count.
    EXPECT_EQ(m_dlg->side(Side::Right).selectedDate(), TDate(5, 8, 2024));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(m_dlg->lastAction().roll, RollConvention::Following);
    // Under criteria where every day works, nothing is rolled.
    weekdays.setDaysText("1111111");
    m_dlg->countCriteria() = weekdays;
    m_dlg->countCriteria().refresh();
    get<QComboBox>(IdUnit)->setCurrentIndex(0);
    type(IdAmount, "9");
    click(IdCalculate);
    EXPECT_EQ(m_dlg->side(Side::Right).selectedDate(), TDate(13, 7, 2024));
    EXPECT_EQ(m_dlg->lastAction().roll, RollConvention::Following);
}

TEST_F(QuorvelDlgTest, CalculateChecksInOrderThenShowsTheResultOnTheOtherSide) {
    open();
    type(IdAmount, "0");
    click(IdCalculate);
    EXPECT_TRUE(get<QRadioButton>(IdStartLeft)->hasFocus());
    get<QRadioButton>(IdStartLeft)->setChecked(true);
    click(IdCalculate);
    EXPECT_TRUE(get<QRadioButton>(IdPlus)->hasFocus());
    get<QRadioButton>(IdPlus)->setChecked(true);
    click(IdCalculate);
    get<QRadioButton>(IdMinus)->setChecked(true);
    get<QComboBox>(IdUnit)->setCurrentIndex(3);
    click(IdCalculate);
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"Please select '<--' or '-->'\nunder 'Start With' option",
                                        "Please select '+' or '-'\nunder 'Plus/Minus' option",
                                        "Days to add/subtract must be greater than zero",
                                        "Years to add/subtract must be greater than zero"}));
    EXPECT_EQ(get<QLineEdit>(IdAmount)->selectedText(), "0");

    m_boxes.clear();
    get<QRadioButton>(IdPlus)->setChecked(true);
    get<QComboBox>(IdUnit)->setCurrentIndex(0);
    type(IdAmount, "10");
    click(IdCalculate);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(m_dlg->side(Side::Right).selectedDate(), TDate(14, 7, 2024));
    EXPECT_EQ(m_dlg->side(Side::Left).selectedDate(), TDate(4, 7, 2024));
    EXPECT_EQ(text(IdCountable), "10");
    EXPECT_EQ(text(IdActual), "10 Days");
    EXPECT_EQ(m_dlg->lastAction().kind, LastAction::Kind::Calculation);
    EXPECT_EQ(m_dlg->lastAction().unitText, "Days");
    EXPECT_EQ(m_dlg->lastAction().amountText, "10");
    EXPECT_EQ(m_dlg->lastAction().startLeft, 1);
    EXPECT_EQ(get<QLineEdit>(IdAmount)->selectedText(), "10");
}

TEST_F(QuorvelDlgTest, ARangeFailureChangesNeitherCalendarNorTheLastAction) {
    open();
    type(IdRightYear, "3999");
    type(IdRightDayOfYear, "365");
    get<QRadioButton>(IdStartRight)->setChecked(true);
    get<QRadioButton>(IdPlus)->setChecked(true);
    type(IdAmount, "2");
    click(IdCalculate);
    EXPECT_EQ(messages(),
              std::vector<std::string>{
                  "Calculation invalid!\n\nAnswer exceeds maximum date of:\n\nDec. 31, 3999"});
    EXPECT_EQ(m_dlg->side(Side::Left).selectedDate(), TDate(4, 7, 2024));
    EXPECT_EQ(m_dlg->lastAction().kind, LastAction::Kind::SelectedDates);
    EXPECT_TRUE(get<QPushButton>(IdLeftToday)->isEnabled()); // the busy state ended
}

TEST_F(QuorvelDlgTest, BothCautionsForOneCalculationAndDontShowAgain) {
    {
        CountCriteria both;
        both.early = 1; // both ends count: not the Actual criteria
        both.refresh();
        writeCount(m_userSettings, both);
    }
    open();
    type(IdLeftYear, "2001");
    type(IdLeftDayOfYear, "31");
    get<QRadioButton>(IdStartLeft)->setChecked(true);
    get<QRadioButton>(IdPlus)->setChecked(true);
    get<QComboBox>(IdUnit)->setCurrentIndex(2);
    type(IdAmount, "1");
    {
        PromptAnswerer answerer(PromptAnswerer::Press::YesTicked);
        click(IdCalculate);
        EXPECT_EQ(answerer.texts(),
                  (std::vector<std::string>{
                      "Caution: Calculation by weeks/months/years ALWAYS based on Actual count "
                      "criteria",
                      "Caution: Calculation by months/years resulted in non-existent date - "
                      "closest date chosen"}));
    }
    EXPECT_EQ(m_dlg->side(Side::Right).selectedDate(), TDate(28, 2, 2001));
    EXPECT_TRUE(isTipSwitchedOff(m_userSettings, Setting::TipCalc1));
    PromptAnswerer again;
    click(IdCalculate);
    EXPECT_TRUE(again.texts().empty());
}

TEST_F(QuorvelDlgTest, TheHintShowsADescriptionAfterOneTickAndGoesAfterTwenty) {
    addHoliday(2024, 7, 15, "Team offsite");
    open();
    EXPECT_TRUE(m_dlg->view(Side::Left).cells()[15]->holiday); // 15 July: row 2, Monday
    QTest::mouseMove(m_dlg.get(), cellOf(Side::Left, 15));
    EXPECT_TRUE(m_dlg->hoverHint().timerRunning());
    EXPECT_EQ(m_dlg->hoverHint().hint(), nullptr);
    m_dlg->hoverHint().tick();
    ASSERT_NE(m_dlg->hoverHint().hint(), nullptr);
    EXPECT_EQ(m_dlg->hoverHint().hint()->text(), "Team offsite");
    for (int tick = 2; tick <= 20; ++tick)
        m_dlg->hoverHint().tick();
    EXPECT_NE(m_dlg->hoverHint().hint(), nullptr);
    m_dlg->hoverHint().tick();
    EXPECT_EQ(m_dlg->hoverHint().hint(), nullptr);
    EXPECT_FALSE(m_dlg->hoverHint().timerRunning());
    // Resting on the same cell shows nothing more; a non-holiday never starts the timer.
    QTest::mouseMove(m_dlg.get(), cellOf(Side::Left, 15) + QPoint(1, 0));
    EXPECT_FALSE(m_dlg->hoverHint().timerRunning());
    QTest::mouseMove(m_dlg.get(), cellOf(Side::Left, 16));
    EXPECT_FALSE(m_dlg->hoverHint().timerRunning());
}

TEST_F(QuorvelDlgTest, CloseAsksFirstAndSavesTheSelections) {
    open();
    type(IdLeftDayOfYear, "100");
    get<QRadioButton>(IdStartRight)->setChecked(true);
    type(IdAmount, "42");
    m_boxes.answer(MessageBoxAnswer::Cancel);
    EXPECT_FALSE(m_dlg->closeRequest(false));
    EXPECT_EQ(messages(), std::vector<std::string>{"Exit Quorvel?"});
    EXPECT_EQ(m_boxes.shown()[0].caption, "Close");
    EXPECT_EQ(m_boxes.shown()[0].flags, MbOkCancel | MbIconQuestion);
    m_boxes.answer(MessageBoxAnswer::Ok);
    EXPECT_TRUE(m_dlg->closeRequest(false));
    EXPECT_TRUE(m_dlg->closeRequest(true)); // a session ending never asks
    EXPECT_EQ(m_boxes.shown().size(), 2u);
    const WindowSelsSettings sels = readWindowSels(m_userSettings);
    EXPECT_EQ(sels.startWith, 2);
    EXPECT_EQ(sels.calcAmt, 42);
    EXPECT_EQ(savedDate(sels.calDateLeft), TDate(9, 4, 2024));
    EXPECT_EQ(savedDate(sels.calDateRight), TDate(4, 7, 2024));
}

TEST_F(QuorvelDlgTest, RetainedSelectionsReopenWhereTheyWere) {
    OptionsSettings options;
    toggleOption(m_userSettings, OptionId::RetWinSels, options);
    WindowSelsSettings sels;
    toggleOption(m_userSettings, WindowSelOption::CurDateLeft,
                 sels); // the left view keeps its date
    sels.calDateLeft = 100;
    sels.startWith = 1;
    sels.plusMinus = 2;
    sels.calcAmt = 7;
    writeWindowSelsOnClose(m_userSettings, sels);
    open();
    EXPECT_EQ(m_dlg->side(Side::Left).selectedDate(), TDate(23, 12, 1752));
    EXPECT_EQ(m_dlg->side(Side::Right).selectedDate(), TDate(4, 7, 2024));
    EXPECT_TRUE(get<QRadioButton>(IdStartLeft)->isChecked());
    EXPECT_TRUE(get<QRadioButton>(IdMinus)->isChecked());
    EXPECT_EQ(text(IdAmount), "7");
    EXPECT_TRUE(get<QPushButton>(IdCalculate)->isEnabled());
}

TEST_F(QuorvelDlgTest, StoredListIndexesOutsideTheirListsSelectNothing) {
    for (const SettingsWrite& write :
         writeMainDialogClose(m_userSettings, ActualSettings{9}, CalcSettings{7}, {}))
        ASSERT_FALSE(write.failed());
    open();
    EXPECT_EQ(get<QComboBox>(IdActualUnit)->currentIndex(), -1);
    EXPECT_EQ(get<QComboBox>(IdUnit)->currentIndex(), -1);
    EXPECT_EQ(text(IdActual), "Invalid ComboBox Selection");
    EXPECT_EQ(text(IdCountable), "0");
    // Calculate, ready in every other respect, only moves the focus.
    get<QRadioButton>(IdStartLeft)->setChecked(true);
    get<QRadioButton>(IdPlus)->setChecked(true);
    type(IdAmount, "5");
    get<QRadioButton>(IdPlus)->setFocus();
    click(IdCalculate);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(get<QLineEdit>(IdAmount)->hasFocus());
    EXPECT_EQ(m_dlg->side(Side::Right).selectedDate(), TDate(4, 7, 2024));
    EXPECT_EQ(m_dlg->lastAction().kind, LastAction::Kind::SelectedDates);
    // Choosing a unit again calculates.
    get<QComboBox>(IdUnit)->setCurrentIndex(0);
    click(IdCalculate);
    EXPECT_EQ(m_dlg->side(Side::Right).selectedDate(), TDate(9, 7, 2024));
}

TEST_F(QuorvelDlgTest, TheYearSpinsArrowsStepTheYear) {
    open();
    auto* spin = qobject_cast<QScrollBar*>(m_dlg->control(IdLeftSpin));
    spin->triggerAction(QAbstractSlider::SliderSingleStepSub); // the upper arrow
    EXPECT_EQ(text(IdLeftTitle), "July, 2025");
    settle();
    spin->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    spin->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(text(IdLeftTitle), "July, 2023");
    EXPECT_EQ(text(IdLeftYear), "2023");
    EXPECT_EQ(text(IdLeftMonth), "Jul");
}

TEST_F(QuorvelDlgTest, AYearSpinPressAtTheLimitShowsItsMessageOnce) {
    // The real box and the real bar: the box swallows the arrow's release, as on a desktop.
    open();
    QtMessageBox realBoxes;
    setMessageBoxService(&realBoxes);
    std::vector<std::string> shown;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.push_back(box->text().toStdString());
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        }
    });
    answerer.start(10);
    enum Arrow { Upper, Lower };
    struct Case {
        int spin, year, dayOfYear, title;
        const char* typedYear;
        const char* typedDay;
        Arrow arrow;
        const char* message;
        const char* shows;
    };
    // clang-format off
    const Case cases[] = {
        {IdRightSpin, IdRightYear, IdRightDayOfYear, IdRightTitle, "3999", "365", Upper,
         "Maximum date of Dec. 31, 3999 exceeded", "December, 3999"},
        {IdLeftSpin, IdLeftYear, IdLeftDayOfYear, IdLeftTitle, "1753", "244", Lower, // 1 Sept
         "Earliest Gregorian date is Sept. 14, 1752", "September, 1752"},
    };
    // clang-format on
    for (const Case& c : cases) {
        shown.clear();
        type(c.year, QString::fromLatin1(c.typedYear));
        type(c.dayOfYear, QString::fromLatin1(c.typedDay));
        auto* spin = get<QScrollBar>(c.spin);
        const QPoint arrow(spin->width() / 2, c.arrow == Upper ? 1 : spin->height() - 2);
        QTest::mousePress(spin, Qt::LeftButton, {}, arrow);
        QTest::qWait(1200); // the bar starts repeating after its own half-second delay
        EXPECT_EQ(shown, std::vector<std::string>{c.message}) << c.typedYear;
        EXPECT_EQ(text(c.title), c.shows);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, arrow);
    }
    setMessageBoxService(&m_boxes);
}

TEST_F(QuorvelDlgTest, OneChoiceShowsEachMessageOnce) {
    open();
    for (const char* month : {"Mar", "Sep"}) {
        type(IdLeftYear, "2024");
        type(IdLeftDayOfYear, "279"); // 5 October
        type(IdLeftYear, "1752");
        m_boxes.clear();
        auto* list = get<QComboBox>(IdLeftMonth);
        const int index = list->findText(QString::fromLatin1(month));
        list->setCurrentIndex(index);
        emit list->activated(index);
        EXPECT_EQ(messages(), std::vector<std::string>{"Earliest Gregorian date is Sept. 14, 1752"})
            << month;
        EXPECT_EQ(text(IdLeftTitle), "September, 1752");
        EXPECT_EQ(text(IdLeftDay), "14");
    }
}

TEST_F(QuorvelDlgTest, TodayFollowsTheClock) {
    open();
    type(IdLeftYear, "2030");
    clock::setTodayOverride(clock::LocalDate{2024, 7, 5});
    click(IdRightToday);
    EXPECT_EQ(m_dlg->side(Side::Right).selectedDate(), TDate(5, 7, 2024));
    EXPECT_EQ(m_dlg->TodayText(), "Fri, Jul 5, 2024");
    EXPECT_TRUE(m_dlg->view(Side::Right).cells()[5]->today); // Friday 5 July, first row
    EXPECT_EQ(text(IdLeftTitle), "July, 2030");
}

} // namespace
} // namespace quorvel::testing

namespace quorvel::testing {
namespace {

class MarkingTest : public DialogFixture {};

TEST_F(MarkingTest, AMarkedHolidayShowsAtOnceAndHoversWithItsDescription) {
    open();
    whenShown<HolidayDlg>([](HolidayDlg& dialog) {
        QTest::keyClicks(dialog.control(210), QStringLiteral("Picnic"));
        qobject_cast<QAbstractButton*>(dialog.control(1))->click();
    });
    m_dlg->command(CmdMarkLeft); // Mark as Holiday, left view: Thursday 4 July 2024
    EXPECT_TRUE(m_dlg->holidays().IsHoliday(TDate(4, 7, 2024)));
    EXPECT_TRUE(m_dlg->view(Side::Left).cells()[4]->holiday);
    EXPECT_TRUE(m_dlg->view(Side::Right).cells()[4]->holiday);
    EXPECT_TRUE(m_dlg->enablingState().leftIsHoliday);
    QTest::mouseMove(m_dlg.get(), cellOf(Side::Left, 4));
    m_dlg->hoverHint().tick();
    ASSERT_NE(m_dlg->hoverHint().hint(), nullptr);
    EXPECT_EQ(m_dlg->hoverHint().hint()->text(), "Picnic");

    m_dlg->command(CmdUnmarkLeft); // and unmarked again
    EXPECT_FALSE(m_dlg->holidays().IsHoliday(TDate(4, 7, 2024)));
    EXPECT_FALSE(m_dlg->view(Side::Left).cells()[4]->holiday);
}

} // namespace
} // namespace quorvel::testing

namespace quorvel::testing {
namespace {

class BusyTest : public DialogFixture {
protected:
    // A same-date holiday in every year from 1753 to 3999: a reload long enough to pump events.
    void addEveryYear(int month, int day, const std::string& description) {
        HolidayRow row;
        row.year = 2024;
        row.month = month;
        row.day = day;
        row.description = description;
        row.fromYear = 1753;
        row.thruYear = 3999;
        row.recurType = "1";
        ASSERT_EQ(openTable()->insert(row).outcome, HolidayStore::Insert::Stored);
    }
};

// A reload dispatches events, so a user's clicks, keys and close arrive while it runs: none may
// act.
TEST_F(BusyTest, DuringAReloadInputAndClosingDoNothingAndTheFileCommandsAreOff) {
    addEveryYear(1, 1, "New Year");
    addEveryYear(7, 4, "Fourth");
    open();
    int menus = 0;
    QObject::connect(m_dlg.get(), &QuorvelDlg::contextMenuRequested, [&menus] { ++menus; });
    bool ranWhileBusy = false;
    EnablingState during;
    bool closedWhileBusy = true;
    bool todayWhileBusy = true;
    QTimer whileBusy; // the first tick that finds the window busy acts as the user
    whileBusy.setInterval(0);
    QObject::connect(&whileBusy, &QTimer::timeout, m_dlg.get(), [&] {
        if (!m_dlg->isBusy() || ranWhileBusy)
            return;
        ranWhileBusy = true;
        during = m_dlg->enablingState();
        closedWhileBusy = m_dlg->closeRequest(true);
        todayWhileBusy = get<QPushButton>(IdLeftToday)->isEnabled();
        QTest::mouseClick(m_dlg.get(), Qt::LeftButton, {}, cellOf(Side::Right, 10));
        QTest::mouseClick(m_dlg.get(), Qt::RightButton, {}, cellOf(Side::Left, 10));
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QCoreApplication::sendEvent(m_dlg.get(), &menuKey);
    });
    whileBusy.start();
    m_boxes.answer(MessageBoxAnswer::Ok); // the fixture runs without instance slots: "No Semaphore
    m_boxes.answer(MessageBoxAnswer::Ok); // Handle"; then "This holiday is recurring ..."
    m_dlg->command(CmdUnmarkLeft);        // Unmark the left view's 4 July: a reload
    whileBusy.stop();

    ASSERT_TRUE(ranWhileBusy);
    EXPECT_FALSE(m_dlg->holidays().IsHoliday(TDate(4, 7, 2024)));
    EXPECT_TRUE(during.busy);
    EXPECT_FALSE(closedWhileBusy);
    EXPECT_FALSE(todayWhileBusy); // the inputs are off while busy
    for (const int id : {CmdCount, CmdImportHolidays, CmdExportHolidays, CmdAddHolidaySet})
        EXPECT_FALSE(commandState(id, during).enabled) << id;
    EXPECT_EQ(m_dlg->side(Side::Right).selectedDate(), TDate(4, 7, 2024));
    EXPECT_EQ(menus, 0);

    QTest::mouseClick(m_dlg.get(), Qt::RightButton, {}, cellOf(Side::Left, 10));
    QTest::mouseClick(m_dlg.get(), Qt::LeftButton, {}, cellOf(Side::Right, 10));
    EXPECT_EQ(menus, 1); // afterwards the same input acts
    EXPECT_EQ(m_dlg->side(Side::Right).selectedDate(), TDate(10, 7, 2024));
    EXPECT_TRUE(commandState(CmdImportHolidays, m_dlg->enablingState()).enabled);
}

} // namespace
} // namespace quorvel::testing

namespace quorvel::testing {
namespace {

class ClipboardTest : public DialogFixture {};

TEST_F(ClipboardTest, ACopiedDatePastesIntoTheOtherSideAndEnablesPaste) {
    open();
    QGuiApplication::clipboard()->setText(QStringLiteral("no date here"));
    EXPECT_FALSE(m_dlg->enablingState().clipboardHasDate);
    type(IdLeftYear, "1999");
    m_dlg->command(CmdCopyLeft); // Copy Date, left
    EXPECT_TRUE(m_dlg->enablingState().clipboardHasDate);
    m_dlg->command(CmdPasteRight); // Paste Date, right
    EXPECT_EQ(m_dlg->side(Side::Right).selectedDate(), TDate(4, 7, 1999));
    EXPECT_EQ(text(IdRightTitle), "July, 1999");
    EXPECT_EQ(text(IdCountable), "0");
    EXPECT_TRUE(messages().empty());
}

} // namespace
} // namespace quorvel::testing

namespace quorvel::testing {
namespace {

class HolidayFilesTest : public DialogFixture {};

TEST_F(HolidayFilesTest, AnImportedEventShowsInTheCalendarsAtOnce) {
    const std::string ics = m_dir.file("picnic.ics");
    std::ofstream(ics) << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
                          "BEGIN:VEVENT\r\nUID:picnic@test\r\nDTSTAMP:20240101T000000Z\r\n"
                          "DTSTART;VALUE=DATE:20240710\r\nSUMMARY:Picnic\r\nEND:VEVENT\r\n"
                          "END:VCALENDAR\r\n";
    open();
    whenShown<QFileDialog>([&ics](QFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(ics));
        static_cast<QDialog&>(dialog).accept(); // as the Open button does
    });
    m_dlg->command(CmdImportHolidays);
    EXPECT_TRUE(m_dlg->holidays().IsHoliday(TDate(10, 7, 2024)));
    EXPECT_TRUE(m_dlg->view(Side::Left).cells()[10]->holiday); // 10 July 2024, a Wednesday
    ASSERT_FALSE(m_boxes.shown().empty());
    EXPECT_EQ(m_boxes.shown().back().caption, "Import Holidays");
    EXPECT_TRUE(get<QPushButton>(IdLeftToday)->isEnabled()); // the reload ended
}

} // namespace
} // namespace quorvel::testing

namespace quorvel::testing {
namespace {

TEST_F(HolidayFilesTest, AHolidaySetAddsItsHolidaysForTheYearsChosen) {
    HelpBesideProgram beside; // the sets are installed where the help is
    open();
    whenShown<HolidaySetDlg>([](HolidaySetDlg& dialog) {
        const auto found =
            dialog.countries()->findItems(QStringLiteral("United States"), Qt::MatchContains);
        ASSERT_FALSE(found.isEmpty());
        dialog.countries()->setCurrentItem(found.front());
        dialog.fromYear()->setValue(2024);
        dialog.thruYear()->setValue(2024);
        dialog.accept();
    });
    m_dlg->command(CmdAddHolidaySet);
    EXPECT_TRUE(m_dlg->holidays().IsHoliday(TDate(4, 7, 2024)));   // Independence Day
    EXPECT_TRUE(m_dlg->holidays().IsHoliday(TDate(28, 11, 2024))); // Thanksgiving Day
    EXPECT_FALSE(m_dlg->holidays().IsHoliday(TDate(4, 7, 2025)));
    EXPECT_TRUE(m_dlg->view(Side::Left).cells()[4]->holiday);
    ASSERT_FALSE(m_boxes.shown().empty());
    EXPECT_EQ(m_boxes.shown().back().caption, "Add Holiday Set");
}

} // namespace
} // namespace quorvel::testing
