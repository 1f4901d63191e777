#include "holidays/rules/DefinitionColumns.h"

#include "holidays/rules/Feasts.h"
#include "holidays/rules/RecurrenceRules.h"
#include "holidays/rules/RuleOptions.h"

#include <cstdlib>

namespace quorvel {

const std::array<const char*, DefinitionColumnCount> DefinitionHeadings{
    "Description", "Recur", "Base Date", "From Yr", "Thru Yr", "Recur Type", "Recur Rules"};

namespace {

const char* recurTypeText(RecurType type) {
    switch (type) {
    case RecurType::SameDate:
        return "Same Date";
    case RecurType::SameWeekDay:
        return "Same Wk/Day";
    case RecurType::GoodFriday:
        return "Good Friday";
    case RecurType::Easter:
        return "Easter";
    case RecurType::VictoriaDay:
        return "Victoria Day";
    case RecurType::EasterOffset:
        return "Days from Easter";
    case RecurType::WeekdayOnOrAfter:
        return "Wkday on/after";
    case RecurType::WeekdayOnOrBefore:
        return "Wkday on/before";
    default:
        return "";
    }
}

constexpr const char* WeekdayNames[] = {"",         "Monday", "Tuesday",  "Wednesday",
                                        "Thursday", "Friday", "Saturday", "Sunday"};

std::string recurRulesText(const HolidayRow& row, RecurType type, int parm) {
    if (type == RecurType::SameDate && parm == static_cast<int>(WeekendShift::SatToFriSunToMon))
        return "Falls on: Sat, mrk Fri .. Sun, mrk Mon";
    if (type == RecurType::SameDate && parm == static_cast<int>(WeekendShift::FriToThuWeekendToFri))
        return "Falls on: Fri, mrk Thu .. Sat/Sun, mrk Fri";
    if (!isRecurringRule(type))
        return "";
    const RuleOptions options = decodeRuleOptions(type, parm);
    std::string text;
    if (type == RecurType::SameWeekDay && options.lastWeek == LastWeek::Always)
        text = "Always mark last week of month";
    if (type == RecurType::EasterOffset) {
        const TDate base(row.day, row.month, row.year);
        if (row.year >= 100 && base.isValid()) {
            const auto days = static_cast<int>(base - easterSunday(row.year));
            text = "Easter " + std::string(days < 0 ? "-" : "+") + std::to_string(std::abs(days)) +
                   " days";
        }
    }
    if ((type == RecurType::WeekdayOnOrAfter || type == RecurType::WeekdayOnOrBefore) &&
        options.weekdayNumber != 0)
        text = std::string(WeekdayNames[options.weekdayNumber]) +
               (type == RecurType::WeekdayOnOrAfter ? " on or after " : " on or before ") +
               std::to_string(row.month) + "/" + std::to_string(row.day);
    if (options.substitute == Substitute::NextFreeWeekday)
        text += std::string(text.empty() ? "" : "; ") + "Sat/Sun, mrk next free weekday";
    return text;
}

} // namespace

std::array<std::string, DefinitionColumnCount> definitionColumns(const HolidayRow& row) {
    const int code = parseRuleCode(row.recurType);
    const RecurType type = recurTypeOf(code);
    const int parm = parseRuleCode(row.recurParm);
    std::array<std::string, DefinitionColumnCount> columns;
    columns[ColumnDescription] = row.description;
    columns[ColumnRecur] = code >= 1 ? "Yes" : "No";
    columns[ColumnBaseDate] =
        std::to_string(row.year) + "/" + std::to_string(row.month) + "/" + std::to_string(row.day);
    columns[ColumnFromYear] = row.fromYear > 0 ? std::to_string(row.fromYear) : "";
    columns[ColumnThruYear] = row.thruYear > 0 ? std::to_string(row.thruYear) : "";
    columns[ColumnRecurType] = recurTypeText(type);
    columns[ColumnRecurRules] = recurRulesText(row, type, parm);
    return columns;
}

} // namespace quorvel
