/*
 * Tests marking and unmarking holidays against a real store and calendar, with a host that fills
 * in the real Mark Holiday dialog and logs the calls made on it. A test runs a command, then
 * compares the host's log, the message boxes shown, the stored rows and the calendar's marks.
 * Answers to message boxes are queued before the command that asks. The mark() and unmark()
 * helpers empty the host's log but not the record of boxes, so a test that counts boxes over
 * several commands clears them itself.
 */
#include "ui/HolidayCommands.h"

#include "ScriptedMessageBox.h"
#include "WhenShown.h"
#include "WindowFixture.h"
#include "dialogs/HolidayDlg.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/storage/HolidayStore.h"
#include "platform/InstanceSemaphore.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using testing::ScriptedMessageBox;
using testing::whenShown;

// Control ids of the dialog's buttons, not the codes in the stored rows: SameDate, id 217, is
// stored as recurType "1", and SameWeekDay, id 224, as "2".
enum : int { Recurring = 211, SameDate = 217, SameWeekDay = 224, GoodFriday = 263, Easter = 264 };

// What the user enters in the Mark Holiday dialog; rule 0 keeps the default.
struct Typed {
    // The tests fill this struct by position, so the order of the fields matters. An empty string
    // types nothing and leaves its field as the dialog set it.
    const char* description = "";
    bool recurring = false;
    int rule = 0;
    const char* from = "";
    const char* thru = "";
    bool uncheckRecurring = false; // clicks "Recurring" once more before OK
};

// The main dialog's side of the commands: the real Mark Holiday dialog, filled in as `typed`
// says (or cancelled), and a log of everything else asked of it.
class Host : public HolidayCommandHost {
public:
    std::optional<Typed> typed;
    std::vector<std::string> calls;

    // The filling is arranged before run(), which returns only after the dialog has closed; the
    // callback acts while it is open. Id 1 presses OK and id 2 cancels.
    std::optional<HolidayEntry> askHolidayEntry(TDate date) override {
        calls.push_back("ask");
        const std::optional<Typed> fill = typed;
        whenShown<HolidayDlg>([fill](HolidayDlg& dialog) {
            if (!fill) {
                button(dialog, 2)->click();
                return;
            }
            QTest::keyClicks(dialog.control(IdcHolidayDescription), fill->description);
            if (fill->recurring)
                button(dialog, Recurring)->click();
            if (fill->rule)
                button(dialog, fill->rule)->click();
            QTest::keyClicks(dialog.control(IdcFromYear), fill->from);
            QTest::keyClicks(dialog.control(IdcThruYear), fill->thru);
            // The box goes off only after the rule and years are entered, so OK is pressed with a
            // rule still chosen on a holiday that does not recur.
            if (fill->uncheckRecurring)
                button(dialog, Recurring)->click();
            button(dialog, 1)->click();
        });
        return HolidayDlg::run(nullptr, date);
    }
    void setWaitCursor(bool on) override { calls.push_back(on ? "wait" : "unwait"); }
    // The two halves of a reload are logged separately, so the log shows what happens around and
    // between them.
    void beginReload() override { calls.push_back("reload{"); }
    void endReload() override { calls.push_back("}reload"); }
    void holidaysChanged() override { calls.push_back("changed"); }
    void showConflicts() override { calls.push_back("conflicts"); }

private:
    static QAbstractButton* button(HolidayDlg& dialog, int id) {
        return qobject_cast<QAbstractButton*>(dialog.control(id));
    }
};

using Calls = std::vector<std::string>;
// A single date goes into the calendar in place, hence no reload pair. "changed" comes last, after
// the wait cursor is gone.
const Calls SingleChange{"ask", "wait", "unwait", "changed"};
const Calls RecurringChange{"ask", "wait", "reload{", "}reload", "unwait", "changed"};

class HolidayCommandsTest : public testing::WindowFixture {
protected:
    // Takes a slot as the running program would, so the commands find a single instance until a
    // test acquires another.
    HolidayCommandsTest() { EXPECT_TRUE(m_semaphore.tryAcquire()); }

