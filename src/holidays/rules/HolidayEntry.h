#pragma once

#include "date/TDate.h"
#include "holidays/rules/RecurrenceRules.h"
#include "holidays/storage/HolidayRow.h"

#include <array>
#include <optional>
#include <string>

namespace quorvel {

// Controls of the Mark Holiday dialog that the entry's checks name.
enum HolidayDlgControl : int {
    IdcHolidayDescription = 210,
    IdcRecurring = 211,
    IdcFromYear = 213,
    IdcThruYear = 215,
    IdcSameDate = 217,
    IdcSatSunShift = 218,
    IdcFriWeekendShift = 221,
    IdcSameWeekDay = 224,
    IdcLastWeek = 225,
    IdcGoodFriday = 263,
    IdcEaster = 264,
    IdcVictoriaDay = 265,
    IdcEasterOffset = 266,
    IdcEasterDays = 267,
    IdcWeekdayOnOrAfter = 268,
    IdcWeekdayOnOrBefore = 269,
    IdcAnchorDay = 270,
    IdcSubstitute = 271,
};

inline constexpr const char* UnnamedHoliday = "Unnamed holiday";

// The dialog's radio group of recurring rules: each button and the kind it selects.
struct RuleButton {
    int control;
    RecurType rule;
};
inline constexpr std::array<RuleButton, 8> RuleButtons{{
    {IdcSameDate, RecurType::SameDate},
    {IdcSameWeekDay, RecurType::SameWeekDay},
    {IdcGoodFriday, RecurType::GoodFriday},
    {IdcEaster, RecurType::Easter},
    {IdcVictoriaDay, RecurType::VictoriaDay},
    {IdcEasterOffset, RecurType::EasterOffset},
    {IdcWeekdayOnOrAfter, RecurType::WeekdayOnOrAfter},
    {IdcWeekdayOnOrBefore, RecurType::WeekdayOnOrBefore},
}};

// The Mark Holiday dialog's record: what its controls start from and what OK hands back. The
// defaults are the values every new dialog starts with.
struct HolidayEntry {
    std::string description;              // edit 210, at most 40 characters
    bool recurring = false;               // 211
    std::string fromYear;                 // edit 213, at most 4 digits
    std::string thruYear;                 // edit 215, at most 4 digits
    RecurType rule = RecurType::SameDate; // the radio group, RuleButtons
    bool satSunShift = false;             // 218: Saturday -> Friday, Sunday -> Monday
    bool friWeekendShift = false;         // 221: Friday -> Thursday, weekend -> Friday
    bool lastWeek = false;                // 225
    std::string easterDays;               // edit 267: days from Easter, "-47" .. "250"
    std::string anchorDay;                // edit 270: "MM-DD", the weekday rules count from
    bool substitute = false;              // 271: weekend -> next weekday not a holiday
    int weekdayNumber = 0; // the weekday rules' weekday: the marked date's, 1 = Monday .. 7

    void reset() { *this = HolidayEntry(); }
};

// The dialog's view of the date being marked.
struct HolidayEntrySetup {
    int week;             // week of month [1, 5]
    bool lastWeekAllowed; // the last-week box may be changed
};

// Resets `entry` for marking `date`. A date in week 5 always means the last week, so the box
// starts checked and stays fixed; in week 4 it may be chosen only when `date` is already the
// last such weekday of its month.
HolidayEntrySetup prepareHolidayEntry(HolidayEntry& entry, TDate date);

// Which of the dialog's controls may be used with `entry` as its controls now stand: the years
// and the rule buttons while it is recurring, the two shift boxes under "same date", the
// last-week box under "same week and day" when the date allows a choice. Disabling a control
// leaves its check mark alone.
struct EntryEnabling {
    bool yearsAndRules = false; // 212..217, 224, 263..266, 268, 269, 271
    bool shifts = false;        // 218, 221
    bool lastWeek = false;      // 225
    bool easterDays = false;    // 267
    bool anchorDay = false;     // 270
};
EntryEnabling entryEnabling(const HolidayEntry& entry, bool lastWeekAllowed);

enum class TextSelection { Keep, SelectAll };

// The outcome of OK: accepted, or the message to show (caption "Error", stop icon) and the edit
// to put the focus on.
struct EntryCheck {
    std::string message;  // empty when accepted
    int focusControl = 0; // IdcFromYear or IdcThruYear when refused
    TextSelection selection = TextSelection::Keep;

    bool accepted() const { return message.empty(); }
};

// OK's checks for marking `date` with `entry`, in the dialog's fixed order.
EntryCheck checkHolidayEntry(const HolidayEntry& entry, TDate date);

// True when month/day is the feast of `special` (Good Friday, Easter, Victoria Day) in `year`;
// false for the other kinds.
bool IsSpecialDate(RecurType special, int month, int day, int year);

// The feast of `date`'s year to store instead of `date`, when a recurring feast rule is chosen
// and `date` is not that feast; none when `date` itself is the base date. The user is asked
// first (notTheFeastMessage, Yes/No).
std::optional<TDate> feastInsteadOf(const HolidayEntry& entry, TDate date);
// IdsNotGoodFriday, IdsNotEaster or IdsNotVictoriaDay for a feast rule.
int notTheFeastMessage(RecurType feast);

// The description to store and show: the entry's text, or "Unnamed holiday" when it is empty.
std::string storedDescription(const HolidayEntry& entry);

// The table row for marking year/month/day with an accepted `entry`.
HolidayRow holidayRowFor(const HolidayEntry& entry, int year, int month, int day);

} // namespace quorvel
