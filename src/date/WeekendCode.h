#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// A spreadsheet's weekend argument (WORKDAY.INTL, NETWORKDAYS.INTL) as the working weekdays in
// the stored `days` form: seven '0'/'1', Monday first, '1' for a day that works. It reads
//   1..7    two days off: 1 Saturday and Sunday, 2 Sunday and Monday, ... 7 Friday and Saturday
//   11..17  one day off: 11 Sunday, 12 Monday, ... 17 Saturday
//   seven '0'/'1' characters, Monday first, '1' for a day OFF (so "0000011" is the usual weekend)
// and nothing else.
std::optional<std::string> daysFromWeekend(std::string_view code);

} // namespace quorvel
