#include "holidays/rules/RuleOptions.h"

namespace quorvel {
namespace {

constexpr int Saturday = 6;
constexpr int Sunday = 7;
constexpr int SaturdaySubstituted = 8;
constexpr int SundaySubstituted = 9;
// Added to the other rules' options; 1 and 2 already have their meanings.
constexpr int SubstituteFlag = 4;

} // namespace

RuleOptions decodeRuleOptions(RecurType rule, int parm) {
    RuleOptions options;
    switch (rule) {
    case RecurType::SameDate:
        if (parm == 1 || parm == 2)
            options.shift = static_cast<WeekendShift>(parm);
        else if (parm == SubstituteFlag)
            options.substitute = Substitute::NextFreeWeekday;
        break;
    case RecurType::SameWeekDay:
        if (parm == 1 || parm == SubstituteFlag + 1)
            options.lastWeek = LastWeek::Always;
        if (parm == SubstituteFlag || parm == SubstituteFlag + 1)
            options.substitute = Substitute::NextFreeWeekday;
        break;
    case RecurType::GoodFriday:
    case RecurType::Easter:
    case RecurType::VictoriaDay:
    case RecurType::EasterOffset:
        if (parm == SubstituteFlag)
            options.substitute = Substitute::NextFreeWeekday;
        break;
    case RecurType::WeekdayOnOrAfter:
    case RecurType::WeekdayOnOrBefore:
        if (parm >= 1 && parm <= Sunday) {
            options.weekdayNumber = parm;
        } else if (parm == SaturdaySubstituted || parm == SundaySubstituted) {
            options.weekdayNumber = parm - 2;
            options.substitute = Substitute::NextFreeWeekday;
        }
        break;
    case RecurType::Single:
        break;
    }
    return options;
}

std::optional<int> encodeRuleOptions(RecurType rule, const RuleOptions& options) {
    const bool substitute = options.substitute == Substitute::NextFreeWeekday;
    switch (rule) {
    case RecurType::SameDate:
        if (options.shift != WeekendShift::None)
            return substitute ? std::nullopt : std::optional<int>(static_cast<int>(options.shift));
        return substitute ? SubstituteFlag : 0;
    case RecurType::SameWeekDay:
        return (options.lastWeek == LastWeek::Always ? 1 : 0) + (substitute ? SubstituteFlag : 0);
    case RecurType::GoodFriday:
    case RecurType::Easter:
    case RecurType::VictoriaDay:
    case RecurType::EasterOffset:
        return substitute ? SubstituteFlag : 0;
    case RecurType::WeekdayOnOrAfter:
    case RecurType::WeekdayOnOrBefore:
        if (options.weekdayNumber < 1 || options.weekdayNumber > Sunday)
            return std::nullopt;
        if (substitute && options.weekdayNumber >= Saturday)
            return options.weekdayNumber + 2;
        return options.weekdayNumber; // a weekday from Monday to Friday needs no substitute
    case RecurType::Single:
        break;
    }
    return 0;
}

} // namespace quorvel