    // Returns what the command returns: false when it is refused, cancelled, declined at a
    // question or finds its base date taken. The log is emptied first, so it covers this command
    // alone.
    bool mark(TDate date, Typed typed) {
        m_host.typed = typed;
        m_host.calls.clear();
        return m_commands.MarkHoliday(date);
    }
    bool unmark(TDate date) {
        m_host.calls.clear();
        return m_commands.UnmarkHoliday(date);
    }
    std::vector<HolidayRow> rows() {
        std::vector<HolidayRow> all;
        // The result of readAll() tests true on failure, hence EXPECT_FALSE.
        EXPECT_FALSE(m_store->readAll(all));
        return all;
    }
    bool marked(int year, int month, int day) const {
        return m_calendar.IsHoliday(year, month, day);
    }

    ScriptedMessageBox m_boxes;
    InstanceSemaphore m_semaphore;
    std::unique_ptr<HolidayStore> m_store = openTable();
    HolidayCalendar m_calendar;
    Host m_host;
    // Must stay below the members it is built from: it dereferences m_store, which has to be open
    // by then.
    HolidayCommands m_commands{m_host, *m_store, m_calendar, &m_semaphore};
};

TEST_F(HolidayCommandsTest, ASecondInstanceRefusesMarkingAndUnmarking) {
    ASSERT_TRUE(mark(TDate(24, 12, 2024), {"Eve"}));
    // A second slot taken within the same process is enough to look like another running instance.
    InstanceSemaphore second;
    ASSERT_TRUE(second.tryAcquire());
    m_boxes.clear();

    EXPECT_FALSE(mark(TDate(25, 12, 2024), {"Christmas"}));
    EXPECT_FALSE(unmark(TDate(24, 12, 2024)));
    // unmark() emptied the log first, so this speaks for the unmark: it is refused before even the
    // wait cursor is set.
    EXPECT_TRUE(m_host.calls.empty());
    ASSERT_EQ(m_boxes.shown().size(), 2u);
    for (const auto& shown : m_boxes.shown()) {
        EXPECT_EQ(shown.text,
                  "Only one instance of Quorvel can be running to mark/unmark holidays");
        EXPECT_EQ(shown.caption, "Check for Single Instance");
        EXPECT_EQ(shown.flags, MbIconStop);
    }
    // Only the Eve marked before the second instance came is stored: the refused mark added no row
    // and the refused unmark removed none.
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_TRUE(marked(2024, 12, 24));
    EXPECT_FALSE(marked(2024, 12, 25));
}

TEST_F(HolidayCommandsTest, ASingleHolidayIsMarkedInPlaceAndAnEmptyDescriptionIsUnnamed) {
    ASSERT_TRUE(mark(TDate(24, 12, 2024), {""}));
    EXPECT_EQ(m_host.calls, SingleChange);
    EXPECT_EQ(m_calendar.HolidayDescription(2024, 12, 24), "Unnamed holiday"); // the hover text
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].description, "Unnamed holiday");
    // An empty recurType is how a row says that its holiday does not recur.
    EXPECT_EQ(stored[0].recurType, "");
    EXPECT_TRUE(m_boxes.shown().empty());

    // Cancel changes nothing and asks nothing more.
    m_host.typed.reset();
    // The command is called directly here because mark() would set typed again, so the log has to
    // be emptied by hand.
    m_host.calls.clear();
    EXPECT_FALSE(m_commands.MarkHoliday(TDate(31, 12, 2024)));
    EXPECT_EQ(m_host.calls, Calls{"ask"});
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(HolidayCommandsTest, ARecurringHolidayReloadsAndStoresItsYearsInOrder) {
    // The years are entered backwards, from 2030 through 1990; the row must hold them as 1990 to
    // 2030.
    ASSERT_TRUE(mark(TDate(4, 7, 2024), {"Fourth", true, SameDate, "2030", "1990"}));
    EXPECT_EQ(m_host.calls, RecurringChange);
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].fromYear, 1990);
    EXPECT_EQ(stored[0].thruYear, 2030);
    EXPECT_EQ(stored[0].recurType, "1");
    // Both end years belong to the range; the years just outside it, 1989 and 2031, stay unmarked.
    EXPECT_TRUE(marked(1990, 7, 4) && marked(2030, 7, 4));
    EXPECT_FALSE(marked(1989, 7, 4) || marked(2031, 7, 4));
    EXPECT_EQ(m_calendar.HolidayDescription(2000, 7, 4), "Fourth");
}

