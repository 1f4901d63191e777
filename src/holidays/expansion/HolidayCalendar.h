#pragma once

#include "date/HolidaySet.h"
#include "holidays/expansion/ConflictList.h"
#include "holidays/expansion/DayArray.h"
#include "holidays/expansion/HolidayLoader.h"
#include "holidays/storage/HolidayRow.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The marked holidays the main dialog owns: the expanded dates, the conflicts of the last
// load and the range of marked dates that lets most lookups answer without a search.
class HolidayCalendar {
public:
    // Called during a load at the first row and then once per 100 rows read or years
    // expanded, so that a busy text keeps blinking.
    void setMessagePump(MessagePump pump) { m_pump = std::move(pump); }

    // Rebuilds the marked dates and the conflicts from `rows` (ascending key order). A failed
    // read is answered; what was expanded before it stays. A table of more than
    // HolidayLoader::MaxDefinitions rows is read that far and answered TooManyDefinitions,
    // naming the first row left out.
    StoreStatus LoadHolidays(HolidayRows& rows);

    bool IsHoliday(int year, int month, int day) const;
    bool IsHoliday(TDate date) const;
    std::optional<std::string> HolidayDescription(int year, int month, int day) const;
    // True when the date is marked by a recurring definition; the triple then becomes that
    // definition's base date. Otherwise false and the triple is left alone.
    bool RecurringBaseDate(int& year, int& month, int& day) const;

    // A single holiday (base fields 0). False, with nothing changed, when the date is not in
    // range or already marked.
    bool AddMarkedDay(int year, int month, int day, std::string_view description);
    // Single holidays in bulk, the index rebuilt once; dates out of range or already marked
    // are left out. Returns how many were added.
    std::size_t AddMarkedDays(const std::vector<Day>& days);
    bool RemoveMarkedDay(int year, int month, int day);
    void UpdateHolidayRange();

    // Set by a load that dropped an occurrence; the marking commands clear it first.
    bool conflictsFound() const { return m_conflictsFound; }
    void clearConflictsFound() { m_conflictsFound = false; }

    const DayArray& days() const { return m_days; } // ascending traversal
    const ConflictList& conflicts() const { return m_conflicts; }
    const HolidaySet& holidaySet() const { return m_days; } // for the date engines
    TDate firstHoliday() const { return m_firstHoliday; }   // invalid while nothing is marked
    TDate lastHoliday() const { return m_lastHoliday; }

private:
    DayArray m_days;
    ConflictList m_conflicts;
    bool m_conflictsFound = false;
    TDate m_firstHoliday;
    TDate m_lastHoliday;
    MessagePump m_pump;
};

} // namespace quorvel
