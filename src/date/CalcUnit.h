#pragma once

#include <optional>

namespace quorvel {

// What a calculation moves by. Days count under the criteria; the others are calendar periods.
enum class CalcUnit { Days, Weeks, Months, Years };

// The unit list holds the units in this order, and the stored selection is that list's index.
constexpr std::optional<CalcUnit> calcUnitAt(int listIndex) {
    switch (listIndex) {
    case 0:
        return CalcUnit::Days;
    case 1:
        return CalcUnit::Weeks;
    case 2:
        return CalcUnit::Months;
    case 3:
        return CalcUnit::Years;
    default:
        return std::nullopt;
    }
}

constexpr int listIndex(CalcUnit unit) {
    return static_cast<int>(unit);
}

} // namespace quorvel
