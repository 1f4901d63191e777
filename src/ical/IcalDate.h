#pragma once

// For this folder's .cpp files only: it brings in libical.

#include "date/TDate.h"

#include <libical/ical.h>

namespace quorvel::ical {

// `date` as a libical DATE value. Not from icaltime_null_date(), whose time fields of -1 throw
// libical's recurrence iterator off.
inline icaltimetype icalDate(TDate date) {
    icaltimetype t = icaltime_null_time();
    t.is_date = 1;
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    return t;
}

} // namespace quorvel::ical
