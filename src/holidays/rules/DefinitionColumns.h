#pragma once

#include "holidays/storage/HolidayRow.h"

#include <array>
#include <string>

namespace quorvel {

// The seven columns of the definitions list, left to right.
enum DefinitionColumn {
    ColumnDescription,
    ColumnRecur,
    ColumnBaseDate,
    ColumnFromYear,
    ColumnThruYear,
    ColumnRecurType,
    ColumnRecurRules,
    DefinitionColumnCount
};

extern const std::array<const char*, DefinitionColumnCount> DefinitionHeadings;

// The texts a stored definition shows in the definitions list.
std::array<std::string, DefinitionColumnCount> definitionColumns(const HolidayRow& row);

} // namespace quorvel
