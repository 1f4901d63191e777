#pragma once

#include "holidays/storage/HolidayRow.h"
#include "holidays/storage/Table.h"

#include <cstdint>

namespace quorvel {

// The Table bound to "HOLIDAY". Its members are the value buffers of the current row: after a
// read they hold the row read, before a write the row to write.
class HolidayDB : public Table, public HolidayRowSource {
public:
    static constexpr const char* TableName = "HOLIDAY";

    explicit HolidayDB(DbEnvironment& env,
                       TableAccess access = TableAccess::ReadWrite); // throws PXException
    ~HolidayDB() override;

    char type[2] = {};         // TYPE, 1 character
    std::int32_t month = 0;    // MONTH
    std::int32_t day = 0;      // DAY
    std::int32_t year = 0;     // YEAR
    char description[41] = {}; // DESCRIPTION, 40 characters
    std::int32_t fromYear = 0; // FROMYR
    std::int32_t thruYear = 0; // TOYR
    char recurType[2] = {};    // RECURTYPE
    char recurParm[2] = {};    // RECURPARM

    // The current-row members as plain values, and back.
    HolidayRow currentRow() const;
    void setCurrentRow(const HolidayRow& row);

    // HolidayRowSource over FirstRecord / NextRecord.
    DbStatus firstRow(HolidayRow& row) override;
    DbStatus nextRow(HolidayRow& row) override;
};

} // namespace quorvel
