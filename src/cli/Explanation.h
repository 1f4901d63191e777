#pragma once

#include "cli/JsonDocument.h"
#include "date/CountExplanation.h"
#include "holidays/expansion/HolidayCalendar.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace quorvel::cli {

// The holidays an explanation left out, by description, in the order each first comes.
struct HolidayGroup {
    std::string description;
    std::int64_t days = 0;
};
std::vector<HolidayGroup> holidayGroups(const CountExplanation& e, const HolidayCalendar& calendar);

// "weekday not counted", "start date not counted", ...; a holiday's is "holiday".
const char* reasonText(LeftOutReason reason);

// What --explain prints after the answer: the span and its counted days, the days left out
// for each reason, and the first of them day by day.
void writeExplanation(std::ostream& out, const CountExplanation& e,
                      const HolidayCalendar& calendar);
// The same as the value of the key "explanation".
void writeExplanation(JsonDocument& json, const CountExplanation& e,
                      const HolidayCalendar& calendar);

} // namespace quorvel::cli
