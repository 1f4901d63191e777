// Marking with the rules counted from Easter or from a day, and with a substitute day: what
// OK accepts, the row written and the base date stored.
#include "holidays/rules/EntryRuleFields.h"

#include "HolidayLoadSupport.h"
#include "holidays/rules/DefinitionColumns.h"
#include "holidays/rules/HolidayEntry.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::dateOf;
using testing::isoDate;

// Gives a recurring entry for 2020 to 2030 under `rule`. prepareHolidayEntry runs first, because
// it fills the entry from the date and the values set here have to stand after it.
HolidayEntry entryFor(TDate date, RecurType rule) {
    HolidayEntry entry;
    prepareHolidayEntry(entry, date);
    entry.recurring = true;
    entry.fromYear = "2020";
    entry.thruYear = "2030";
    entry.rule = rule;
    return entry;
}

TEST(EntryRuleFields, TheDialogStartsFromTheDateAndRefusesWhatNoRuleCanHold) {
    const TDate ascension = dateOf("2024-05-09");
    HolidayEntry entry = entryFor(ascension, RecurType::EasterOffset);
    // Easter 2024 is 31 March; 30 days on is 30 April and 39 days on is 9 May, the date chosen.
    EXPECT_EQ(entry.easterDays, "39");
    EXPECT_EQ(entry.anchorDay, "05-09");
    EXPECT_TRUE(checkHolidayEntry(entry, ascension).accepted());
    // A sign without digits, a trailing letter and numbers just outside the range are refused, and
    // the focus goes to the field to correct.
    for (const char* days : {"", "-", "251", "-81", "3x", "+"}) {
        entry.easterDays = days;
        const EntryCheck check = checkHolidayEntry(entry, ascension);
        EXPECT_EQ(check.focusControl, IdcEasterDays) << days;
    }
    // The upper end of the range, written with a plus sign, which is accepted.
    entry.easterDays = "+250";
    EXPECT_TRUE(checkHolidayEntry(entry, ascension).accepted());

    HolidayEntry weekday = entryFor(ascension, RecurType::WeekdayOnOrAfter);
    // The anchor takes two digits for the month and two for the day with a hyphen between, and
    // must be a real day: 04-31 has the right form but does not exist.
    for (const char* anchor : {"", "5-9", "13-01", "04-31", "05/09"}) {
        weekday.anchorDay = anchor;
        EXPECT_EQ(checkHolidayEntry(weekday, ascension).focusControl, IdcAnchorDay) << anchor;
    }
    weekday.anchorDay = "02-29"; // 2024 has it; 2023 has not
    EXPECT_TRUE(checkHolidayEntry(weekday, ascension).accepted());
    // The anchor is checked in the year of the selected date, so the same text passes or fails
    // with that date.
    EXPECT_EQ(checkHolidayEntry(weekday, dateOf("2023-05-09")).focusControl, IdcAnchorDay);
}

// Follows an entry along the path to a marked day: checked, moved to its base date, turned into a
// row, loaded into a calendar.
TEST(EntryRuleFields, EachRuleIsStoredOnItsBaseDateWithItsCodes) {
    struct Case {
        const char* name;
        const char* date;
        RecurType rule;
        const char* field; // easterDays or anchorDay
        bool substitute;
        // For a weekday rule this is the anchor and not the day marked: Midsummer Eve on Friday 21
        // June 2024 is stored on 19 June. For an Easter rule it is the feast itself.
        const char* base;     // the base date stored
        const char* question; // its start, or "" when none is asked
        const char* type;
        const char* parm;
        const char* recurRules;
        const char* marked; // in the base date's year
    };
    // clang-format off
    const Case cases[] = {
        {"Ascension on its day", "2024-05-09", RecurType::EasterOffset, "39", false, "2024-05-09", "", "6", "", "Easter +39 days", "2024-05-09"},
        {"Shrove Tuesday from another day", "2024-01-10", RecurType::EasterOffset, "-47", false, "2024-02-13", "Selected date is not Easter -47 days", "6", "", "Easter -47 days", "2024-02-13"},
        {"Midsummer Eve", "2024-06-21", RecurType::WeekdayOnOrAfter, "06-19", false, "2024-06-19", "", "7", "5", "Friday on or after 6/19", "2024-06-21"},
        {"a Wednesday not on or after", "2024-06-12", RecurType::WeekdayOnOrAfter, "06-19", false, "2024-06-19", "Selected date is not the Wednesday on or after June 19", "7", "3", "Wednesday on or after 6/19", "2024-06-19"},
        {"Saturday substituted", "2024-06-22", RecurType::WeekdayOnOrBefore, "06-26", true, "2024-06-26", "", "8", "8", "Saturday on or before 6/26; Sat/Sun, mrk next free weekday", "2024-06-24"},
        {"a weekday needs no substitute", "2024-06-21", RecurType::WeekdayOnOrAfter, "06-19", true, "2024-06-19", "", "7", "5", "Friday on or after 6/19", "2024-06-21"},
        {"Christmas substituted", "2024-12-25", RecurType::SameDate, "", true, "2024-12-25", "", "1", "4", "Sat/Sun, mrk next free weekday", "2024-12-25"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const TDate date = dateOf(c.date);
        HolidayEntry entry = entryFor(date, c.rule);
        // SameDate uses neither text field, so its `field` is left unused.
        if (c.rule == RecurType::EasterOffset)
            entry.easterDays = c.field;
        else if (c.rule != RecurType::SameDate)
            entry.anchorDay = c.field;
        entry.substitute = c.substitute;
        ASSERT_TRUE(checkHolidayEntry(entry, date).accepted()) << c.name;
        const std::optional<RuleBase> base = ruleBaseInsteadOf(entry, date);
        // Without a base from the rule, the selected date is itself the base date.
        const TDate stored = base ? base->base : date;
        EXPECT_EQ(isoDate(stored), c.base) << c.name;
        EXPECT_EQ(base ? base->question.substr(0, std::string(c.question).size()) : "", c.question)
            << c.name;
        const HolidayRow row = holidayRowFor(entry, stored.year(), stored.month(), stored.day());
        EXPECT_EQ(row.recurType, c.type) << c.name;
        // A substitute changes the code only where the weekday can need one: Saturday gives "8",
        // while Friday keeps "5" with or without it.
        EXPECT_EQ(row.recurParm, c.parm) << c.name;
        EXPECT_EQ(definitionColumns(row)[ColumnRecurRules], c.recurRules) << c.name;

        // What is stored marks the day the rule names in the base date's year.
        HolidayCalendar calendar;
        testing::load(calendar, {row});
        EXPECT_TRUE(calendar.IsHoliday(dateOf(c.marked))) << c.name;
        // One day for each year, both ends included. A substitute replaces the weekend day and
        // does not add to it: Saturday 22 June 2024 becomes Monday 24 June.
        EXPECT_EQ(calendar.days().size(), 11u) << c.name; // 2020..2030
    }
}

// With both flags set the shift wins: the code is "1", not the "4" that a substitute alone gives
// for the same date above.
TEST(EntryRuleFields, AShiftAndASubstituteAreNeverStoredTogether) {
    HolidayEntry entry = entryFor(dateOf("2024-12-25"), RecurType::SameDate);
    entry.substitute = true;
    entry.satSunShift = true;
    EXPECT_EQ(holidayRowFor(entry, 2024, 12, 25).recurParm, "1");
}

} // namespace
} // namespace quorvel
