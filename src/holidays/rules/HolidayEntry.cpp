#include "holidays/rules/HolidayEntry.h"

#include "date/DecimalDigits.h"
#include "holidays/rules/Day.h"
#include "holidays/rules/EntryRuleFields.h"
#include "holidays/rules/Feasts.h"
#include "holidays/rules/RecurrenceRules.h"
#include "holidays/rules/RuleOptions.h"
#include "res/StringTable.h"

#include <string_view>

namespace quorvel {
namespace {

// A year edit's value: the digits its first 4 characters start with.
int yearValue(const std::string& text) {
    return leadingNumber(text, 4);
}

// The smaller and larger of the two years, and which edit holds each.
struct YearRange {
    int lo;
    int hi;
    int loControl;
    int hiControl;
};

YearRange yearRangeOf(const HolidayEntry& entry) {
    const int from = yearValue(entry.fromYear);
    const int thru = yearValue(entry.thruYear);
    if (from <= thru)
        return {from, thru, IdcFromYear, IdcThruYear};
    return {thru, from, IdcThruYear, IdcFromYear};
}

// RECURPARM of an entry: the options its rule has chosen, 0 for none. A shift moves the day
// off the weekend already, so it takes the place of a substitute.
int ruleOption(const HolidayEntry& entry) {
    RuleOptions options;
    if (entry.rule == RecurType::SameDate && entry.satSunShift)
        options.shift = WeekendShift::SatToFriSunToMon;
    else if (entry.rule == RecurType::SameDate && entry.friWeekendShift)
        options.shift = WeekendShift::FriToThuWeekendToFri;
    else if (entry.substitute)
        options.substitute = Substitute::NextFreeWeekday;
    if (entry.rule == RecurType::SameWeekDay && entry.lastWeek)
        options.lastWeek = LastWeek::Always;
    options.weekdayNumber = entry.weekdayNumber;
    return encodeRuleOptions(entry.rule, options).value_or(0);
}

EntryCheck refuse(const char* message, int control, TextSelection selection) {
    return {message, control, selection};
}

// The day the weekday rules count from, in `year`: invalid for 29 February of a common year.
bool anchorIn(const HolidayEntry& entry, int year) {
    const std::optional<MonthDay> anchor = anchorOf(entry);
    return anchor && TDate(anchor->day, anchor->month, year).isValid();
}

} // namespace

HolidayEntrySetup prepareHolidayEntry(HolidayEntry& entry, TDate date) {
    entry.reset();
    entry.weekdayNumber = isoNumber(date.weekday());
    entry.easterDays = std::to_string(date - easterSunday(date.year()));
    entry.anchorDay = monthDayText(date.month(), date.day());
    const int week = weekOfMonth(date.day());
    bool lastWeekAllowed = false;
    if (week == 5)
        entry.lastWeek = true;
    else if (week == 4)
        lastWeekAllowed = (date + 7).month() != date.month();
    return {week, lastWeekAllowed};
}

EntryEnabling entryEnabling(const HolidayEntry& entry, bool lastWeekAllowed) {
    if (!entry.recurring)
        return {};
    switch (entry.rule) {
    case RecurType::SameDate:
        return {true, true, false};
    case RecurType::SameWeekDay:
        return {true, false, lastWeekAllowed};
    case RecurType::EasterOffset:
        return {true, false, false, true, false};
    case RecurType::WeekdayOnOrAfter:
    case RecurType::WeekdayOnOrBefore:
        return {true, false, false, false, true};
    default:
        return {true, false, false};
    }
}

EntryCheck checkHolidayEntry(const HolidayEntry& entry, TDate date) {
    if (!entry.recurring)
        return {};
    if (entry.fromYear.empty())
        return refuse("Recurring holidays require entry of 'from' year", IdcFromYear,
                      TextSelection::Keep);
    if (entry.thruYear.empty())
        return refuse("Recurring holidays require entry of 'thru' year", IdcThruYear,
                      TextSelection::Keep);
    const YearRange years = yearRangeOf(entry);
    const int year = date.year();
    if (year < years.lo || year > years.hi)
        return refuse("Recurring holidays require base (or selected) date\nto be within 'from' "
                      "and 'thru' years",
                      year < years.lo ? years.loControl : years.hiControl,
                      TextSelection::SelectAll);
    if (years.lo < FirstSupportedYear || years.hi > LastSupportedYear)
        return refuse("Valid years to mark are 1752 thru 3999",
                      years.lo < FirstSupportedYear ? years.loControl : years.hiControl,
                      TextSelection::SelectAll);
    if (entry.rule == RecurType::VictoriaDay && years.lo <= 1952)
        return refuse("Earliest year for marking recurring Victoria Day is 1953", years.loControl,
                      TextSelection::SelectAll);
    if (entry.rule == RecurType::EasterOffset && !easterDaysOf(entry))
        return refuse("Days from Easter are a number from -80 thru 250\n(39 for Ascension Day, "
                      "-47 for Shrove Tuesday)",
                      IdcEasterDays, TextSelection::SelectAll);
    if ((entry.rule == RecurType::WeekdayOnOrAfter || entry.rule == RecurType::WeekdayOnOrBefore) &&
        !anchorIn(entry, date.year()))
        return refuse("The date the weekday is counted from is month and day as MM-DD\n(06-19 "
                      "for 19 June)",
                      IdcAnchorDay, TextSelection::SelectAll);
    return {};
}

int notTheFeastMessage(RecurType feast) {
    return IdsNotGoodFriday + ruleCode(feast) - ruleCode(RecurType::GoodFriday);
}

bool IsSpecialDate(RecurType special, int month, int day, int year) {
    const std::optional<MonthDay> feast = feastDate(special, year);
    return feast && *feast == MonthDay{month, day};
}

std::optional<TDate> feastInsteadOf(const HolidayEntry& entry, TDate date) {
    const int year = date.year();
    const std::optional<MonthDay> feast =
        entry.recurring ? feastDate(entry.rule, year) : std::nullopt;
    if (!feast || *feast == MonthDay{date.month(), date.day()})
        return std::nullopt;
    return TDate(feast->day, feast->month, year);
}

std::string storedDescription(const HolidayEntry& entry) {
    const std::string_view text = clippedDescription(entry.description);
    return text.empty() ? std::string(UnnamedHoliday) : std::string(text);
}

HolidayRow holidayRowFor(const HolidayEntry& entry, int year, int month, int day) {
    HolidayRow row;
    row.type = "1";
    row.year = year;
    row.month = month;
    row.day = day;
    row.description = storedDescription(entry);
    if (!entry.recurring)
        return row;
    const YearRange years = yearRangeOf(entry);
    row.fromYear = years.lo;
    row.thruYear = years.hi;
    row.recurType = ruleCodeText(ruleCode(entry.rule));
    row.recurParm = ruleCodeText(ruleOption(entry));
    return row;
}

} // namespace quorvel
