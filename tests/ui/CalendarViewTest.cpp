/*
 * Works the calendar views inside a real dialog, with key presses and mouse clicks, and reads the
 * results from the dialog's fields, its message boxes and the accessibility interface. Each test
 * calls open() before it touches a view. The fixture collects the message boxes in m_boxes, and
 * they pile up until cleared, so a test that counts messages has to clear them after its
 * preparation steps.
 */
#include "ui/CalendarView.h"

#include "DialogDriver.h"
#include "ui/QuorvelTemplate.h"

#include <QAccessible>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <utility>

namespace quorvel::testing {
namespace {

class CalendarViewTest : public DialogFixture {
protected:
    CalendarView* view(Side side) { return m_dlg->calendarView(side); }
    // Focuses the view before sending it the key, so a test need not tab there first.
    void press(Side side, Qt::Key key) {
        view(side)->setFocus();
        QTest::keyClick(view(side), key);
    }
    // Shows `date` on the left side as a user would: its month, its year, then its day.
    void showLeft(TDate date) {
        // The month has to come before the year: with July still shown, typing 1752 would be
        // refused, because July 1752 lies before the range. The day goes last, since the earlier
        // steps can move or drop it. List indexes start at 0, hence the subtractions.
        choose(IdLeftMonth, date.month() - 1);
        type(IdLeftYear, QString::number(date.year()));
        choose(IdLeftDay, date.day() - 1);
        // The steps above can raise messages of their own, for example when typing 1752 moves the
        // 4th to the 14th; they must not count against the test.
        m_boxes.clear();
    }
    void choose(int listId, int index) {
        auto* list = get<QComboBox>(listId);
        list->setCurrentIndex(index);
        // QComboBox emits activated just for a user's choice and not for setCurrentIndex(), so the
        // signal is sent by hand.
        emit list->activated(index);
    }
    static QAccessibleInterface* face(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
};

TEST_F(CalendarViewTest, EachViewTakesTheFocusAfterItsTodayButton) {
    open();
    for (Side side : {Side::Left, Side::Right}) {
        auto* today = get<QPushButton>(side == Side::Left ? IdLeftToday : IdRightToday);
        today->setFocus();
        QTest::keyClick(today, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), view(side));
    }
    // A click on a day hands the keys to its view.
    get<QLineEdit>(IdAmount)->setFocus();
    // The click goes to the dialog at the cell's position, not to the view widget itself.
    QTest::mouseClick(m_dlg.get(), Qt::LeftButton, {}, cellOf(Side::Left, 10));
    EXPECT_EQ(QApplication::focusWidget(), view(Side::Left));
}

// The steps build on one another, so their order matters: page down starts from the 1 August that
// the step before it reached. The left side stays on 4 July, and the count is the distance from
// there in either direction: 12 July gives 8, and 30 June gives 4.
TEST_F(CalendarViewTest, KeysMoveTheSelectionAndRefreshTheSide) {
    open(); // both sides on Thursday 4 July 2024
    struct Step {
        Qt::Key key;
        const char* title;
        const char* day;
        const char* dayOfYear;
        const char* countable;
    };
    // clang-format off
    const Step steps[] = {
        {Qt::Key_Right,    "July, 2024",      "5",  "187", "1"},
        {Qt::Key_Down,     "July, 2024",      "12", "194", "8"},
        {Qt::Key_End,      "July, 2024",      "31", "213", "27"},
        {Qt::Key_Right,    "August, 2024",    "1",  "214", "28"},
        {Qt::Key_PageDown, "September, 2024", "1",  "245", "59"},
        {Qt::Key_Up,       "August, 2024",    "25", "238", "52"},
        {Qt::Key_Home,     "August, 2024",    "1",  "214", "28"},
        {Qt::Key_PageUp,   "July, 2024",      "1",  "183", "3"},
        {Qt::Key_Left,     "June, 2024",      "30", "182", "4"},
    };
    // clang-format on
    for (const Step& step : steps) {
        press(Side::Right, step.key);
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
        EXPECT_EQ(text(IdRightTitle), step.title);
        EXPECT_EQ(text(IdRightDay), step.day);
        EXPECT_EQ(text(IdRightDayOfYear), step.dayOfYear);
        EXPECT_EQ(text(IdCountable), step.countable);
    }
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(m_dlg->side(Side::Left).selectedDate(), TDate(4, 7, 2024)); // the other side stays
    EXPECT_EQ(m_dlg->lastAction().kind, LastAction::Kind::SelectedDates);
}

TEST_F(CalendarViewTest, TheRangeEndsTellOncePerPress) {
    open();
    // clang-format off
    const std::pair<TDate, Qt::Key> refused[] = {
        {TDate(14, 9, 1752),  Qt::Key_Left},   {TDate(20, 9, 1752),  Qt::Key_Up},
        {TDate(20, 9, 1752),  Qt::Key_PageUp}, {TDate(31, 12, 3999), Qt::Key_Right},
        {TDate(28, 12, 3999), Qt::Key_Down},   {TDate(28, 12, 3999), Qt::Key_PageDown},
    };
    // clang-format on
    for (const auto& [from, key] : refused) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        showLeft(from);
        press(Side::Left, key);
        EXPECT_EQ(messages().size(), 1u);
        EXPECT_EQ(m_dlg->side(Side::Left).selectedDate(), from);
        ASSERT_FALSE(m_boxes.shown().empty());
        EXPECT_EQ(m_boxes.shown()[0].caption, "Error");
        EXPECT_EQ(m_boxes.shown()[0].flags, MbIconExclamation);
    }
    // showLeft() cleared the earlier boxes, so just the message of the last pair is left.
    EXPECT_EQ(messages(), std::vector<std::string>{"Maximum date of Dec. 31, 3999 exceeded"});
}

TEST_F(CalendarViewTest, The14thOfSeptember1752IsTheFirstDayKeysAndClicksReach) {
    open();
    const std::string earliest = "Earliest Gregorian date is Sept. 14, 1752";
    showLeft(TDate(15, 9, 1752));
    press(Side::Left, Qt::Key_Left);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(text(IdLeftDay), "14");
    press(Side::Left, Qt::Key_Left);
    EXPECT_EQ(messages(), std::vector<std::string>{earliest});
    EXPECT_EQ(text(IdLeftDay), "14");
    m_boxes.clear();
    QTest::mouseClick(m_dlg.get(), Qt::LeftButton, {}, cellOf(Side::Left, 13));
    EXPECT_EQ(messages(), std::vector<std::string>{earliest});
    // Moves off the 14th so that Home has somewhere to go.
    QTest::mouseClick(m_dlg.get(), Qt::LeftButton, {}, cellOf(Side::Left, 20));
    m_boxes.clear();
    press(Side::Left, Qt::Key_Home);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(text(IdLeftDayOfYear), "258");
    showLeft(TDate(13, 10, 1752));
    press(Side::Left, Qt::Key_PageUp);
    EXPECT_EQ(messages(), std::vector<std::string>{earliest});
    EXPECT_EQ(text(IdLeftDay), "14");
}

TEST_F(CalendarViewTest, AViewSpeaksItsSelectedDayAndItsHoliday) {
    addHoliday(2027, 3, 17, "St Patrick's Day");
    open();
    showLeft(TDate(16, 3, 2027));
    QAccessibleInterface* left = face(view(Side::Left));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->role(), QAccessible::Table);
    EXPECT_EQ(left->text(QAccessible::Name), "Left calendar");
    EXPECT_EQ(left->text(QAccessible::Value), "Tuesday 16 March 2027");
    press(Side::Left, Qt::Key_Right);
    const QString spoken = QStringLiteral("Wednesday 17 March 2027, holiday: St Patrick's Day");
    EXPECT_EQ(left->text(QAccessible::Value), spoken);
    EXPECT_EQ(left->text(QAccessible::Description),
              "March 2027, selected " + spoken + ", 2027-03-17");
    QAccessibleTextInterface* asText = left->textInterface();
    ASSERT_TRUE(asText);
    EXPECT_EQ(asText->text(0, asText->characterCount()), spoken);
    // Without a day the view says so.
    showLeft(TDate(31, 1, 2027));
    // The button drops the 31st because February lacks it; the page down key would have selected
    // the 28th instead.
    QTest::mouseClick(get<QPushButton>(IdLeftNext), Qt::LeftButton);
    EXPECT_EQ(left->text(QAccessible::Value), "no date selected");
    EXPECT_EQ(left->text(QAccessible::Description), "February 2027, no date selected");
}

