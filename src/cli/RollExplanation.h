#pragma once

#include "cli/JsonDocument.h"
#include "date/CountCriteria.h"
#include "date/TDate.h"
#include "date/WorkingDayRoll.h"
#include "holidays/expansion/HolidayCalendar.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace quorvel::cli {

// A calculation's result rolled to a working day: from the engine's date to the answer.
struct RollStep {
    RollConvention convention = RollConvention::Following;
    TDate before;
    TDate after;
    bool forward = true; // the way it went

    bool moved() const { return before != after; }
    // "following" or "preceding": the way a modified convention took.
    const char* way() const { return forward ? "following" : "preceding"; }
};

// A day the roll passed over and why it is no working day.
struct RolledOverDay {
    TDate date;
    bool holiday = false;    // a marked holiday that does not count, else its weekday
    std::string description; // the holiday's
};
// From `before` (included) towards `after` (not included).
std::vector<RolledOverDay> rolledOverDays(const RollStep& step, const CountCriteria& criteria,
                                          const HolidayCalendar& calendar);

// What --explain prints after the answer for the roll.
void writeRollExplanation(std::ostream& out, const RollStep& step, const CountCriteria& criteria,
                          const HolidayCalendar& calendar);
// The same as the value of the key "roll".
void writeRollJson(JsonDocument& json, const RollStep& step, const CountCriteria& criteria,
                   const HolidayCalendar& calendar);

} // namespace quorvel::cli
