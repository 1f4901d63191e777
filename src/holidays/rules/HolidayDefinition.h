#pragma once

#include "date/TDate.h"
#include "holidays/rules/Day.h"
#include "holidays/rules/RecurrenceRules.h"
#include "holidays/rules/RuleOptions.h"
#include "holidays/storage/HolidayRow.h"

#include <array>
#include <optional>

namespace quorvel {

// The years an expansion visits. Earlier years cannot reach 14 September 1752; year 4000 can
// still reach 31 December 3999 when 1 or 2 January is moved back off a weekend.
inline constexpr int ExpansionFirstYear = FirstSupportedYear;
inline constexpr int ExpansionLastYear = LastSupportedYear + 1;

// One stored definition, parsed once: its rule codes as numbers, its years limited to the
// expansion span, and the base fields and description every marked day of it carries. Rows
// written elsewhere may hold anything; what is not a date simply marks nothing.
class HolidayDefinition {
public:
    explicit HolidayDefinition(const HolidayRow& row);

    // Empty when lastYear() < firstYear().
    int firstYear() const { return m_firstYear; }
    int lastYear() const { return m_lastYear; }

    // The date the definition marks for `year` (within the expansion span); the invalid date
    // when the base day does not exist that year. May lie outside the supported range.
    TDate occurrence(int year) const;

    // What decides the date of every year. Definitions with equal keys mark the same date in
    // each year; they differ only in their years, base fields and description. None for a
    // definition that marks no date in any year.
    using DateRuleKey = std::array<int, 5>;
    std::optional<DateRuleKey> dateRuleKey() const;

    // Whether an occurrence on a Saturday or Sunday moves on to the next weekday no other
    // holiday holds; the load does that, occurrence() gives the day before the move.
    bool substitutes() const { return m_options.substitute == Substitute::NextFreeWeekday; }

    // The marked day for an occurrence on `date`.
    Day dayOn(TDate date) const;
    // The base fields and description every marked day of the definition carries.
    const Day& pattern() const { return m_template; }

private:
    int m_month;
    int m_day;
    RecurType m_rule; // RECURTYPE as a number, possibly none of the kinds
    int m_parm;       // RECURPARM as a number
    RuleOptions m_options;
    int m_week = 0;     // [1, 5] for a same-week rule with a real base date
    int m_weekday = -1; // base date's weekday column 0 = Sunday .. 6; -1 without a real one
    std::optional<int> m_easterOffset; // days from Easter, for a real base date
    int m_firstYear;
    int m_lastYear;
    Day m_template; // base fields and description
};

} // namespace quorvel