TEST_F(CalendarViewTest, AFocusedViewIsFramed) {
    open();
    CalendarView* left = view(Side::Left);
    // A point one pixel inside the view's left border at half height, where the frame is drawn, in
    // the coordinates of the grabbed dialog.
    const QPoint edge = left->geometry().topLeft() + QPoint(1, left->height() / 2);
    get<QLineEdit>(IdAmount)->setFocus();
    const QColor unfocused = m_dlg->grab().toImage().pixelColor(edge);
    left->setFocus();
    const QColor focused = m_dlg->grab().toImage().pixelColor(edge);
    EXPECT_EQ(focused, left->palette().color(QPalette::Highlight));
    EXPECT_NE(unfocused, focused);
}

// The view reports the menu as its accessible child while it is showing, and has no children
// before and after that.
TEST_F(CalendarViewTest, AShownContextMenuIsTheViewsChild) {
    open();
    QMenu menu;
    menu.addAction(QStringLiteral("Copy Date"));
    view(Side::Right)->setContextMenu(&menu);
    QAccessibleInterface* right = face(view(Side::Right));
    EXPECT_EQ(right->childCount(), 0);
    menu.popup(m_dlg->mapToGlobal(m_dlg->viewRect(Side::Right).center()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    ASSERT_EQ(right->childCount(), 1);
    EXPECT_EQ(right->child(0)->object(), &menu);
    EXPECT_EQ(right->indexOfChild(right->child(0)), 0);
    menu.hide();
    EXPECT_EQ(right->childCount(), 0);
    // The menu lives on the stack and dies before the fixture's dialog, so the view has to let go
    // of it first.
    view(Side::Right)->setContextMenu(nullptr);
    menu.setParent(nullptr);
}

} // namespace
} // namespace quorvel::testing
