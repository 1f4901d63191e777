// The instance limit with real window processes on the offscreen platform.
#include "QuorvelProcess.h"
#include "TempDir.h"
#include "platform/InstanceSemaphore.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>

namespace quorvel::testing {
namespace {

class InstanceWindows : public ::testing::Test {
protected:
    InstanceWindows() {
        std::filesystem::create_directories(m_home.path() / "runtime");
        std::filesystem::permissions(m_home.path() / "runtime", std::filesystem::perms::owner_all);
        std::filesystem::create_directories(m_home.path() / "db");
        setenv("QUORVEL_RUNTIME_DIR", (m_home.path() / "runtime").c_str(), 1);
    }
    ~InstanceWindows() override {
        for (const StartedQuorvel& window : m_windows)
            stop(window);
        unsetenv("QUORVEL_RUNTIME_DIR");
    }

    StartedQuorvel window() {
        m_windows.push_back(startQuorvel(m_home.path(),
                                         {"--db-dir", (m_home.path() / "db").string()}, "",
                                         Environment, std::to_string(m_windows.size())));
        return m_windows.back();
    }

    // Kills a window; a pid that never was (no binary) is left alone, never -1's everyone.
    static void stop(const StartedQuorvel& window) {
        if (window.pid <= 0)
            return;
        kill(window.pid, SIGKILL);
        waitpid(window.pid, nullptr, 0);
    }

    // The slots of the windows' table.
    std::string tableSlots() const { return InstanceSemaphore::nameFor(m_home.path() / "db"); }

    // Waits until `free` counts are left, polling the slots as any instance would see them.
    bool freeCountBecomes(long free) {
        const InstanceSemaphore slots(tableSlots());
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until) {
            if (slots.freeCount() == free)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    const std::map<std::string, std::string> Environment{{"QT_QPA_PLATFORM", "offscreen"},
                                                         {"QUORVEL_SPLASH_MS", "0"},
                                                         {"QUORVEL_MESSAGES", "console"}};
    TempDir m_home;
    std::vector<StartedQuorvel> m_windows;
};

TEST_F(InstanceWindows, AFourthWindowIsRefusedUntilOneOfTheThreeIsGone) {
    window();
    window();
    const StartedQuorvel third = window();
    ASSERT_GT(third.pid, 0);
    ASSERT_TRUE(freeCountBecomes(0));

    const ProcessOutcome fourth =
        runQuorvel(m_home.path(), {"--db-dir", (m_home.path() / "db").string()}, "", Environment);
    EXPECT_EQ(fourth.status, 18);
    EXPECT_NE(fourth.err.find("Only 3 instances of Quorvel allowed to run simultaneously"),
              std::string::npos)
        << fourth.err;
    EXPECT_EQ(InstanceSemaphore(tableSlots()).freeCount(), 0); // the refused one took nothing

    stop(third);
    ASSERT_TRUE(freeCountBecomes(1));
    const StartedQuorvel next = window();
    ASSERT_TRUE(freeCountBecomes(0));
    EXPECT_EQ(waitpid(next.pid, nullptr, WNOHANG), 0) << "the new window keeps running";
}

TEST_F(InstanceWindows, AnUnusableDatabaseDirectoryIsRefusedWithExitStatus18) {
    const ProcessOutcome refused = runQuorvel(
        m_home.path(), {"--db-dir", (m_home.path() / "missing").string()}, "", Environment);
    EXPECT_EQ(refused.status, 18);
    EXPECT_NE(refused.err.find("Borland Database Engine could not be initialized"),
              std::string::npos)
        << refused.err;
}

} // namespace
} // namespace quorvel::testing
