#include "platform/InstanceSemaphore.h"

#include "InstanceProcesses.h"
#include "ScriptedMessageBox.h"
#include "platform/InstanceLimit.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quorvel {
namespace {

using testing::ChildInstance;
using testing::PrivateRuntimeFolder;
using testing::ScopedEnv;
namespace fs = std::filesystem;

// The test program doubles as the child instance; this runs before main.
[[maybe_unused]] const bool childRole = testing::runInstanceChildIfAsked();

TEST(InstanceSemaphore, ThreeProcessesHoldTheCountsAndTheKernelReturnsAKilledOnesCount) {
    PrivateRuntimeFolder folder;
    ChildInstance first, second, third;
    ASSERT_EQ(first.report(), "acquired");
    ASSERT_EQ(second.report(), "acquired");
    ASSERT_EQ(third.report(), "acquired");

    ChildInstance fourth;
    EXPECT_EQ(fourth.report(), "limit");
    EXPECT_EQ(fourth.finish(), StartRefusedExitStatus);

    ASSERT_TRUE(first.kill());
    ChildInstance afterKill;
    EXPECT_EQ(afterKill.report(), "acquired");

    // An orderly exit gives its count back too.
    EXPECT_EQ(second.finish(), 0);
    ChildInstance afterExit;
    EXPECT_EQ(afterExit.report(), "acquired");
    ChildInstance overLimit;
    EXPECT_EQ(overLimit.report(), "limit");
}

// Two objects in one process exclude each other like two processes, so the counting rules can
// be walked here without children.
TEST(InstanceSemaphore, CountsFreeSlotsAndGivesBackOnlyWhatItHolds) {
    PrivateRuntimeFolder folder;
    InstanceSemaphore a, c;
    {
        InstanceSemaphore b;
        ASSERT_TRUE(a.tryAcquire());
        ASSERT_TRUE(a.tryAcquire()); // asked twice: holds two of the three
        ASSERT_TRUE(b.tryAcquire());
        EXPECT_EQ(a.heldCount(), 2);
        EXPECT_FALSE(c.tryAcquire());

        long previous = -1;
        ASSERT_TRUE(a.release(&previous));
        EXPECT_EQ(previous, 0);
        ASSERT_TRUE(c.tryAcquire());
        ASSERT_TRUE(a.release(&previous));
        EXPECT_EQ(previous, 0);

        previous = -1;
        EXPECT_FALSE(a.release(&previous));
        EXPECT_EQ(previous, -1);
        EXPECT_FALSE(a.release(nullptr));

        ASSERT_TRUE(a.acquire());
        EXPECT_FALSE(a.acquire()); // b, c and a hold all three
    }
    // b's destruction returned its count.
    long previous = -1;
    ASSERT_TRUE(c.release(&previous));
    EXPECT_EQ(previous, 1);
    EXPECT_TRUE(c.acquire());
}

TEST(InstanceSemaphore, StartUpOutcomes) {
    PrivateRuntimeFolder folder;
    InstanceSemaphore a, b, c, d;
    EXPECT_EQ(takeInstanceCount(a), InstanceLimit::Acquired);
    EXPECT_EQ(takeInstanceCount(b), InstanceLimit::Acquired);
    EXPECT_EQ(takeInstanceCount(c), InstanceLimit::Acquired);
    EXPECT_EQ(takeInstanceCount(d), InstanceLimit::LimitReached);
    EXPECT_EQ(d.heldCount(), 0);

    testing::TempDir shared;
    chmod(shared.path().c_str(), 0777);
    const ScopedEnv unsafe("QUORVEL_RUNTIME_DIR", shared.path().string());
    InstanceSemaphore noHandle;
    EXPECT_EQ(takeInstanceCount(noHandle), InstanceLimit::NoHandle);

    testing::ScriptedMessageBox box;
    showMaxInstancesExceeded();
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown()[0].text, "Only 3 instances of Quorvel allowed to run simultaneously");
    EXPECT_EQ(box.shown()[0].caption, "Max Instances Exceeded");
    EXPECT_EQ(box.shown()[0].flags, MbIconStop);
}

// A folder someone else could have planted or can write into must not decide our count.
TEST(InstanceSemaphore, AcceptsOnlyAPrivateFolder) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& base)> prepare;
        bool valid;
    };
    const Case cases[] = {
        {"missing folder is created", [](const fs::path& base) { return base / "new"; }, true},
        {"symlink to a private folder",
         [](const fs::path& base) {
             fs::create_directory(base / "real");
             fs::create_directory_symlink(base / "real", base / "link");
             return base / "link";
         },
         false},
        {"folder writable by others",
         [](const fs::path& base) {
             fs::create_directory(base / "open");
             chmod((base / "open").c_str(), 0777);
             return base / "open";
         },
         false},
        {"slot file replaced by a symlink",
         [](const fs::path& base) {
             fs::create_directory(base / "slots");
             chmod((base / "slots").c_str(), 0700);
             fs::create_symlink(base / "elsewhere", base / "slots" / "QuorvelV2.5.slot1");
             return base / "slots";
         },
         false},
        {"slot name taken by a folder",
         [](const fs::path& base) {
             fs::create_directories(base / "dirs" / "QuorvelV2.5.slot2");
             chmod((base / "dirs").c_str(), 0700);
             return base / "dirs";
         },
         false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        testing::TempDir base;
        const fs::path folder = row.prepare(base.path());
        const ScopedEnv env("QUORVEL_RUNTIME_DIR", folder.string());
        InstanceSemaphore semaphore;
        EXPECT_EQ(semaphore.isValid(), row.valid);
        EXPECT_EQ(semaphore.tryAcquire(), row.valid);
        if (row.valid) {
            struct stat info {};
            ASSERT_EQ(stat(folder.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0700u);
        }
    }
}

TEST(InstanceSemaphore, LivesUnderTheXdgRuntimeFolderByDefault) {
    testing::TempDir runtime;
    const ScopedEnv noOverride("QUORVEL_RUNTIME_DIR", std::nullopt);
    const ScopedEnv xdg("XDG_RUNTIME_DIR", runtime.path().string());
    InstanceSemaphore semaphore;
    ASSERT_TRUE(semaphore.isValid());
    for (const char* slot : {"QuorvelV2.5.slot0", "QuorvelV2.5.slot1", "QuorvelV2.5.slot2"})
        EXPECT_TRUE(fs::is_regular_file(runtime.path() / "Quorvel" / slot)) << slot;
}

} // namespace
} // namespace quorvel
