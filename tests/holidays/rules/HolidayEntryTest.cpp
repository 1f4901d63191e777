#include "holidays/rules/HolidayEntry.h"

#include "HolidayLoadSupport.h"
#include "ScriptedMessageBox.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "res/StringTable.h"

#include <gtest/gtest.h>
#include <string>

namespace quorvel {
namespace {

using testing::dateOf;
using testing::isoDate;
using testing::load;
using testing::markedDates;
using testing::ScriptedMessageBox;

HolidayEntry recurringEntry(std::string from, std::string thru, RecurType rule) {
    HolidayEntry entry;
    entry.recurring = true;
    entry.fromYear = std::move(from);
    entry.thruYear = std::move(thru);
    entry.rule = rule;
    return entry;
}

TEST(HolidayEntry, PrepareResetsAndDecidesTheLastWeekBox) {
    struct Case {
        const char* date;
        int week;
        bool lastWeek;
        bool lastWeekAllowed;
    };
    const Case cases[] = {
        {"2019-11-21", 3, false, false}, // third Thursday
        {"2019-11-22", 4, false, false}, // fourth Friday, a fifth follows on the 29th
        {"2019-11-28", 4, false, true},  // fourth and last Thursday
        {"2021-05-31", 5, true, false},  // week 5 is always the last week
        {"2024-12-29", 5, true, false},
    };
    for (const Case& c : cases) {
        HolidayEntry entry = recurringEntry("1990", "2030", RecurType::Easter);
        entry.description = "left over";
        const HolidayEntrySetup setup = prepareHolidayEntry(entry, dateOf(c.date));
        EXPECT_EQ(setup.week, c.week) << c.date;
        EXPECT_EQ(setup.lastWeekAllowed, c.lastWeekAllowed) << c.date;
        EXPECT_EQ(entry.lastWeek, c.lastWeek) << c.date;
        EXPECT_TRUE(entry.description.empty() && !entry.recurring && entry.fromYear.empty() &&
                    entry.thruYear.empty() && entry.rule == RecurType::SameDate)
            << c.date;
    }
}

TEST(HolidayEntry, OkChecksInOrder) {
    struct Case {
        const char* name;
        HolidayEntry entry;
        const char* date;
        const char* message; // "" when accepted
        int focus;
        TextSelection selection;
    };
    const char* const baseMessage =
        "Recurring holidays require base (or selected) date\nto be within 'from' and 'thru' years";
    const char* const rangeMessage = "Valid years to mark are 1752 thru 3999";
    const char* const victoriaMessage = "Earliest year for marking recurring Victoria Day is 1953";
    HolidayEntry single;
    single.fromYear = "1700";
    // clang-format off
    const Case cases[] = {
        {"a single holiday needs no years", single, "2024-12-24", "", 0, TextSelection::Keep},
        {"no from year", recurringEntry("", "2030", RecurType::SameDate), "2024-12-24", "Recurring holidays require entry of 'from' year", IdcFromYear, TextSelection::Keep},
        {"no thru year", recurringEntry("1990", "", RecurType::SameDate), "2024-12-24", "Recurring holidays require entry of 'thru' year", IdcThruYear, TextSelection::Keep},
        {"years in either order", recurringEntry("2030", "1990", RecurType::SameDate), "2024-12-24", "", 0, TextSelection::Keep},
        {"base year below the range", recurringEntry("2025", "2030", RecurType::SameDate), "2024-12-24", baseMessage, IdcFromYear, TextSelection::SelectAll},
        {"base year below the range, entered backwards", recurringEntry("2030", "2025", RecurType::SameDate), "2024-12-24", baseMessage, IdcThruYear, TextSelection::SelectAll},
        {"base year above the range", recurringEntry("2020", "2023", RecurType::SameDate), "2024-12-24", baseMessage, IdcThruYear, TextSelection::SelectAll},
        {"from 1700", recurringEntry("1700", "2030", RecurType::SameDate), "2024-12-24", rangeMessage, IdcFromYear, TextSelection::SelectAll},
        {"thru 4000", recurringEntry("2000", "4000", RecurType::SameDate), "2024-12-24", rangeMessage, IdcThruYear, TextSelection::SelectAll},
        {"from 0000", recurringEntry("0000", "2030", RecurType::SameDate), "2024-12-24", rangeMessage, IdcFromYear, TextSelection::SelectAll},
        {"Victoria Day from 1952", recurringEntry("2030", "1952", RecurType::VictoriaDay), "2024-05-20", victoriaMessage, IdcThruYear, TextSelection::SelectAll},
        {"Victoria Day from 1953", recurringEntry("1953", "2030", RecurType::VictoriaDay), "2024-05-20", "", 0, TextSelection::Keep},
        {"1952 is fine for other rules", recurringEntry("1952", "2030", RecurType::Easter), "2024-03-31", "", 0, TextSelection::Keep},
    };
    // clang-format on
    for (const Case& c : cases) {
        const EntryCheck check = checkHolidayEntry(c.entry, dateOf(c.date));
        EXPECT_EQ(check.message, c.message) << c.name;
        EXPECT_EQ(check.accepted(), std::string(c.message).empty()) << c.name;
        EXPECT_EQ(check.focusControl, c.focus) << c.name;
        EXPECT_EQ(check.selection, c.selection) << c.name;
    }
}

TEST(HolidayEntry, SpecialDateCorrectionNamesTheFeastAndItsQuestion) {
    struct Case {
        const char* name;
        RecurType rule;
        bool recurring;
        const char* date;
        int message;          // 0: no question
        const char* expected; // "none" when the selected date is stored as it is
    };
    // clang-format off
    const Case cases[] = {
        {"Monday 1 April 2024 as Good Friday", RecurType::GoodFriday, true, "2024-04-01", 486, "2024-03-29"},
        {"a day of 1752 as Easter", RecurType::Easter, true, "1752-10-01", 487, "1752-03-29"},
        {"1 May 2024 as Victoria Day", RecurType::VictoriaDay, true, "2024-05-01", 488, "2024-05-20"},
        {"Easter on Easter Sunday", RecurType::Easter, true, "2024-03-31", 0, "none"},
        {"Easter chosen for a single holiday", RecurType::Easter, false, "2024-04-01", 0, "none"},
        {"same date needs no feast", RecurType::SameDate, true, "2024-04-01", 0, "none"},
    };
    // clang-format on
    for (const Case& c : cases) {
        HolidayEntry entry = recurringEntry("1752", "3999", c.rule);
        entry.recurring = c.recurring;
        const std::optional<TDate> feast = feastInsteadOf(entry, dateOf(c.date));
        EXPECT_EQ(feast ? isoDate(*feast) : "none", c.expected) << c.name;
        EXPECT_EQ(feast ? notTheFeastMessage(c.rule) : 0, c.message) << c.name;
    }
}

TEST(HolidayEntry, IsSpecialDate) {
    EXPECT_TRUE(IsSpecialDate(RecurType::GoodFriday, 3, 29, 2024));
    EXPECT_FALSE(IsSpecialDate(RecurType::GoodFriday, 3, 31, 2024));
    EXPECT_TRUE(IsSpecialDate(RecurType::Easter, 3, 31, 2024));
    EXPECT_TRUE(IsSpecialDate(RecurType::VictoriaDay, 5, 20, 2024));
    EXPECT_FALSE(IsSpecialDate(RecurType::SameDate, 3, 31, 2024));
}

TEST(HolidayEntry, RowCarriesTheRuleCodes) {
    struct Case {
        const char* name;
        HolidayEntry entry;
        int from;
        int thru;
        const char* type;
        const char* parm;
    };
    HolidayEntry single = recurringEntry("1990", "2030", RecurType::Easter);
    single.recurring = false;
    HolidayEntry satSun = recurringEntry("2030", "1990", RecurType::SameDate);
    satSun.satSunShift = true;
    HolidayEntry friWeekend = recurringEntry("1990", "2030", RecurType::SameDate);
    friWeekend.friWeekendShift = true;
    HolidayEntry bothShifts = satSun;
    bothShifts.friWeekendShift = true;
    HolidayEntry lastWeek = recurringEntry("1990", "2030", RecurType::SameWeekDay);
    lastWeek.lastWeek = true;
    // clang-format off
    const Case cases[] = {
        {"single", single, 0, 0, "", ""},
        {"same date, years entered backwards", recurringEntry("2030", "1990", RecurType::SameDate), 1990, 2030, "1", ""},
        {"Saturday/Sunday shift", satSun, 1990, 2030, "1", "1"},
        {"Friday/weekend shift", friWeekend, 1990, 2030, "1", "2"},
        {"both shifts: Saturday/Sunday wins", bothShifts, 1990, 2030, "1", "1"},
        {"same week and day", recurringEntry("1990", "2030", RecurType::SameWeekDay), 1990, 2030, "2", ""},
        {"last week", lastWeek, 1990, 2030, "2", "1"},
        {"Good Friday", recurringEntry("1990", "2030", RecurType::GoodFriday), 1990, 2030, "3", ""},
        {"Easter", recurringEntry("1990", "2030", RecurType::Easter), 1990, 2030, "4", ""},
        {"Victoria Day", recurringEntry("1990", "2030", RecurType::VictoriaDay), 1990, 2030, "5", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        const HolidayRow row = holidayRowFor(c.entry, 2000, 7, 4);
        EXPECT_EQ(row.type, "1") << c.name;
        EXPECT_EQ(isoDate(row.year, row.month, row.day), "2000-07-04") << c.name;
        EXPECT_EQ(row.fromYear, c.from) << c.name;
        EXPECT_EQ(row.thruYear, c.thru) << c.name;
        EXPECT_EQ(row.recurType, c.type) << c.name;
        EXPECT_EQ(row.recurParm, c.parm) << c.name;
    }
}

TEST(HolidayEntry, DescriptionDefaultsAndIsCut) {
    HolidayEntry entry;
    EXPECT_EQ(holidayRowFor(entry, 2024, 12, 24).description, "Unnamed holiday");
    EXPECT_EQ(storedDescription(entry), "Unnamed holiday");
    entry.description = std::string(45, 'd');
    EXPECT_EQ(holidayRowFor(entry, 2024, 12, 24).description, std::string(40, 'd'));
}

// From the dialog's record to marked dates, as the marking command runs it.
TEST(HolidayEntry, CorrectedFeastDefinitionsMarkTheFeastInEveryYear) {
    struct Case {
        const char* name;
        RecurType rule;
        const char* selected;
        const char* from;
        const char* thru;
        std::vector<std::string> expected;
    };
    // clang-format off
    const Case cases[] = {
        {"Good Friday chosen on Monday 1 April 2024", RecurType::GoodFriday, "2024-04-01", "2024", "2026", {"2024-03-29", "2025-04-18", "2026-04-03"}},
        {"Easter chosen in 1752 is marked from 1753", RecurType::Easter, "1752-10-01", "1752", "1754", {"1753-04-22", "1754-04-14"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const HolidayEntry entry = recurringEntry(c.from, c.thru, c.rule);
        ASSERT_TRUE(checkHolidayEntry(entry, dateOf(c.selected)).accepted()) << c.name;
        const std::optional<TDate> base = feastInsteadOf(entry, dateOf(c.selected));
        ASSERT_TRUE(base.has_value()) << c.name;
        HolidayCalendar calendar;
        load(calendar, {holidayRowFor(entry, base->year(), base->month(), base->day())});
        EXPECT_EQ(markedDates(calendar), c.expected) << c.name;
    }
}

} // namespace
} // namespace quorvel
