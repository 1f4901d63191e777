#pragma once

#include "holidays/storage/HolidayRow.h"
#include "ical/IcsEvent.h"
#include "ical/YearRange.h"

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

    // Why a plan had to be dropped: its repetitions cost more than StepsPerFile, or it names
    // more definitions than a table may hold.
    enum class Limit { None, Steps, Definitions };

    // False, with the plan to be dropped, once a limit is reached.
    bool addEvent(const IcsEvent& event);
    Limit limitReached() const { return m_limit; }

    // In file order; a recurring definition has a fromYear.
    const std::vector<HolidayRow>& rows() const { return m_rows; }
    const std::vector<SkippedEvent>& skipped() const { return m_skipped; }

private:
    bool addSingles(const IcsEvent& event, const std::string& summary, const IcsDay& start);
    void addRecurring(const YearlyRule& rule, const std::string& summary, const IcsDay& start);
    void skip(const std::string& summary, SkipReason reason) {
        m_skipped.push_back({summary, reason});
    }

    YearRange m_years;
    StepBudget m_budget;
    std::vector<HolidayRow> m_rows;
    std::vector<SkippedEvent> m_skipped;
    std::vector<TDate> m_days; // scratch, reused per event
    Limit m_limit = Limit::None;
};

} // namespace quorvel::ical
