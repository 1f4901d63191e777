#pragma once

#include "date/CivilDate.h"
#include "text/DateTextConventions.h"

#include <string>
#include <string_view>

namespace quorvel {

enum class DateRefusal { None, Unrecognizable, Invalid };

struct DateReading {
    CivilDate date; // in range when refusal is None
    DateRefusal refusal = DateRefusal::None;

    bool read() const { return refusal == DateRefusal::None; }
};

// A date as a user types or pastes it: ISO 8601 YYYY-MM-DD; copy format 0's shape ("Friday,
// September 29, 2000"); three numbers split by '/', '.' or '-' with a four-digit year last
// (read in `conventions.order` when both orders make a date, else the one that does) or, split
// by '/' or '.', first; "29 September 2000"; and the locale's short and long forms. A dash
// with the year first is ISO only, so 2027-1-4 is not read. Blanks after the date are ignored.
DateReading readDateText(std::string_view text, const DateTextConventions& conventions);
// With the run's conventions, which an ISO date does not need.
DateReading readDateText(std::string_view text);

// The forms to name when `text` was not read: "YYYY-MM-DD" for a dashed date with the year
// first, else ISO with the all-digit form of `order`, such as "YYYY-MM-DD or DD.MM.YYYY".
std::string wantedDateForms(std::string_view text, DateOrder order);

} // namespace quorvel
