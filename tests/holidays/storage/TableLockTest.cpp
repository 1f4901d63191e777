#include "TableChild.h"
#include "TableTestSupport.h"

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
using testing::holiday;
using testing::openStore;
using testing::TableDir;

using Lock = HolidayStore::Lock;

TEST(TableLock, RowLocksAreSeenByAnotherProcessAndEndWithTheEraseOrTheHolder) {
    TableDir t;
    const auto store = openStore(t);
    ASSERT_EQ(addRow(*store, holiday(2024, 12, 24)), HolidayStore::Insert::Stored);
    ASSERT_EQ(addRow(*store, holiday(2025, 1, 1)), HolidayStore::Insert::Stored);
    testing::TableChild other("serve", t.directory());
    ASSERT_TRUE(other.started());
    ASSERT_EQ(other.readLine(), "ready");

    // Our lock keeps the other process out until we let it go.
    const HolidayKey eve{"1", 2024, 12, 24};
    ASSERT_EQ(store->lock(eve).outcome, Lock::Held);
    EXPECT_EQ(other.ask("lock 2024 12 24"), "other");
    store->unlock();
    ASSERT_EQ(other.ask("lock 2024 12 24"), "held");
    EXPECT_EQ(store->lock(eve).outcome, Lock::HeldByOther);

    // Its erasure ends its lock: ours now finds the row gone rather than locked.
    ASSERT_EQ(other.ask("erase 2024 12 24"), "erased");
    EXPECT_EQ(store->lock(eve).outcome, Lock::NotFound);

    // Its death ends its lock.
    ASSERT_EQ(other.ask("lock 2025 1 1"), "held");
    other.kill();
    const HolidayKey newYear{"1", 2025, 1, 1};
    EXPECT_EQ(store->lock(newYear).outcome, Lock::Held);
    EXPECT_EQ(store->erase(newYear).outcome, HolidayStore::Erase::Erased);
}

TEST(TableLock, InstancesStartingTogetherOnAnEmptyDirectoryShareOneNewTable) {
    TableDir t;
    std::vector<std::unique_ptr<testing::TableChild>> instances;
    for (int i = 0; i < 3; ++i)
        instances.push_back(std::make_unique<testing::TableChild>("serve", t.directory()));
    for (auto& instance : instances) {
        EXPECT_EQ(instance->readLine(), "ready");
        EXPECT_EQ(instance->ask("rows"), "0");
    }
    EXPECT_EQ(instances[0]->ask("add 2024 12 24"), "stored");
    EXPECT_EQ(instances[2]->ask("rows"), "1");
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
        TableDir t;
        const auto store = openStore(t);
        ASSERT_EQ(addRow(*store, holiday(2024, 12, 24)), HolidayStore::Insert::Stored);
        const std::string lck = t.file("HOLIDAY.lck");
        plant(lck);

        const HolidayStore::LockResult locked = store->lock({"1", 2024, 12, 24});
        EXPECT_EQ(locked.outcome, Lock::Failed) << kind;
        ASSERT_TRUE(locked.error.has_value()) << kind;
        EXPECT_EQ(locked.error->fault, StoreError::Fault::LockFile) << kind;
        EXPECT_EQ(locked.error->context, std::vector<std::string>{lck}) << kind;
        EXPECT_EQ(testing::readAll(*store).size(), 1u) << kind;
        EXPECT_FALSE(std::filesystem::exists(lck + ".planted")) << kind;
        if (std::filesystem::exists(lck + ".target")) {
            EXPECT_EQ(testing::fileBytes(lck + ".target"), "kept") << kind;
        }
    }
}

} // namespace
} // namespace quorvel
