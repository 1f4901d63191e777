#pragma once

#include "cli/CommonOptions.h"
#include "date/CountCriteria.h"
#include "date/HolidaySet.h"
#include "holidays/expansion/HolidayCalendar.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace quorvel::cli {

// What calc and count answer from: the stored count criteria under the command line's, and
// the holidays of the table as loaded, with the --holiday dates marked among them.
class EngineSetup {
public:
    // The refusal text on a malformed option, a bad --holiday date, or a table that could not
    // be read (whose own message is already on `err`).
    std::optional<std::string> prepare(const CommonOptions& options, std::ostream& err);

    const CountCriteria& criteria() const { return m_criteria; }
    const HolidaySet& holidays() const { return m_calendar.holidaySet(); }
    // The same holidays with their descriptions.
    const HolidayCalendar& calendar() const { return m_calendar; }

private:
    CountCriteria m_criteria;
    HolidayCalendar m_calendar;
};

} // namespace quorvel::cli
