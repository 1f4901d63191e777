#pragma once

#include "holidays/storage/HolidayRow.h"

#include <cstdint>
#include <string>

namespace quorvel {

class SqlStatement;

// Reads the row the statement stands on (the nine fields in field order) into `row`. A value
// of another kind than its field's, an integer beyond 32 bits or a key field without a value
// is damage: false, with the row's key as `damage` tells it.
bool readStoredRow(const SqlStatement& statement, HolidayRow& row, std::string& damage);

// Binds the nine fields of `row` as parameters 1 to 9, each text cut to its field's size.
void bindRow(SqlStatement& statement, const HolidayRow& row);
// Binds the key as parameters 1 to 4.
void bindKey(SqlStatement& statement, const HolidayKey& key);

// The byte of the row-lock file that stands for the row with `key`: every process derives the
// same byte for the same row.
std::uint64_t lockOffset(const HolidayKey& key);

} // namespace quorvel
