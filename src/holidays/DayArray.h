#pragma once

#include "date/MarkedDaySet.h"
#include "holidays/Day.h"

#include <vector>

namespace quorvel {

// The marked dates in ascending order, each date at most once, all inside the supported range.
// The date engines read it as a HolidaySet; lookups by date are binary searches.
class DayArray {
public:
    using const_iterator = std::vector<Day>::const_iterator;

    bool empty() const { return m_days.empty(); }
    std::size_t size() const { return m_days.size(); }
    const_iterator begin() const { return m_days.begin(); }
    const_iterator end() const { return m_days.end(); }
    const Day& front() const { return m_days.front(); }
    const Day& back() const { return m_days.back(); }
    const Day& operator[](std::size_t i) const { return m_days[i]; }

    bool contains(TDate date) const { return m_marked.isMarked(date); }
    const Day* find(TDate date) const; // nullptr when the date is not marked

    // O(n), for single changes. False (nothing changes) when the day's date is not in range
    // or already marked.
    bool insert(const Day& day);
    bool remove(TDate date); // false when the date is not marked
    void clear();

    // Replaces the contents in one pass. Days out of range are dropped; of days on one date the
    // first in `days` is kept. Already ascending and unique input is taken without sorting.
    void assign(std::vector<Day> days);

    const HolidaySet& holidaySet() const { return m_marked; }

private:
    std::size_t indexOf(TDate date) const; // lower bound by day number

    std::vector<Day> m_days; // parallel to m_marked.dayNumbers()
    MarkedDaySet m_marked;
};

// A full-year date (1752..3999) inside 14 September 1752 .. 31 December 3999.
bool isSupportedDay(const Day& day);

} // namespace quorvel
