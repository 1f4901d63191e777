#include "ScriptedMessageBox.h"
#include "TableChild.h"
#include "TableTestSupport.h"
#include "holidays/storage/DbError.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quorvel {
namespace {

using testing::addRow;
using testing::findRow;
using testing::holiday;
using testing::TableDir;

const std::string LockedByOther = std::to_string(StatusLockedByOther);

TEST(TableLock, RowLocksAreSeenByAnotherProcessAndEndWithTheDeleteOrTheHolder) {
    testing::ScriptedMessageBox boxes;
    TableDir t;
    HolidayDB db(t.env);
    ASSERT_EQ(addRow(db, holiday(2024, 12, 24)), StatusOk);
    ASSERT_EQ(addRow(db, holiday(2025, 1, 1)), StatusOk);
    testing::TableChild other("serve", t.dir.path().string());
    ASSERT_TRUE(other.started());
    ASSERT_EQ(other.readLine(), "ready");

    // Our lock keeps the other process out until a read of ours gives it up.
    ASSERT_EQ(findRow(db, 2024, 12, 24), StatusOk);
    ASSERT_EQ(db.LockRecord(), StatusOk);
    EXPECT_EQ(other.ask("lock 2024 12 24"), LockedByOther);
    ASSERT_EQ(db.FirstRecord(), StatusOk);
    ASSERT_EQ(other.ask("lock 2024 12 24"), "0");

    // Its lock: "Record Locked" for as long as the user retries, then Cancel.
    boxes.answer(MessageBoxAnswer::Retry);
    boxes.answer(MessageBoxAnswer::Cancel);
    ASSERT_EQ(findRow(db, 2024, 12, 24), StatusOk);
    EXPECT_EQ(db.LockRecord(), StatusLockedByOther);
    ASSERT_EQ(boxes.shown().size(), 2u);
    for (const auto& shown : boxes.shown()) {
        EXPECT_EQ(shown.text, "HOLIDAY");
        EXPECT_EQ(shown.caption, "Record Locked");
        EXPECT_EQ(shown.flags, unsigned{MbRetryCancel});
    }
    EXPECT_FALSE(db.locked());
    EXPECT_EQ(db.DeleteRecord(), StatusNotLocked);
    EXPECT_EQ(findRow(db, 2024, 12, 24), StatusOk);

    // Its delete ends its lock: ours now finds the row gone rather than locked.
    ASSERT_EQ(other.ask("delete"), "0");
    boxes.clear();
    EXPECT_EQ(db.LockRecord(), StatusRecordNotFound);
    EXPECT_EQ(findRow(db, 2024, 12, 24), StatusRecordNotFound);

    // Its death ends its lock.
    ASSERT_EQ(other.ask("lock 2025 1 1"), "0");
    other.kill();
    ASSERT_EQ(findRow(db, 2025, 1, 1), StatusOk);
    EXPECT_EQ(db.LockRecord(), StatusOk);
    EXPECT_EQ(db.DeleteRecord(), StatusOk);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(TableLock, InstancesStartingTogetherOnAnEmptyDirectoryShareOneNewTable) {
    TableDir t;
    std::vector<std::unique_ptr<testing::TableChild>> instances;
    for (int i = 0; i < 3; ++i) {
        instances.push_back(std::make_unique<testing::TableChild>("serve", t.dir.path().string()));
    }
    for (auto& instance : instances) {
        EXPECT_EQ(instance->readLine(), "ready");
        EXPECT_EQ(instance->ask("first"), std::to_string(StatusEndOfTable));
    }
}

// The lock file is made in the database folder, which others may be able to write to: what is
// planted there under its name is refused, never followed or written to.
TEST(TableLock, APlantedLockFileIsRefusedAndNothingIsMadeThroughIt) {
    const std::pair<const char*, std::function<void(const std::string& lck)>> planted[] = {
        {"a symlink to a missing file",
         [](const std::string& lck) {
             ASSERT_EQ(symlink((lck + ".planted").c_str(), lck.c_str()), 0);
         }},
        {"a symlink to a file",
         [](const std::string& lck) {
             std::ofstream(lck + ".target") << "kept";
             ASSERT_EQ(symlink((lck + ".target").c_str(), lck.c_str()), 0);
         }},
        {"a directory", [](const std::string& lck) { std::filesystem::create_directory(lck); }},
        {"a named pipe", [](const std::string& lck) { ASSERT_EQ(mkfifo(lck.c_str(), 0600), 0); }},
    };
    for (const auto& [kind, plant] : planted) {
        testing::ScriptedMessageBox boxes;
        TableDir t;
        HolidayDB db(t.env);
        ASSERT_EQ(addRow(db, holiday(2024, 12, 24)), StatusOk);
        const std::string lck = t.file("HOLIDAY.lck");
        plant(lck);

        ASSERT_EQ(findRow(db, 2024, 12, 24), StatusOk) << kind;
        EXPECT_EQ(db.LockRecord(), StatusLockFileFailed) << kind;
        EXPECT_EQ(lastDbError().context, std::vector<std::string>{lck}) << kind;
        EXPECT_EQ(db.DeleteRecord(), StatusNotLocked) << kind;
        EXPECT_EQ(findRow(db, 2024, 12, 24), StatusOk) << kind;
        EXPECT_FALSE(std::filesystem::exists(lck + ".planted")) << kind;
        if (std::filesystem::exists(lck + ".target")) {
            EXPECT_EQ(testing::fileBytes(lck + ".target"), "kept") << kind;
        }
    }
}

} // namespace
} // namespace quorvel