TEST_F(HolidayCommandsTest, AGoodFridayOnAnotherDateAsksForTheCorrection) {
    const Typed goodFriday{"Good Friday", true, GoodFriday, "2020", "2030"};
    // Good Friday in 2024 fell on 29 March, so 1 April raises the question. With no answer queued
    // it counts as declined, and the command stops before the wait cursor.
    EXPECT_FALSE(mark(TDate(1, 4, 2024), goodFriday)); // No
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(m_host.calls, Calls{"ask"});
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(
        m_boxes.shown()[0].text,
        "Selected date is not Good Friday\nCorrect date will be used for base date\nContinue?");
    EXPECT_EQ(m_boxes.shown()[0].caption, "Caution");
    EXPECT_EQ(m_boxes.shown()[0].flags, MbYesNo | MbIconQuestion);

    m_boxes.answer(MessageBoxAnswer::Yes);
    ASSERT_TRUE(mark(TDate(1, 4, 2024), goodFriday));
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    // The corrected base date is the feast in the year of the selected date: 1 April 2024 becomes
    // 29 March 2024.
    EXPECT_EQ(std::tie(stored[0].year, stored[0].month, stored[0].day),
              std::make_tuple(2024, 3, 29));
    EXPECT_TRUE(marked(2020, 4, 10) && marked(2024, 3, 29) && marked(2030, 4, 19));
    EXPECT_FALSE(marked(2024, 4, 1));
}

TEST_F(HolidayCommandsTest, AMarkOnAStoredBaseDateSaysSoAndStoresNothing) {
    m_boxes.answer(MessageBoxAnswer::Yes);
    ASSERT_TRUE(mark(TDate(29, 3, 2024), {"Good Friday", true, GoodFriday, "2024", "2030"}));
    const auto before = rows();
    m_boxes.clear();
    m_boxes.answer(MessageBoxAnswer::Yes); // use the feast's date: 29 March 2024 again
    // The clash appears only after the correction: 1 April is free, but it turns into 29 March
    // 2024, the base date of the first row.
    EXPECT_FALSE(mark(TDate(1, 4, 2024), {"Good Friday", true, GoodFriday, "2000", "2040"}));
    ASSERT_EQ(m_boxes.shown().size(), 2u);
    EXPECT_EQ(m_boxes.shown()[1],
              (ScriptedMessageBox::Shown{"A holiday definition with that base date is already "
                                         "stored",
                                         "Mark Holiday", MbOk | MbIconExclamation}));
    // The stored row keeps its years 2024 to 2030; the refused 2000 to 2040 neither replaces nor
    // widens them.
    const auto after = rows();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(std::tie(after[0].fromYear, after[0].thruYear),
              std::tie(before[0].fromYear, before[0].thruYear));
    // 21 April 2000 was Good Friday and would be marked had the wider range been taken.
    EXPECT_FALSE(marked(2000, 4, 21));
    EXPECT_EQ(std::count(m_host.calls.begin(), m_host.calls.end(), "changed"), 0);
}

// The stored base date may lie before the calendar's first day while the marks may not: the row
// holds 29 March 1752, yet the first Easter marked is 22 April 1753.
TEST_F(HolidayCommandsTest, EasterIn1752IsCorrectedAndMarkedFrom1753On) {
    m_boxes.answer(MessageBoxAnswer::Yes);
    ASSERT_TRUE(mark(TDate(25, 12, 1752), {"Easter", true, Easter, "1752", "1760"}));
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text,
              "Selected date is not Easter\nCorrect date will be used for base date\nContinue?");
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(std::tie(stored[0].year, stored[0].month, stored[0].day),
              std::make_tuple(1752, 3, 29));
    EXPECT_FALSE(marked(1752, 3, 29)); // before the first Gregorian date
    EXPECT_TRUE(marked(1753, 4, 22));
}

TEST_F(HolidayCommandsTest, EasterWithRecurringUncheckedAgainMarksTheSelectedDateOnly) {
    Typed picnic{"Picnic", true, Easter, "2020", "2030"};
    picnic.uncheckRecurring = true;
    // 4 July is not Easter, but the rule left chosen counts for nothing once Recurring is off: no
    // question, no correction, and the selected date is stored with an empty recurType.
    ASSERT_TRUE(mark(TDate(4, 7, 2024), picnic));
    EXPECT_TRUE(m_boxes.shown().empty()); // no "not Easter" question
    EXPECT_EQ(m_host.calls, SingleChange);
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(std::tie(stored[0].month, stored[0].day, stored[0].recurType),
              std::make_tuple(7, 4, std::string()));
}

