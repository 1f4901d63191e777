#include "holidays/marking/HolidayMarking.h"

#include "ScriptedMessageBox.h"
#include "TableTestSupport.h"

#include <deque>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::ScriptedMessageBox;
using testing::TableDir;

std::vector<HolidayRow> readAll(HolidayStore& store) {
    std::vector<HolidayRow> rows;
    EXPECT_FALSE(store.readAll(rows));
    return rows;
}

// Answers each question as scripted (Yes when nothing is left) and logs what was asked.
class ScriptedQuestions : public ChangeQuestions {
public:
    std::deque<bool> answers;
    std::vector<std::string> asked;

    bool useFeastDate(RecurType feast) override {
        return answer("feast " + std::to_string(notTheFeastMessage(feast)));
    }
    bool useRuleBase(const std::string& question) override { return answer(question); }
    bool unmarkEveryOccurrence() override { return answer("every occurrence"); }
    bool retryLockedRow() override { return answer("retry"); }

private:
    bool answer(std::string question) {
        asked.push_back(std::move(question));
        if (answers.empty())
            return true;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
};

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
    MarkOutcome mark(const HolidayEntry& entry, TDate date) {
        const MarkResult result = markHoliday(*db, calendar, entry, date, questions);
        EXPECT_FALSE(result.error) << (result.error ? result.error->text : "");
        return result.outcome;
    }
    UnmarkResult unmark(TDate date) { return unmarkHoliday(*db, calendar, date, questions); }

    ScriptedMessageBox boxes; // none may be shown
    ScriptedQuestions questions;
    TableDir t;
    std::unique_ptr<HolidayStore> db = testing::openStore(t);
    HolidayCalendar calendar;
};

TEST_F(Marking, SingleHolidayIsStoredAndMarkedInPlace) {
    ASSERT_EQ(mark(single(""), TDate(24, 12, 2024)), MarkOutcome::Marked);

    EXPECT_TRUE(calendar.IsHoliday(2024, 12, 24));
    EXPECT_EQ(calendar.HolidayDescription(2024, 12, 24), "Unnamed holiday");
    const auto rows = readAll(*db);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].description, "Unnamed holiday");
    EXPECT_EQ(rows[0].fromYear, 0);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(Marking, RecurringHolidayReloadsAndReportsConflicts) {
    ASSERT_EQ(mark(single("Christmas Day"), TDate(25, 12, 2024)), MarkOutcome::Marked);
    HolidayEntry xmas = recurring(RecurType::SameDate, "2030", "2000");
    xmas.description = "Xmas";
    ASSERT_EQ(mark(xmas, TDate(25, 12, 2000)), MarkOutcome::Marked);

    EXPECT_TRUE(calendar.IsHoliday(2030, 12, 25));
    EXPECT_FALSE(calendar.IsHoliday(2031, 12, 25));
    EXPECT_TRUE(calendar.conflictsFound());
    ASSERT_EQ(calendar.conflicts().size(), 1u);
    EXPECT_EQ(calendar.conflicts()[0], "2024-12-25 already defined as Xmas by base date "
                                       "2000-12-25 - Christmas Day defined by base date "
                                       "2024-12-25 ignored");
    EXPECT_EQ(readAll(*db)[0].fromYear, 2000);
}

TEST_F(Marking, FeastOnAnotherDateAsksAndUsesTheFeast) {
    const HolidayEntry goodFriday = recurring(RecurType::GoodFriday, "2020", "2030");

    questions.answers = {false};
    EXPECT_EQ(mark(goodFriday, TDate(1, 4, 2024)), MarkOutcome::Declined);
    EXPECT_TRUE(readAll(*db).empty());

    EXPECT_EQ(mark(goodFriday, TDate(1, 4, 2024)), MarkOutcome::Marked);
    const auto rows = readAll(*db);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::tie(rows[0].year, rows[0].month, rows[0].day), std::make_tuple(2024, 3, 29));
    EXPECT_TRUE(calendar.IsHoliday(2025, 4, 18));
    EXPECT_EQ(questions.asked, (std::vector<std::string>{"feast 486", "feast 486"}));
}

