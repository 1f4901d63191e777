#pragma once

#include "holidays/storage/DbStatus.h"

#include <cstdint>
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

// Rows in ascending key order (TYPE, YEAR, MONTH, DAY), as a load reads them.
class HolidayRowSource {
public:
    virtual ~HolidayRowSource() = default;
    // 0 and the row, StatusEndOfTable after the last row, or another failing status.
    virtual DbStatus firstRow(HolidayRow& row) = 0;
    virtual DbStatus nextRow(HolidayRow& row) = 0;
};

} // namespace quorvel
