#pragma once

#include "TempDir.h"
#include "holidays/storage/HolidayStore.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace quorvel::testing {

// A temporary database directory.
struct TableDir {
    std::string directory() const { return dir.path().string(); }
    std::string file(const std::string& name) const { return dir.file(name); }

    TempDir dir;
};

// The table of `t`, failing the test when it cannot be opened.
inline std::unique_ptr<HolidayStore>
openStore(const TableDir& t, HolidayStore::Access access = HolidayStore::Access::ReadWrite,
          HolidayStore::Creation creation = HolidayStore::Creation::IfMissing) {
    HolidayStore::Opening opened = HolidayStore::open(t.directory(), access, creation);
    EXPECT_FALSE(opened.error) << (opened.error ? storeErrorLine(*opened.error) : "");
    EXPECT_TRUE(opened.store) << "no table";
    return std::move(opened.store);
}

// Why opening the table of `t` failed; "<opened>" when it did not.
inline std::string
openingError(const TableDir& t, HolidayStore::Access access = HolidayStore::Access::ReadWrite,
             HolidayStore::Creation creation = HolidayStore::Creation::IfMissing) {
    const HolidayStore::Opening opened = HolidayStore::open(t.directory(), access, creation);
    if (!opened.error)
        return opened.store ? "<opened>" : "<no table>";
    return storeErrorLine(*opened.error);
}

inline HolidayRow holiday(int year, int month, int day, std::string description = "Holiday",
                          int fromYear = 0, int thruYear = 0, std::string recurType = "",
                          std::string recurParm = "") {
    HolidayRow row;
    row.year = year;
    row.month = month;
    row.day = day;
    row.description = std::move(description);
    row.fromYear = fromYear;
    row.thruYear = thruYear;
    row.recurType = std::move(recurType);
    row.recurParm = std::move(recurParm);
    return row;
}

// One line per row, so a failed comparison shows what differs.
inline std::string describe(const HolidayRow& row) {
    return row.type + " " + std::to_string(row.year) + "-" + std::to_string(row.month) + "-" +
           std::to_string(row.day) + " '" + row.description + "' " + std::to_string(row.fromYear) +
           ".." + std::to_string(row.thruYear) + " '" + row.recurType + "' '" + row.recurParm + "'";
}

inline std::vector<std::string> describe(const std::vector<HolidayRow>& rows) {
    std::vector<std::string> lines;
    for (const HolidayRow& row : rows)
        lines.push_back(describe(row));
    return lines;
}

inline HolidayStore::Insert addRow(HolidayStore& store, const HolidayRow& row) {
    const HolidayStore::InsertResult added = store.insert(row);
    EXPECT_FALSE(added.error) << (added.error ? added.error->text : "");
    return added.outcome;
}

// Every row in reading order; the read must end without an error.
inline std::vector<std::string> readAll(HolidayRows& rows) {
    std::vector<std::string> lines;
    const StoreStatus error = rows.forEachRow([&lines](const HolidayRow& row) {
        lines.push_back(describe(row));
        return true;
    });
    EXPECT_FALSE(error) << (error ? error->text : "");
    return lines;
}

inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first column of the first row of `sql`, run on `path` (created when missing) through a
// connection of its own.
inline std::string queryText(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string result = "<no result>";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
            const int rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) {
                const auto* text = sqlite3_column_text(stmt, 0);
                result = text ? reinterpret_cast<const char*>(text) : "";
            } else if (rc == SQLITE_DONE) {
                result = "<done>";
            } else {
                result = sqlite3_errmsg(db);
            }
        } else {
            result = sqlite3_errmsg(db);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

} // namespace quorvel::testing
