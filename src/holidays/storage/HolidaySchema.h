#pragma once

#include "holidays/storage/StoreError.h"

namespace quorvel {

class HolidayFile;

// The nine fields of HOLIDAY in field order, and its key, as SQL lists.
inline constexpr char HolidayFieldList[] =
    "TYPE, YEAR, MONTH, DAY, DESCRIPTION, FROMYR, TOYR, RECURTYPE, RECURPARM";
inline constexpr char HolidayKeyList[] = "TYPE, YEAR, MONTH, DAY";
inline constexpr int HolidayFieldCount = 9;
inline constexpr int HolidayKeyFieldCount = 4;

// Whether the file holds a HOLIDAY table the store can read and write plainly: a stored table
// (not a view, a virtual table, computed columns or indexes, none of which may run our reads)
// with the nine fields, keyed by TYPE, YEAR, MONTH, DAY. Fault NoTable when there is none.
StoreStatus checkHolidaySchema(HolidayFile& file);

// Creates the empty table: WITHOUT ROWID, so rows are stored in key order.
StoreStatus createHolidayTable(HolidayFile& file);

} // namespace quorvel
