#include "holidays/DefinitionColumns.h"

#include <cstdlib>

namespace quorvel {

const std::array<const char*, DefinitionColumnCount> DefinitionHeadings{
    "Description", "Recur", "Base Date", "From Yr", "Thru Yr", "Recur Type", "Recur Rules"};

int ruleCode(const std::string& field) {
    return std::atoi(field.c_str());
}

namespace {

const char* recurTypeText(int type) {
    switch (type) {
    case 1:
        return "Same Date";
    case 2:
        return "Same Wk/Day";
    case 3:
        return "Good Friday";
    case 4:
        return "Easter";
    case 5:
        return "Victoria Day";
    default:
        return "";
    }
}

const char* recurRulesText(int type, int parm) {
    if (type == 1 && parm == 1)
        return "Falls on: Sat, mrk Fri .. Sun, mrk Mon";
    if (type == 1 && parm == 2)
        return "Falls on: Fri, mrk Thu .. Sat/Sun, mrk Fri";
    if (type == 2 && parm == 1)
        return "Always mark last week of month";
    return "";
}

} // namespace

std::array<std::string, DefinitionColumnCount> definitionColumns(const HolidayRow& row) {
    const int type = ruleCode(row.recurType);
    const int parm = ruleCode(row.recurParm);
    std::array<std::string, DefinitionColumnCount> columns;
    columns[ColumnDescription] = row.description;
    columns[ColumnRecur] = type >= 1 ? "Yes" : "No";
    columns[ColumnBaseDate] =
        std::to_string(row.year) + "/" + std::to_string(row.month) + "/" + std::to_string(row.day);
    columns[ColumnFromYear] = row.fromYear > 0 ? std::to_string(row.fromYear) : "";
    columns[ColumnThruYear] = row.thruYear > 0 ? std::to_string(row.thruYear) : "";
    columns[ColumnRecurType] = recurTypeText(type);
    columns[ColumnRecurRules] = recurRulesText(type, parm);
    return columns;
}

} // namespace quorvel
