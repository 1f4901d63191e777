#pragma once

#include "holidays/rules/RecurrenceRules.h"

#include <optional>

namespace quorvel {

// What a recurring rule's one-character RECURPARM says, by rule:
//   SameDate           "" none, 1 Sat->Fri/Sun->Mon, 2 Fri->Thu/weekend->Fri, 4 substitute
//   SameWeekDay        "" the base week, 1 the last week; 4 and 5 the same with a substitute
//   the feasts and EasterOffset: "" none, 4 substitute
//   WeekdayOnOrAfter/OnOrBefore: the weekday 1 Monday .. 7 Sunday; 8 Saturday and 9 Sunday
//                      with a substitute (no other weekday can fall on a weekend)
// Every combination fits one digit, so the table keeps its columns and their sizes.
struct RuleOptions {
    WeekendShift shift = WeekendShift::None;
    LastWeek lastWeek = LastWeek::ByBaseDate;
    Substitute substitute = Substitute::No;
    int weekdayNumber = 0; // the weekday rules: 1 = Monday .. 7 = Sunday; else 0

    friend bool operator==(const RuleOptions&, const RuleOptions&) = default;
};

// Reads RECURPARM `parm` of rule `rule`. A number the rule does not use reads as no option
// (and for the weekday rules as no weekday, which marks nothing).
RuleOptions decodeRuleOptions(RecurType rule, int parm);
// The RECURPARM for `options`; none when the rule cannot hold them (a shift together with a
// substitute, a weekday rule without its weekday).
std::optional<int> encodeRuleOptions(RecurType rule, const RuleOptions& options);

// Whether `rule` is one of the recurring rules (1..8).
constexpr bool isRecurringRule(RecurType rule) {
    return rule >= RecurType::SameDate && rule <= RecurType::WeekdayOnOrBefore;
}

// The first date on or after (or the last on or before) `anchor` with weekday `weekdayNumber`
// (1 = Monday .. 7 = Sunday): at most six days away.
constexpr TDate weekdayOnOrAfter(TDate anchor, int weekdayNumber) {
    return anchor + (weekdayNumber - isoNumber(anchor.weekday()) + 7) % 7;
}
constexpr TDate weekdayOnOrBefore(TDate anchor, int weekdayNumber) {
    return anchor - (isoNumber(anchor.weekday()) - weekdayNumber + 7) % 7;
}

} // namespace quorvel
