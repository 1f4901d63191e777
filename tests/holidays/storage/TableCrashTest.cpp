#include "TableChild.h"
#include "TableTestSupport.h"

#include <gtest/gtest.h>
#include <set>

namespace quorvel {
namespace {

using testing::queryText;
using testing::TableDir;

TEST(TableCrash, WriterKilledMidAddLeavesAConsistentFileWithEveryReturnedAdd) {
    TableDir t;
    std::set<std::string> returned; // rows whose insert returned before the kill
    {
        testing::TableChild writer("add", t.directory());
        ASSERT_TRUE(writer.started());
        while (returned.size() < 150) {
            const std::string line = writer.readLine();
            ASSERT_EQ(line.rfind("added ", 0), 0u) << line;
            returned.insert(line.substr(6));
        }
        writer.kill();
        for (std::string line = writer.readLine(); !line.empty(); line = writer.readLine()) {
            returned.insert(line.substr(6)); // printed before the kill, read after
        }
    }

    const std::string file = t.file("HOLIDAY.db");
    EXPECT_EQ(queryText(file, "PRAGMA integrity_check"), "ok");
    std::vector<HolidayRow> rows;
    ASSERT_FALSE(testing::openStore(t)->readAll(rows));
    std::set<std::string> stored;
    for (const HolidayRow& row : rows)
        stored.insert(row.description.substr(4)); // "Row <n>"
    for (const std::string& n : returned) {
        EXPECT_TRUE(stored.count(n)) << "row " << n << " was added but is gone";
    }
    EXPECT_LE(stored.size(), returned.size() + 1); // at most the add that had not returned
}

} // namespace
} // namespace quorvel
