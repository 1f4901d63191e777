// Rows whose key is not what the table declares: SQLite keeps a value as it was stored, so a
// table from elsewhere may hold 1.5 or 'abc' where a year belongs.
#include "ForeignSql.h"
#include "TableTestSupport.h"
#include "holidays/storage/DbError.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::runForeignSql;
using testing::TableDir;

struct DamagedKey {
    const char* column;
    const char* value;
    bool withRowid;      // a table with a rowid may hold NULL in its key; one without cannot
    bool damaged = true; // false: a value of the field's own kind, read as any other
};

// clang-format off
const DamagedKey DamagedKeys[] = {
    {"TYPE", "NULL", true},  {"TYPE", "x'31'", false},
    {"TYPE", "1.5", false, false}, {"TYPE", "'a very long type'", false, false},
    {"YEAR", "2024.5", false}, {"YEAR", "'abc'", false}, {"YEAR", "NULL", true},
    {"YEAR", "9223372036854775807", false}, {"YEAR", "1e300", false}, {"YEAR", "x'07'", false},
    {"MONTH", "6.5", false}, {"MONTH", "'abc'", false}, {"MONTH", "NULL", true},
    {"MONTH", "-9223372036854775808", false},
    {"DAY", "1.5", false},   {"DAY", "'abc'", false},
    {"DAY", "NULL", true},   {"DAY", "4294967298", false},
};
// clang-format on

std::string insertRow(const DamagedKey& damaged, const std::string& day,
                      const std::string& description) {
    std::string values[] = {"'1'", "2024", "6", day};
    const char* columns[] = {"TYPE", "YEAR", "MONTH", "DAY"};
    for (int i = 0; i < 4; ++i) {
        if (description == "Damaged" && damaged.column == std::string(columns[i]))
            values[i] = damaged.value;
    }
    return "INSERT INTO HOLIDAY VALUES (" + values[0] + ", " + values[1] + ", " + values[2] + ", " +
           values[3] + ", '" + description + "', 0, 0, '', '');";
}

// Every row once, the damaged one reported as such, and the end of the table reached: a
// cursor that read the key back as an integer (or cut to its field's size) would find the
// same row again without end.
TEST(TableDamagedRow, IsReportedOnceAndTheScanGoesOnToTheEnd) {
    for (const DamagedKey& damaged : DamagedKeys) {
        const std::string name = std::string(damaged.column) + " = " + damaged.value;
        TableDir t;
        const std::string file = t.file("HOLIDAY.db");
        ASSERT_EQ(
            runForeignSql(file, std::string("CREATE TABLE HOLIDAY (TYPE CHAR(1), YEAR INTEGER, "
                                            "MONTH INTEGER, DAY INTEGER, DESCRIPTION CHAR(40), "
                                            "FROMYR INTEGER, TOYR INTEGER, RECURTYPE CHAR(1), "
                                            "RECURPARM CHAR(1), "
                                            "PRIMARY KEY (TYPE, YEAR, MONTH, DAY))") +
                                    (damaged.withRowid ? ";" : " WITHOUT ROWID;") +
                                    insertRow(damaged, "1", "Before") +
                                    insertRow(damaged, "3", "After") +
                                    insertRow(damaged, "2", "Damaged")),
            "")
            << name;

        HolidayDB db(t.env);
        std::vector<std::string> seen;
        DbStatus status = db.FirstRecord();
        for (int reads = 0; status != StatusEndOfTable && reads < 10; ++reads) {
            if (status == StatusOk) {
                seen.emplace_back(db.description);
            } else {
                EXPECT_EQ(status, StatusDamagedRow) << name;
                EXPECT_EQ(lastDbError().status, StatusDamagedRow) << name;
                EXPECT_EQ(lastDbError().context.at(0), file) << name;
                seen.emplace_back("damaged");
            }
            status = db.NextRecord();
        }
        EXPECT_EQ(status, StatusEndOfTable) << name;
        std::sort(seen.begin(), seen.end());
        std::vector<std::string> expected{"After", "Before",
                                          damaged.damaged ? "damaged" : "Damaged"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(seen, expected) << name;
    }
}

} // namespace
} // namespace quorvel
