#include "ical/ImportPlan.h"

#include "holidays/expansion/HolidayLoader.h"
#include "holidays/rules/HolidayEntry.h"
#include "holidays/storage/ControlCharacters.h"
#include "holidays/storage/ValidUtf8.h"

#include <algorithm>

namespace quorvel::ical {
namespace {

// The date a yearly rule marks in `year` (1752..3999).
TDate occurrenceIn(int year, const YearlyRule& rule, const IcsDay& start) {
    if (rule.kind == YearlyRule::Kind::SameDate)
        return TDate(start.day, start.month, year);
    const TDate base(start.day, start.month, start.year);
    const LastWeek last =
        rule.kind == YearlyRule::Kind::LastWeekday ? LastWeek::Always : LastWeek::ByBaseDate;
    return sameWeekAndDay(year, start.month, weekOfMonth(start.day),
                          sundayFirstIndex(base.weekday()), last);
}

} // namespace

const char* skipReasonText(SkipReason reason) {
    switch (reason) {
    case SkipReason::NoStartDate:
        return "no start date";
    case SkipReason::NotAllDay:
        return "not all-day";
    case SkipReason::Cancelled:
        return "cancelled";
    case SkipReason::RepeatsWithinADay:
        return "repeats within a day";
    case SkipReason::OutsideSupportedYears:
        return "outside 1752-3999";
    case SkipReason::NoDateInYearsAsked:
        return "no date in the years asked";
    }
    return "";
}

bool ImportPlan::addEvent(const IcsEvent& event) {
    if (m_limit != Limit::None)
        return false;
    // A summary is the calendar's text for people: its control characters would ring, move
    // the cursor or add a column wherever the description is shown.
    const std::string summary = withoutControlCharacters(validUtf8(event.summary()));
    const std::optional<IcsDay> start = event.start();
    if (!start) {
        skip(summary, SkipReason::NoStartDate);
        return true;
    }
    if (!event.allDay()) {
        skip(summary, SkipReason::NotAllDay);
        return true;
    }
    if (event.cancelled()) {
        skip(summary, SkipReason::Cancelled);
        return true;
    }
    if (event.repeatsWithinADay()) {
        skip(summary, SkipReason::RepeatsWithinADay);
        return true;
    }
    if (const std::optional<YearlyRule> rule = event.yearlyRule()) {
        addRecurring(*rule, summary, *start);
        return true;
    }
    return addSingles(event, summary, *start);
}

void ImportPlan::addRecurring(const YearlyRule& rule, const std::string& summary,
                              const IcsDay& start) {
    int first = std::max(rule.firstYear, FirstSupportedYear);
    const int last = static_cast<int>(std::min<std::int64_t>(rule.lastYear, LastSupportedYear));
    TDate base = first <= last ? occurrenceIn(first, rule, start) : TDate();
    if (base.isValid() && base < EarliestDate && first < last)
        base = occurrenceIn(++first, rule, start); // 1752 before 14 September
    if (first > last || !isInRange(base)) {
        skip(summary, SkipReason::OutsideSupportedYears);
        return;
    }
    HolidayEntry entry;
    entry.description = summary;
    entry.recurring = true;
    entry.fromYear = std::to_string(first);
    entry.thruYear = std::to_string(last);
    entry.rule =
        rule.kind == YearlyRule::Kind::SameDate ? RecurType::SameDate : RecurType::SameWeekDay;
    entry.lastWeek = rule.kind == YearlyRule::Kind::LastWeekday || weekOfMonth(base.day()) == 5;
    if (!checkHolidayEntry(entry, base).accepted()) {
        skip(summary, SkipReason::OutsideSupportedYears);
        return;
    }
    m_rows.push_back(holidayRowFor(entry, base.year(), base.month(), base.day()));
}

bool ImportPlan::addSingles(const IcsEvent& event, const std::string& summary,
                            const IcsDay& start) {
    const TDate from = std::max(TDate(1, 1, m_years.first), EarliestDate);
    const TDate to = std::min(TDate(31, 12, m_years.last), LatestDate);
    switch (event.coveredDays(from, to, m_budget, m_days)) {
    case IcsEvent::Coverage::Complete:
        break;
    case IcsEvent::Coverage::OutOfBudget:
        m_limit = Limit::Steps;
        return false;
    case IcsEvent::Coverage::Unexpandable:
        m_limit = Limit::Unexpandable;
        m_unexpandable = summary.empty() ? "(no summary)" : summary;
        return false;
    }
    if (m_days.empty()) {
        const bool supported = start.year >= FirstSupportedYear && start.year <= LastSupportedYear;
        skip(summary, supported || event.recurs() ? SkipReason::NoDateInYearsAsked
                                                  : SkipReason::OutsideSupportedYears);
        return true;
    }
    HolidayEntry entry;
    entry.description = summary;
    if (m_rows.size() + m_days.size() > HolidayLoader::MaxDefinitions) {
        m_limit = Limit::Definitions;
        return false;
    }
    for (const TDate day : m_days)
        m_rows.push_back(holidayRowFor(entry, day.year(), day.month(), day.day()));
    return true;
}

} // namespace quorvel::ical
