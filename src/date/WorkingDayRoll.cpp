#include "date/WorkingDayRoll.h"

#include "res/MessageIds.h"

namespace quorvel {
namespace {

// The nearest working day on or after (forward) or on or before `date`; a range failure when
// the range ends first. Each step is a weekday test and a bit lookup, and a run of days off
// is as long as the longest run of holidays, so the walk stays short.
RollResult nearest(TDate date, bool forward, const CountCriteria& criteria,
                   const HolidaySet& holidays) {
    RollResult result;
    result.forward = forward;
    TDate d = date;
    while (!isWorkingDay(d, criteria, holidays)) {
        if (forward ? d >= LatestDate : d <= EarliestDate) {
            result.outcome =
                forward ? CalcResult::Outcome::AfterLatest : CalcResult::Outcome::BeforeEarliest;
            result.messageId = forward ? IdsAnswerAfterLatest : IdsAnswerBeforeEarliest;
            return result;
        }
        d = d + (forward ? 1 : -1);
    }
    result.date = d;
    return result;
}

bool sameMonth(TDate a, TDate b) {
    return a.year() == b.year() && a.month() == b.month();
}

} // namespace

std::optional<RollConvention> rollFromWord(std::string_view word) {
    if (word == "following")
        return RollConvention::Following;
    if (word == "preceding")
        return RollConvention::Preceding;
    if (word == "modified-following")
        return RollConvention::ModifiedFollowing;
    if (word == "modified-preceding")
        return RollConvention::ModifiedPreceding;
    return std::nullopt;
}

const char* rollWord(RollConvention convention) {
    switch (convention) {
    case RollConvention::Following:
        return "following";
    case RollConvention::Preceding:
        return "preceding";
    case RollConvention::ModifiedFollowing:
        return "modified-following";
    case RollConvention::ModifiedPreceding:
        return "modified-preceding";
    }
    return "";
}

CountCriteria RollRequest::workingDays(const CountCriteria& counting) const {
    CountCriteria working = counting;
    if (days)
        working.days = *days;
    if (hol)
        working.hol = *hol;
    working.refresh();
    return working;
}

const char* rollTitle(RollConvention convention) {
    switch (convention) {
    case RollConvention::Following:
        return "Following";
    case RollConvention::Preceding:
        return "Preceding";
    case RollConvention::ModifiedFollowing:
        return "Modified Following";
    case RollConvention::ModifiedPreceding:
        return "Modified Preceding";
    }
    return "";
}

bool isWorkingDay(TDate date, const CountCriteria& criteria, const HolidaySet& holidays) {
    return criteria.includes(date.weekday()) && !(criteria.hol == 0 && holidays.isMarked(date));
}

RollResult rollToWorkingDay(TDate date, RollConvention convention, const CountCriteria& criteria,
                            const HolidaySet& holidays) {
    const bool forwardFirst =
        convention == RollConvention::Following || convention == RollConvention::ModifiedFollowing;
    const RollResult first = nearest(date, forwardFirst, criteria, holidays);
    const bool modified = convention == RollConvention::ModifiedFollowing ||
                          convention == RollConvention::ModifiedPreceding;
    // Leaving the range leaves the month too.
    if (!modified || (first.ok() && sameMonth(first.date, date)))
        return first;
    return nearest(date, !forwardFirst, criteria, holidays);
}

} // namespace quorvel
