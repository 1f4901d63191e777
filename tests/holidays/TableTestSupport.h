#pragma once

#include "TempDir.h"
#include "holidays/storage/DbEngine.h"
#include "holidays/storage/HolidayDB.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace quorvel::testing {

// A temporary database directory and the environment that points at it.
struct TableDir {
    TableDir() {
        env.directory = dir.path().string();
        EXPECT_EQ(DbEngine::openStandardDatabase(env), StatusOk);
    }
    std::string file(const std::string& name) const { return dir.file(name); }

    TempDir dir;
    DbEnvironment env;
};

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

inline DbStatus addRow(HolidayDB& db, const HolidayRow& row) {
    db.setCurrentRow(row);
    return db.AddRecord();
}

inline DbStatus findRow(HolidayDB& db, int year, int month, int day) {
    db.setCurrentRow(holiday(year, month, day));
    return db.FindRecord();
}

// Every row in reading order; the read must end at the end of the table.
inline std::vector<std::string> readAll(HolidayDB& db) {
    std::vector<std::string> rows;
    HolidayRow row;
    DbStatus status = db.firstRow(row);
    while (status == StatusOk) {
        rows.push_back(describe(row));
        status = db.nextRow(row);
    }
    EXPECT_EQ(status, StatusEndOfTable);
    return rows;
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
