#pragma once

#include "date/TDate.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct icalcomponent_impl;

namespace quorvel::ical {

// A day as an event names it: any year libical reads, in or out of the supported range.
struct IcsDay {
    int year = 0;
    int month = 0;
    int day = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted <=> as a 0 literal
    friend constexpr auto operator<=>(const IcsDay&, const IcsDay&) = default;
};

// A yearly rule that one of our definitions holds exactly: the event's month and day every
// year ("same date"), or its weekday in the n-th or the last week of its month ("same week
// and weekday"). Years as the rule gives them, unlimited: an open rule runs to 3999.
struct YearlyRule {
    enum class Kind { SameDate, NthWeekday, LastWeekday };
    Kind kind = Kind::SameDate;
    int firstYear = 0;
    std::int64_t lastYear = 0;
};

// How many recurrence steps expanding one file may take in all: a rule can name billions of
// occurrences (COUNT=2000000000), and every step costs libical time.
class StepBudget {
public:
    explicit StepBudget(std::size_t steps) : m_left(steps) {}
    bool take() {
        if (m_left == 0)
            return false;
        --m_left;
        return true;
    }

private:
    std::size_t m_left;
};

// One VEVENT of a parsed calendar (not owned: it lives as long as its IcsCalendar).
class IcsEvent {
public:
    explicit IcsEvent(icalcomponent_impl* event) : m_event(event) {}

    std::string summary() const; // as written; empty when there is none
    bool allDay() const;         // DTSTART is a DATE
    std::optional<IcsDay> start() const;
    // The days one occurrence covers: DTEND (not itself covered) or DURATION, at least 1.
    int lengthDays() const;
    bool cancelled() const;
    // True when it has an RRULE or an RDATE.
    bool recurs() const;
    // True when an RRULE repeats hourly, by the minute or by the second.
    bool repeatsWithinADay() const;

    // The event as a YearlyRule: an all-day, one-day event with one yearly RRULE on its own
    // date or weekday (interval 1, no RDATE, no EXDATE). None for anything else.
    std::optional<YearlyRule> yearlyRule() const;

    // The days in [from, to] that the event covers: DTSTART, every RRULE occurrence, every
    // RDATE, less every EXDATE, each with the event's length; ascending, each once. Anything
    // but Complete leaves them unknown: the budget ran out first, or a rule could not be
    // expanded (libical refuses it, or it repeats too rarely to be followed past 2582).
    enum class Coverage { Complete, OutOfBudget, Unexpandable };
    Coverage coveredDays(TDate from, TDate to, StepBudget& budget, std::vector<TDate>& days) const;

private:
    icalcomponent_impl* m_event;
};

} // namespace quorvel::ical
