#include "holidays/rules/DefinitionColumns.h"

#include "holidays/rules/RecurrenceRules.h"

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
    default:
        return "";
    }
}

const char* recurRulesText(RecurType type, int parm) {
    if (type == RecurType::SameDate && parm == static_cast<int>(WeekendShift::SatToFriSunToMon))
        return "Falls on: Sat, mrk Fri .. Sun, mrk Mon";
    if (type == RecurType::SameDate && parm == static_cast<int>(WeekendShift::FriToThuWeekendToFri))
        return "Falls on: Fri, mrk Thu .. Sat/Sun, mrk Fri";
    if (type == RecurType::SameWeekDay && parm == static_cast<int>(LastWeek::Always))
        return "Always mark last week of month";
    return "";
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
    columns[ColumnRecurRules] = recurRulesText(type, parm);
    return columns;
}

} // namespace quorvel
