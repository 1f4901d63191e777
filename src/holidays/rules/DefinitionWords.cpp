#include "holidays/rules/DefinitionWords.h"

#include "holidays/rules/EntryRuleFields.h"
#include "holidays/rules/Feasts.h"
#include "holidays/rules/RuleNames.h"
#include "holidays/rules/RuleOptions.h"

namespace quorvel {

DefinitionWords definitionWords(const HolidayRow& row) {
    DefinitionWords words;
    words.recurring = row.fromYear != 0;
    if (!words.recurring)
        return words;
    RecurType rule = recurTypeOf(parseRuleCode(row.recurType));
    if (!isRecurringRule(rule))
        rule = RecurType::SameDate;
    const RuleOptions options = decodeRuleOptions(rule, parseRuleCode(row.recurParm));
    words.rule = ruleName(rule);
    words.shift = shiftName(options.shift);
    words.lastWeek = options.lastWeek == LastWeek::Always;
    words.substitute = options.substitute == Substitute::NextFreeWeekday;
    if (rule == RecurType::EasterOffset) {
        const TDate base = row.year >= 100 ? TDate(row.day, row.month, row.year) : TDate();
        if (base.isValid())
            words.easterDays = static_cast<int>(base - easterSunday(row.year));
    }
    if (rule == RecurType::WeekdayOnOrAfter || rule == RecurType::WeekdayOnOrBefore) {
        words.anchor = monthDayText(row.month, row.day);
        words.weekday = weekdayWord(options.weekdayNumber);
    }
    return words;
}

} // namespace quorvel
