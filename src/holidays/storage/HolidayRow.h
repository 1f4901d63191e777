#pragma once

#include "holidays/storage/StoreError.h"

#include <cstdint>
#include <functional>
#include <string>

namespace quorvel {

// One stored holiday definition as plain values (the nine fields of the HOLIDAY table).
struct HolidayRow {
    std::string type = "1";
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::string description;
    std::int32_t fromYear = 0; // 0 for a single holiday
    std::int32_t thruYear = 0; // 0 for a single holiday
    std::string recurType;     // "" single, "1".."5" the rules
    std::string recurParm;     // "" or "1"/"2"
};

// The key of a row: TYPE, YEAR, MONTH, DAY.
struct HolidayKey {
    std::string type = "1";
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
};

inline HolidayKey keyOf(const HolidayRow& row) {
    return {row.type, row.year, row.month, row.day};
}

// Rows in ascending key order (TYPE, YEAR, MONTH, DAY), as a load reads them.
class HolidayRows {
public:
    // Answers false to stop the reading.
    using Visitor = std::function<bool(const HolidayRow&)>;

    virtual ~HolidayRows() = default;
    // Visits every row in order. An error when a row could not be read; the rows visited
    // before it stand.
    virtual StoreStatus forEachRow(const Visitor& visit) = 0;
};

} // namespace quorvel
