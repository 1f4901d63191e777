#pragma once

#include "holidays/expansion/HolidayCalendar.h"
#include "ical/YearRange.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace quorvel::ical {

struct ExportResult {
    bool ok = false;
    std::string file;
    YearRange years;
    std::size_t events = 0;
    std::string problem; // why nothing was written, when not ok

    std::string text() const; // one line and its line break
};

// The marked dates of `years`, exactly as the calendars show them (observed-day shifts made,
// conflicts settled), as one VCALENDAR of all-day VEVENTs: DTSTART and DTEND as dates, the
// description as SUMMARY, a UID made of the date and its definition's base date, and
// `stampSeconds` (Unix time) as DTSTAMP. Returns the number of events. libical writes the
// events one at a time, so a long export never holds them all as components.
std::size_t writeIcs(const HolidayCalendar& calendar, YearRange years, std::int64_t stampSeconds,
                     std::ostream& out);

// writeIcs into `path`, stamped now. The file is replaced only once the whole calendar is on
// disk, so a failure leaves whatever was there before.
ExportResult exportHolidays(const HolidayCalendar& calendar, const std::string& path,
                            YearRange years);

} // namespace quorvel::ical
