#pragma once

#include "date/TDate.h"
#include "holidays/expansion/ConflictText.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/rules/HolidayDefinition.h"
#include "holidays/storage/HolidayRow.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quorvel::testing {

// Rows served in the order given; after `failAfter` rows the read fails with `failure`.
class VectorRowSource : public HolidayRows {
public:
    explicit VectorRowSource(std::vector<HolidayRow> rows) : m_rows(std::move(rows)) {}

    void failAfter(std::size_t rows, StoreError failure) {
        m_failAfter = rows;
        m_failure = std::move(failure);
    }
    std::size_t served() const { return m_served; }

    StoreStatus forEachRow(const Visitor& visit) override {
        m_served = 0;
        for (const HolidayRow& row : m_rows) {
            if (m_served == m_failAfter)
                return m_failure;
            ++m_served;
            if (!visit(row))
                return std::nullopt;
        }
        if (m_served == m_failAfter)
            return m_failure;
        return std::nullopt;
    }

private:
    std::vector<HolidayRow> m_rows;
    std::size_t m_served = 0;
    std::size_t m_failAfter = static_cast<std::size_t>(-1);
    StoreError m_failure;
};

inline HolidayRow singleRow(int year, int month, int day, std::string description) {
    HolidayRow row;
    row.year = year;
    row.month = month;
    row.day = day;
    row.description = std::move(description);
    return row;
}

inline HolidayRow recurringRow(int year, int month, int day, std::string description, int from,
                               int thru, std::string type, std::string parm = "") {
    HolidayRow row = singleRow(year, month, day, std::move(description));
    row.fromYear = from;
    row.thruYear = thru;
    row.recurType = std::move(type);
    row.recurParm = std::move(parm);
    return row;
}

inline std::string isoDate(int year, int month, int day) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

inline std::string isoDate(TDate d) {
    return d.isValid() ? isoDate(d.year(), d.month(), d.day()) : "none";
}

// "YYYY-MM-DD" to a date.
inline TDate dateOf(const std::string& iso) {
    int y = 0;
    int m = 0;
    int d = 0;
    std::sscanf(iso.c_str(), "%d-%d-%d", &y, &m, &d);
    return TDate(d, m, y);
}

inline std::vector<std::string> markedDates(const HolidayCalendar& calendar) {
    std::vector<std::string> dates;
    for (const Day& d : calendar.days())
        dates.push_back(isoDate(d.year, d.month, d.day));
    return dates;
}

// The plain procedure a load must agree with: each row in read order, each of its years
// ascending, kept in an ordered map unless its date is already there; the texts of the
// occurrences dropped, sorted.
struct PlainLoad {
    std::map<std::uint32_t, Day> held; // by day number
    std::vector<std::string> dropped;
};
inline PlainLoad plainLoad(const std::vector<HolidayRow>& rows) {
    PlainLoad result;
    for (const HolidayRow& row : rows) {
        const HolidayDefinition definition(row);
        for (int year = definition.firstYear(); year <= definition.lastYear(); ++year) {
            const TDate date = definition.occurrence(year);
            if (!isInRange(date))
                continue;
            const auto [at, inserted] = result.held.emplace(date.julian(), definition.dayOn(date));
            if (!inserted)
                result.dropped.push_back(conflictText(at->second, definition.dayOn(date)));
        }
    }
    std::sort(result.dropped.begin(), result.dropped.end());
    return result;
}

// Loads `rows`, failing the test when a read error is reported.
inline void load(HolidayCalendar& calendar, std::vector<HolidayRow> rows) {
    VectorRowSource source(std::move(rows));
    if (const StoreStatus error = calendar.LoadHolidays(source))
        ADD_FAILURE() << "unexpected read error " << error->text;
}

} // namespace quorvel::testing