TEST_F(Marking, ABaseDateAlreadyStoredIsRefusedNotSilentlyDropped) {
    ASSERT_EQ(mark(single("Spring"), TDate(29, 3, 2024)), MarkOutcome::Marked);

    // 1 April 2024 is not Good Friday: the answer Yes uses 29 March
    EXPECT_EQ(mark(recurring(RecurType::GoodFriday, "2020", "2030"), TDate(1, 4, 2024)),
              MarkOutcome::AlreadyDefined);
    const auto rows = readAll(*db);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].recurType, "");
    EXPECT_FALSE(calendar.IsHoliday(2025, 4, 18));
}

TEST_F(Marking, UnmarkingARecurringHolidayAsksAndRemovesEveryOccurrence) {
    HolidayEntry fourth = recurring(RecurType::SameDate, "1990", "2030");
    fourth.satSunShift = true;
    ASSERT_EQ(mark(fourth, TDate(4, 7, 2000)), MarkOutcome::Marked);
    ASSERT_EQ(mark(single("Eve"), TDate(24, 12, 2024)), MarkOutcome::Marked);
    ASSERT_TRUE(calendar.IsHoliday(2020, 7, 3)); // 4 July 2020 was a Saturday

    questions.answers = {false};
    EXPECT_EQ(unmark(TDate(3, 7, 2020)).outcome, UnmarkOutcome::Cancelled);
    EXPECT_EQ(readAll(*db).size(), 2u);

    EXPECT_EQ(unmark(TDate(3, 7, 2020)).outcome, UnmarkOutcome::Unmarked);
    EXPECT_FALSE(calendar.IsHoliday(2000, 7, 4));
    EXPECT_FALSE(calendar.IsHoliday(2020, 7, 3));
    EXPECT_TRUE(calendar.IsHoliday(2024, 12, 24));
    EXPECT_EQ(questions.asked, (std::vector<std::string>{"every occurrence", "every occurrence"}));
}

TEST_F(Marking, UnmarkingASingleHolidayRemovesOnlyThatDate) {
    ASSERT_EQ(mark(single("A"), TDate(24, 12, 2024)), MarkOutcome::Marked);
    ASSERT_EQ(mark(single("B"), TDate(31, 12, 2024)), MarkOutcome::Marked);

    EXPECT_EQ(unmark(TDate(24, 12, 2024)).outcome, UnmarkOutcome::Unmarked);
    EXPECT_FALSE(calendar.IsHoliday(2024, 12, 24));
    EXPECT_TRUE(calendar.IsHoliday(2024, 12, 31));
    EXPECT_EQ(readAll(*db).size(), 1u);
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(Marking, UnmarkingARowDeletedElsewhereFailsAndKeepsTheDate) {
    ASSERT_EQ(mark(single("A"), TDate(24, 12, 2024)), MarkOutcome::Marked);
    {
        const auto other = testing::openStore(t);
        HolidayKey key{"1", 2024, 12, 24};
        ASSERT_EQ(other->lock(key).outcome, HolidayStore::Lock::Held);
        ASSERT_EQ(other->erase(key).outcome, HolidayStore::Erase::Erased);
    }

    const UnmarkResult result = unmark(TDate(24, 12, 2024));
    EXPECT_EQ(result.outcome, UnmarkOutcome::Failed);
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(storeErrorMessage(*result.error), "  ERROR Record not found");
    EXPECT_TRUE(calendar.IsHoliday(2024, 12, 24));
    EXPECT_TRUE(boxes.shown().empty()) << "the caller shows the error";
}

TEST_F(Marking, ARowLockedByAnotherProcessIsAskedAboutUntilTheUserGivesUp) {
    ASSERT_EQ(mark(single("A"), TDate(24, 12, 2024)), MarkOutcome::Marked);
    const auto other = testing::openStore(t);
    ASSERT_EQ(other->lock({"1", 2024, 12, 24}).outcome, HolidayStore::Lock::Held);

    questions.answers = {true, true, false};
    const UnmarkResult result = unmark(TDate(24, 12, 2024));
    EXPECT_EQ(result.outcome, UnmarkOutcome::Failed);
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(storeErrorMessage(*result.error), "  ERROR Record locked by another user");
    EXPECT_EQ(questions.asked, (std::vector<std::string>{"retry", "retry", "retry"}));
    EXPECT_EQ(readAll(*db).size(), 1u);

    // Given up by the other, the next attempt goes through at once.
    other->unlock();
    questions.asked.clear();
    EXPECT_EQ(unmark(TDate(24, 12, 2024)).outcome, UnmarkOutcome::Unmarked);
    EXPECT_TRUE(questions.asked.empty());
}

} // namespace
} // namespace quorvel
