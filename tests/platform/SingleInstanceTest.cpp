#include "platform/SingleInstance.h"

#include "InstanceProcesses.h"
#include "ScriptedMessageBox.h"
#include "platform/ChangeClaim.h"
#include "platform/InstanceSemaphore.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quorvel {
namespace {

using testing::ChildInstance;
using testing::PrivateRuntimeFolder;
using testing::ScriptedMessageBox;

TEST(IsSingleInstance, AnswersWhetherAnotherProcessHoldsACount) {
    PrivateRuntimeFolder folder;
    ScriptedMessageBox box;
    InstanceSemaphore ours;
    ASSERT_TRUE(ours.tryAcquire());
    EXPECT_TRUE(IsSingleInstance(&ours));

    ChildInstance other;
    ASSERT_EQ(other.report(), "acquired");
    EXPECT_FALSE(IsSingleInstance(&ours));

    // The check took our count back: with one more instance the three are gone.
    EXPECT_EQ(ours.heldCount(), 1);
    ChildInstance third;
    ASSERT_EQ(third.report(), "acquired");
    EXPECT_FALSE(IsSingleInstance(&ours));
    ChildInstance fourth;
    EXPECT_EQ(fourth.report(), "limit");

    third.kill();
    EXPECT_EQ(other.finish(), 0);
    EXPECT_TRUE(IsSingleInstance(&ours));
    EXPECT_TRUE(box.shown().empty());
}

// Fails on request where the real semaphore cannot be made to fail.
class FailingSemaphore : public CountingSemaphore {
public:
    enum class Fails { Release, TakeBack };
    explicit FailingSemaphore(Fails fails) : m_fails(fails) {}
    bool isValid() const override { return true; }
    bool tryAcquire() override { return true; }
    bool release(long* previousCount) override {
        if (m_fails == Fails::Release)
            return false;
        *previousCount = 0; // others running: only the failure may turn the answer to true
        return true;
    }
    bool acquire() override { return m_fails != Fails::TakeBack; }
    const std::string& name() const override { return m_name; }

private:
    Fails m_fails;
    std::string m_name = InstanceSemaphore::Name;
};

TEST(IsSingleInstance, ReportsItsOwnFailuresAndAllowsTheCommand) {
    PrivateRuntimeFolder folder;
    InstanceSemaphore holdingNothing; // valid, but a release has nothing to give back
    FailingSemaphore releaseFails(FailingSemaphore::Fails::Release);
    FailingSemaphore takeBackFails(FailingSemaphore::Fails::TakeBack);

    const testing::TempDir unsafe;
    chmod(unsafe.path().c_str(), 0777);
    const testing::ScopedEnv env("QUORVEL_RUNTIME_DIR", unsafe.path().string());
    InstanceSemaphore withoutHandle;

    struct Case {
        const char* name;
        CountingSemaphore* semaphore;
        const char* text;
    };
    const Case cases[] = {
        {"no semaphore", nullptr, "No Semaphore Handle"},
        {"semaphore without handle", &withoutHandle, "No Semaphore Handle"},
        {"release fails", &releaseFails, "ReleaseSemaphore failed"},
        {"release with no count held", &holdingNothing, "ReleaseSemaphore failed"},
        {"take-back fails", &takeBackFails, "WaitForSingleObject failed"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ScriptedMessageBox box;
        EXPECT_TRUE(IsSingleInstance(row.semaphore));
        ASSERT_EQ(box.shown().size(), 1u);
        EXPECT_EQ(box.shown()[0].text, row.text);
        EXPECT_EQ(box.shown()[0].caption, "Check for Single Instance");
        EXPECT_EQ(box.shown()[0].flags, MbIconExclamation);
    }
}

// A command-line change holds the claim and no count: the three windows still start, no
// second changer passes while it writes, and a window's mark is refused until it is done.
TEST(IsSoleChanger, HoldsTheClaimAcrossTheChangeButNoWindowCount) {
    PrivateRuntimeFolder folder;
    ScriptedMessageBox box;
    InstanceSemaphore script;
    ChangeClaim claim(script.name());
    ASSERT_TRUE(IsSoleChanger(script, claim));
    EXPECT_TRUE(claim.held());
    EXPECT_EQ(script.heldCount(), 0);

    InstanceSemaphore otherScript;
    ChangeClaim otherClaim(otherScript.name());
    EXPECT_FALSE(IsSoleChanger(otherScript, otherClaim));
    EXPECT_FALSE(otherClaim.held());

    InstanceSemaphore windows[InstanceSemaphore::MaximumCount];
    for (InstanceSemaphore& window : windows)
        EXPECT_TRUE(window.tryAcquire());
    EXPECT_FALSE(IsSoleChanger(otherScript, otherClaim)); // windows run

    windows[1].release(nullptr);
    windows[2].release(nullptr);
    EXPECT_FALSE(IsSingleInstance(&windows[0])); // the script is still writing
    claim.release();
    EXPECT_TRUE(IsSingleInstance(&windows[0]));
    EXPECT_TRUE(box.shown().empty());
}

// The slots and the claim belong to a table: what runs on one leaves another's changes free.
TEST(IsSoleChanger, AWindowOnOneTableLeavesChangesToAnotherFree) {
    PrivateRuntimeFolder folder;
    ScriptedMessageBox box;
    const testing::TempDir tables;
    std::filesystem::create_directories(tables.path() / "a");
    std::filesystem::create_directories(tables.path() / "b");
    const std::string a = InstanceSemaphore::nameFor(tables.path() / "a");
    EXPECT_EQ(InstanceSemaphore::nameFor(tables.path() / "b" / ".." / "a"), a);
    EXPECT_NE(InstanceSemaphore::nameFor(tables.path() / "b"), a);

    InstanceSemaphore windowOnA(a);
    ASSERT_TRUE(windowOnA.tryAcquire());
    InstanceSemaphore scriptOnB(InstanceSemaphore::nameFor(tables.path() / "b"));
    ChangeClaim claimOnB(scriptOnB.name());
    EXPECT_TRUE(IsSoleChanger(scriptOnB, claimOnB));
    EXPECT_TRUE(IsSingleInstance(&windowOnA)); // the change on b does not stop a's window

    InstanceSemaphore scriptOnA(a);
    ChangeClaim claimOnA(a);
    EXPECT_FALSE(IsSoleChanger(scriptOnA, claimOnA));
    EXPECT_TRUE(box.shown().empty());
}

TEST(IsSingleInstance, RefusalOfMarkAndUnmark) {
    ScriptedMessageBox box;
    showMarkUnmarkRefused();
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.shown()[0].text,
              "Only one instance of Quorvel can be running to mark/unmark holidays");
    EXPECT_EQ(box.shown()[0].caption, "Check for Single Instance");
    EXPECT_EQ(box.shown()[0].flags, MbIconStop);
}

} // namespace
} // namespace quorvel
