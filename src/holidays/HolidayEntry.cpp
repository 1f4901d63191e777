#include "holidays/HolidayEntry.h"

#include "holidays/Day.h"
#include "holidays/Feasts.h"
#include "holidays/RecurrenceRules.h"
#include "platform/MessageBox.h"
#include "res/StringTable.h"

#include <string_view>

namespace quorvel {
namespace {

// A year edit's value: the digits its first 4 characters start with (the edit admits nothing
// else).
int yearValue(const std::string& text) {
    int value = 0;
    for (char c : text.substr(0, 4)) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
    }
    return value;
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

struct RuleCodes {
    std::string_view type;
    std::string_view parm;
};

RuleCodes ruleCodesOf(const HolidayEntry& entry) {
    if (entry.sameDate)
        return {"1", entry.satSunShift ? "1" : entry.friWeekendShift ? "2" : ""};
    if (entry.sameWeekDay)
        return {"2", entry.lastWeek ? "1" : ""};
    if (entry.goodFriday)
        return {"3", ""};
    if (entry.easter)
        return {"4", ""};
    return {"5", ""};
}

EntryCheck refuse(const char* message, int control, TextSelection selection) {
    return {message, control, selection};
}

} // namespace

void HolidayEntry::selectRule(EntryRule rule) {
    sameDate = rule == EntryRule::SameDate;
    sameWeekDay = rule == EntryRule::SameWeekDay;
    goodFriday = rule == EntryRule::GoodFriday;
    easter = rule == EntryRule::Easter;
    victoriaDay = rule == EntryRule::VictoriaDay;
}

HolidayEntrySetup prepareHolidayEntry(HolidayEntry& entry, TDate date) {
    entry.reset();
    const int week = weekOfMonth(date.day());
    bool lastWeekAllowed = false;
    if (week == 5)
        entry.lastWeek = true;
    else if (week == 4)
        lastWeekAllowed = (date + 7).month() != date.month();
    return {week, lastWeekAllowed};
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
    if (years.lo < 1752 || years.hi > 3999)
        return refuse("Valid years to mark are 1752 thru 3999",
                      years.lo < 1752 ? years.loControl : years.hiControl,
                      TextSelection::SelectAll);
    if (entry.victoriaDay && years.lo <= 1952)
        return refuse("Earliest year for marking recurring Victoria Day is 1953", years.loControl,
                      TextSelection::SelectAll);
    return {};
}

void showEntryError(const EntryCheck& check) {
    if (!check.accepted())
        showMessage(check.message, stringById(IdsErrorCaption), MbIconStop);
}

bool IsSpecialDate(SpecialDay special, int month, int day, int year) {
    const MonthDay md{month, day};
    switch (special) {
    case SpecialDay::GoodFriday:
        return md == GoodFridayDate(year);
    case SpecialDay::Easter:
        return md == EasterDate(year);
    case SpecialDay::VictoriaDay:
        return md == VictoriaDayDate(year);
    case SpecialDay::None:
        break;
    }
    return false;
}

SpecialDay specialDayOf(const HolidayEntry& entry) {
    if (!entry.recurring)
        return SpecialDay::None;
    if (entry.goodFriday)
        return SpecialDay::GoodFriday;
    if (entry.easter)
        return SpecialDay::Easter;
    if (entry.victoriaDay)
        return SpecialDay::VictoriaDay;
    return SpecialDay::None;
}

std::optional<TDate> correctedBaseDate(const HolidayEntry& entry, TDate date) {
    const SpecialDay special = specialDayOf(entry);
    const int year = date.year();
    if (special == SpecialDay::None || IsSpecialDate(special, date.month(), date.day(), year))
        return date;
    MonthDay feast{};
    int message = 0;
    switch (special) {
    case SpecialDay::GoodFriday:
        feast = GoodFridayDate(year);
        message = 486;
        break;
    case SpecialDay::Easter:
        feast = EasterDate(year);
        message = 487;
        break;
    case SpecialDay::VictoriaDay:
    case SpecialDay::None:
        feast = VictoriaDayDate(year);
        message = 488;
        break;
    }
    if (messageBoxById(message, IdsCaution, MbYesNo | MbIconQuestion) != MessageBoxAnswer::Yes)
        return std::nullopt;
    return TDate(feast.day, feast.month, year);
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
    const auto [type, parm] = ruleCodesOf(entry);
    row.recurType = std::string(type);
    row.recurParm = std::string(parm);
    return row;
}

} // namespace quorvel