// Days 29 to 31 form week 5. Not every month has a fifth Tuesday, but each has a last one, so a
// rule read as "last" finds a date every time.
TEST_F(HolidayCommandsTest, AWeekFiveDateAlwaysMeansTheLastWeek) {
    // Tuesday 31 December 2024 lies in week 5, so the rule is the last Tuesday of December.
    ASSERT_TRUE(mark(TDate(31, 12, 2024), {"Year end", true, SameWeekDay, "2024", "2026"}));
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].recurType, "2");
    EXPECT_EQ(stored[0].recurParm, "1");
    EXPECT_TRUE(marked(2025, 12, 30) && marked(2026, 12, 29)); // the last Tuesdays
}

TEST_F(HolidayCommandsTest, UnmarkingARecurringHolidayWarnsAndRemovesEveryOccurrence) {
    ASSERT_TRUE(mark(TDate(4, 7, 2024), {"Fourth", true, SameDate, "2020", "2030"}));
    ASSERT_TRUE(mark(TDate(24, 12, 2024), {"Eve"}));

    // The date is an occurrence in 2026, not the base date in 2024; any occurrence leads to the
    // whole definition. The warning comes before any work, so declining it leaves the log empty.
    EXPECT_FALSE(unmark(TDate(4, 7, 2026))); // Cancel
    EXPECT_TRUE(m_host.calls.empty());
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text,
              "This holiday is recurring - all occurrences will be unmarked");
    EXPECT_EQ(m_boxes.shown()[0].caption, "Unmark Holiday");
    EXPECT_EQ(rows().size(), 2u);

    m_boxes.answer(MessageBoxAnswer::Ok);
    ASSERT_TRUE(unmark(TDate(4, 7, 2026)));
    // The same sequence as for marking a recurring holiday, but without "ask", since unmarking
    // opens no dialog.
    EXPECT_EQ(m_host.calls, (Calls{"wait", "reload{", "}reload", "unwait", "changed"}));
    EXPECT_FALSE(marked(2020, 7, 4) || marked(2024, 7, 4) || marked(2030, 7, 4));
    EXPECT_TRUE(marked(2024, 12, 24));

    // A single holiday goes alone, without a reload.
    m_boxes.clear();
    ASSERT_TRUE(unmark(TDate(24, 12, 2024)));
    EXPECT_EQ(m_host.calls, (Calls{"wait", "unwait", "changed"}));
    EXPECT_TRUE(m_boxes.shown().empty());
    EXPECT_TRUE(rows().empty());
}

TEST_F(HolidayCommandsTest, AReloadWithConflictsOffersToShowThem) {
    ASSERT_TRUE(mark(TDate(25, 12, 2025), {"Christmas"}));
    // The yearly rule meets the single Christmas on one date, 25 December 2025, hence one
    // conflict. The mark still succeeds: the question is only about viewing the conflict, and
    // declining it undoes nothing.
    ASSERT_TRUE(mark(TDate(25, 12, 2024), {"Xmas", true, SameDate, "2020", "2030"})); // No
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text, "Holidays conflict; would you like to view conflicts?");
    EXPECT_EQ(m_boxes.shown()[0].caption, "Warning");
    EXPECT_EQ(m_boxes.shown()[0].flags, MbYesNo);
    EXPECT_EQ(m_host.calls, RecurringChange);
    EXPECT_EQ(m_calendar.conflicts().size(), 1u);

    // Every reload that still finds the conflict offers it again.
    m_boxes.answer(MessageBoxAnswer::Yes);
    ASSERT_TRUE(mark(TDate(1, 1, 2024), {"New Year", true, SameDate, "2020", "2030"}));
    Calls expected = RecurringChange;
    // The conflicts are shown last, after "changed", when the holidays have already been reloaded
    // and announced.
    expected.push_back("conflicts");
    EXPECT_EQ(m_host.calls, expected);

    // A single change reloads nothing and so finds nothing to offer.
    m_boxes.clear();
    ASSERT_TRUE(mark(TDate(2, 1, 2024), {"Second"}));
    EXPECT_TRUE(m_boxes.shown().empty());
}

} // namespace
} // namespace quorvel
