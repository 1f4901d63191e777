// Rows whose key is not what the table declares: SQLite keeps a value as it was stored, so a
// table from elsewhere may hold 1.5 or 'abc' where a year belongs.
#include "ForeignSql.h"
#include "TableTestSupport.h"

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

// A read ends at the damaged row with the file and the row's key, never reading it as some
// other key; a value of the field's own kind (text in a text field) is read as any other.
TEST(TableDamagedRow, EndsTheReadWithTheFileAndTheRowsKey) {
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

        for (const auto access : {HolidayStore::Access::ReadWrite, HolidayStore::Access::Read}) {
            const auto store = testing::openStore(t, access);
            ASSERT_TRUE(store) << name;
            std::vector<std::string> seen;
            const StoreStatus error = store->forEachRow([&seen](const HolidayRow& row) {
                seen.push_back(row.description);
                return true;
            });
            if (!damaged.damaged) {
                EXPECT_FALSE(error) << name;
                EXPECT_EQ(seen.size(), 3u) << name;
                continue;
            }
            ASSERT_TRUE(error.has_value()) << name;
            EXPECT_EQ(error->fault, StoreError::Fault::DamagedRow) << name;
            ASSERT_EQ(error->context.size(), 2u) << name;
            EXPECT_EQ(error->context[0], file) << name;
            EXPECT_NE(error->context[1].find(std::string(damaged.column) + " "), std::string::npos)
                << name << ": " << error->context[1];
            EXPECT_LT(seen.size(), 3u) << name;
            EXPECT_EQ(std::count(seen.begin(), seen.end(), "Damaged"), 0) << name;
        }
    }
}

} // namespace
} // namespace quorvel
