#pragma once

#include "date/MarkedDaySet.h"
#include "holidays/expansion/IndexIterator.h"
#include "holidays/rules/Day.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel {

// The marked dates in ascending order, each date at most once, all inside the supported range.
// As the date engines' HolidaySet, membership is one bit per day of the supported range
// (100 KB, so a question costs a few nanoseconds in any order); the range counts and the
// lookups of a Day are binary searches. A date is held as its day number plus a 16-byte entry
// whose description lives in a shared table, so a load of half a million dates stays small;
// Day values are built when read.
class DayArray : public HolidaySet {
public:
    // What the array keeps per date besides its day number.
    struct Entry {
        std::int32_t baseYear = 0;
        std::int32_t baseMonth = 0;
        std::int32_t baseDay = 0;
        std::uint32_t description = 0; // index into the description table
    };

    using const_iterator = IndexIterator<DayArray, Day>;

    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    const_iterator lowerBound(TDate date) const { return {this, indexOf(date)}; } // first >= date
    Day at(std::size_t i) const;
    Day operator[](std::size_t i) const { return at(i); }
    TDate dateAt(std::size_t i) const { return TDate(m_marked.dayNumbers()[i]); }
    Day front() const { return at(0); }
    Day back() const { return at(size() - 1); }
    std::optional<Day> find(TDate date) const;

    // O(n), for single changes. False (nothing changes) when the day's date is not in range
    // or already marked.
    bool insert(const Day& day);
    // Many at once, in O(n + k log k): days out of range or already marked are left out, and
    // of days on one date the first in `days` is kept. Returns how many were added.
    std::size_t insertAll(const std::vector<Day>& days);
    bool remove(TDate date); // false when the date is not marked
    void clear();

    // Replaces the contents. Days out of range are dropped; of days on one date the first in
    // `days` is kept.
    void assign(const std::vector<Day>& days);
    // Replaces the contents with dates already ascending, unique and in range, each with its
    // entry, whose description indexes `descriptions`.
    void assignSorted(std::vector<TDate> dates, std::vector<Entry> entries,
                      std::vector<Description> descriptions);

    bool isMarked(TDate date) const override {
        if (!isInRange(date))
            return false;
        const std::uint32_t bit = date.julian() - EarliestDate.julian();
        return (m_bits[bit >> 6] >> (bit & 63u)) & 1u;
    }
    TDate nextMarked(TDate from) const override { return m_marked.nextMarked(from); }
    std::int64_t countMarked(TDate first, TDate last, std::uint8_t weekdayMask) const override {
        return m_marked.countMarked(first, last, weekdayMask);
    }

private:
    std::size_t indexOf(TDate date) const; // lower bound by day number
    void setBit(TDate date, bool marked);
    void clearBits(); // before m_marked changes

    MarkedDaySet m_marked;        // the day numbers, ascending
    std::vector<Entry> m_entries; // parallel to m_marked.dayNumbers()
    // Referenced by the entries; a removed date leaves its text until the next clear or load.
    std::vector<Description> m_descriptions;
    std::vector<std::uint64_t> m_bits =
        std::vector<std::uint64_t>(static_cast<std::size_t>(SupportedSpan) / 64 + 1);
};

// A full-year date (1752..3999) inside 14 September 1752 .. 31 December 3999.
bool isSupportedDay(const Day& day);

} // namespace quorvel
