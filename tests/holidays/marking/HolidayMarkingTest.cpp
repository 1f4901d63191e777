#include "holidays/marking/HolidayMarking.h"

#include "ScriptedMessageBox.h"
#include "TableTestSupport.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::ScriptedMessageBox;
using testing::TableDir;

std::vector<HolidayRow> readAll(HolidayDB& db) {
    std::vector<HolidayRow> rows;
    HolidayRow row;
    for (DbStatus status = db.firstRow(row); status == StatusOk; status = db.nextRow(row))
        rows.push_back(row);
    return rows;
}

HolidayEntry single(std::string description) {
    HolidayEntry entry;
    entry.description = std::move(description);
    return entry;
}

HolidayEntry recurring(RecurType rule, std::string from, std::string thru) {
    HolidayEntry entry;
    entry.recurring = true;
    entry.rule = rule;
    entry.fromYear = std::move(from);
    entry.thruYear = std::move(thru);
    return entry;
}

struct Marking : ::testing::Test {
    ScriptedMessageBox boxes;
    TableDir t;
    HolidayDB db{t.env};
    HolidayCalendar calendar;
};

TEST_F(Marking, SingleHolidayIsStoredAndMarkedInPlace) {
    ASSERT_EQ(markHoliday(db, calendar, single(""), TDate(24, 12, 2024)), MarkOutcome::Marked);

    EXPECT_TRUE(calendar.IsHoliday(2024, 12, 24));
    EXPECT_EQ(calendar.HolidayDescription(2024, 12, 24), "Unnamed holiday");
    const auto rows = readAll(db);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].description, "Unnamed holiday");
    EXPECT_EQ(rows[0].fromYear, 0);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(Marking, RecurringHolidayReloadsAndReportsConflicts) {
    ASSERT_EQ(markHoliday(db, calendar, single("Christmas Day"), TDate(25, 12, 2024)),
              MarkOutcome::Marked);
    HolidayEntry xmas = recurring(RecurType::SameDate, "2030", "2000");
    xmas.description = "Xmas";
    ASSERT_EQ(markHoliday(db, calendar, xmas, TDate(25, 12, 2000)), MarkOutcome::Marked);

    EXPECT_TRUE(calendar.IsHoliday(2030, 12, 25));
    EXPECT_FALSE(calendar.IsHoliday(2031, 12, 25));
    EXPECT_TRUE(calendar.conflictsFound());
    ASSERT_EQ(calendar.conflicts().size(), 1u);
    EXPECT_EQ(calendar.conflicts()[0], "2024-12-25 already defined as Xmas by base date "
                                       "2000-12-25 - Christmas Day defined by base date "
                                       "2024-12-25 ignored");
    EXPECT_EQ(readAll(db)[0].fromYear, 2000);
}

TEST_F(Marking, FeastOnAnotherDateAsksAndUsesTheFeast) {
    const HolidayEntry goodFriday = recurring(RecurType::GoodFriday, "2020", "2030");

    boxes.answer(MessageBoxAnswer::No);
    EXPECT_EQ(markHoliday(db, calendar, goodFriday, TDate(1, 4, 2024)), MarkOutcome::Declined);
    EXPECT_TRUE(readAll(db).empty());

    boxes.answer(MessageBoxAnswer::Yes);
    EXPECT_EQ(markHoliday(db, calendar, goodFriday, TDate(1, 4, 2024)), MarkOutcome::Marked);
    const auto rows = readAll(db);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::tie(rows[0].year, rows[0].month, rows[0].day), std::make_tuple(2024, 3, 29));
    EXPECT_TRUE(calendar.IsHoliday(2025, 4, 18));
    EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST_F(Marking, ABaseDateAlreadyStoredIsRefusedNotSilentlyDropped) {
    ASSERT_EQ(markHoliday(db, calendar, single("Spring"), TDate(29, 3, 2024)), MarkOutcome::Marked);

    boxes.answer(MessageBoxAnswer::Yes); // 1 April 2024 is not Good Friday: use 29 March
    EXPECT_EQ(markHoliday(db, calendar, recurring(RecurType::GoodFriday, "2020", "2030"),
                          TDate(1, 4, 2024)),
              MarkOutcome::AlreadyDefined);
    const auto rows = readAll(db);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].recurType, "");
    EXPECT_FALSE(calendar.IsHoliday(2025, 4, 18));
}

TEST_F(Marking, UnmarkingARecurringHolidayAsksAndRemovesEveryOccurrence) {
    HolidayEntry fourth = recurring(RecurType::SameDate, "1990", "2030");
    fourth.satSunShift = true;
    ASSERT_EQ(markHoliday(db, calendar, fourth, TDate(4, 7, 2000)), MarkOutcome::Marked);
    ASSERT_EQ(markHoliday(db, calendar, single("Eve"), TDate(24, 12, 2024)), MarkOutcome::Marked);
    ASSERT_TRUE(calendar.IsHoliday(2020, 7, 3)); // 4 July 2020 was a Saturday

    boxes.answer(MessageBoxAnswer::Cancel);
    EXPECT_EQ(unmarkHoliday(db, calendar, TDate(3, 7, 2020)), UnmarkOutcome::Cancelled);
    EXPECT_EQ(readAll(db).size(), 2u);

    boxes.answer(MessageBoxAnswer::Ok);
    EXPECT_EQ(unmarkHoliday(db, calendar, TDate(3, 7, 2020)), UnmarkOutcome::Unmarked);
    EXPECT_FALSE(calendar.IsHoliday(2000, 7, 4));
    EXPECT_FALSE(calendar.IsHoliday(2020, 7, 3));
    EXPECT_TRUE(calendar.IsHoliday(2024, 12, 24));
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text,
              "This holiday is recurring - all occurrences will be unmarked");
    EXPECT_EQ(boxes.shown()[0].caption, "Unmark Holiday");
    EXPECT_EQ(boxes.shown()[0].flags, MbOkCancel);
}

TEST_F(Marking, UnmarkingASingleHolidayRemovesOnlyThatDate) {
    ASSERT_EQ(markHoliday(db, calendar, single("A"), TDate(24, 12, 2024)), MarkOutcome::Marked);
    ASSERT_EQ(markHoliday(db, calendar, single("B"), TDate(31, 12, 2024)), MarkOutcome::Marked);

    EXPECT_EQ(unmarkHoliday(db, calendar, TDate(24, 12, 2024)), UnmarkOutcome::Unmarked);
    EXPECT_FALSE(calendar.IsHoliday(2024, 12, 24));
    EXPECT_TRUE(calendar.IsHoliday(2024, 12, 31));
    EXPECT_EQ(readAll(db).size(), 1u);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(Marking, UnmarkingARowDeletedElsewhereReportsAndKeepsTheDate) {
    ASSERT_EQ(markHoliday(db, calendar, single("A"), TDate(24, 12, 2024)), MarkOutcome::Marked);
    {
        HolidayDB other(t.env);
        HolidayRow key;
        key.year = 2024;
        key.month = 12;
        key.day = 24;
        other.setCurrentRow(key);
        ASSERT_EQ(other.FindRecord(), StatusOk);
        ASSERT_EQ(other.LockRecord(), StatusOk);
        ASSERT_EQ(other.DeleteRecord(), StatusOk);
    }

    EXPECT_EQ(unmarkHoliday(db, calendar, TDate(24, 12, 2024)), UnmarkOutcome::Failed);
    EXPECT_TRUE(calendar.IsHoliday(2024, 12, 24));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, "BDE Error");
}

} // namespace
} // namespace quorvel
