#pragma once

#include "holidays/storage/HolidayRow.h"
#include "ical/IcsEvent.h"
#include "ical/YearRange.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace quorvel::ical {

enum class SkipReason {
    NoStartDate,
    NotAllDay,
    Cancelled,
    RepeatsWithinADay,
    OutsideSupportedYears, // none of its dates lies in 1752..3999
    NoDateInYearsAsked,
};
inline constexpr std::size_t SkipReasonCount = 6;
using SkipCounts = std::array<std::size_t, SkipReasonCount>; // by SkipReason
const char* skipReasonText(SkipReason reason);

struct SkippedEvent {
    std::string summary;
    SkipReason reason;
};

// The definitions a calendar's events become, event by event in file order. An all-day yearly
// rule on its own date or weekday becomes one recurring definition for the rule's own years
// (within 1752..3999); every other all-day event becomes single holidays on the dates it
// covers in the years asked. Descriptions are the summaries as stored: valid UTF-8, at most
// 40 bytes, "Unnamed holiday" when empty.
class ImportPlan {
public:
    // What expanding the repetitions of one file may cost, in libical steps (a few seconds;
    // a daily rule from 1753 to 3999 takes 820,000).
    static constexpr std::size_t StepsPerFile = 2'000'000;

    explicit ImportPlan(YearRange years, std::size_t steps = StepsPerFile)
        : m_years(years), m_budget(steps) {}

    // Why a plan had to be dropped: its repetitions cost more than StepsPerFile, it names
    // more definitions than a table may hold, or an event's repetitions cannot be expanded
    // (unexpandableEvent() names it).
    enum class Limit { None, Steps, Definitions, Unexpandable };

    // False, with the plan to be dropped, once a limit is reached.
    bool addEvent(const IcsEvent& event);
    Limit limitReached() const { return m_limit; }
    const std::string& unexpandableEvent() const { return m_unexpandable; }

    // In file order; a recurring definition has a fromYear.
    const std::vector<HolidayRow>& rows() const { return m_rows; }
    // The first NamesKeptPerReason events left out for each reason, in file order, and how
    // many there were in all: a file of a million timed events keeps five of their names.
    static constexpr std::size_t NamesKeptPerReason = 5;
    const std::vector<SkippedEvent>& skipped() const { return m_skipped; }
    const SkipCounts& skippedCounts() const { return m_skipCounts; }

private:
    bool addSingles(const IcsEvent& event, const std::string& summary, const IcsDay& start);
    void addRecurring(const YearlyRule& rule, const std::string& summary, const IcsDay& start);
    void skip(const std::string& summary, SkipReason reason) {
        if (m_skipCounts[static_cast<std::size_t>(reason)]++ < NamesKeptPerReason)
            m_skipped.push_back({summary, reason});
    }

    YearRange m_years;
    StepBudget m_budget;
    std::vector<HolidayRow> m_rows;
    std::vector<SkippedEvent> m_skipped;
    SkipCounts m_skipCounts{};
    std::vector<TDate> m_days; // scratch, reused per event
    Limit m_limit = Limit::None;
    std::string m_unexpandable; // the summary of the event that could not be expanded
};

} // namespace quorvel::ical
