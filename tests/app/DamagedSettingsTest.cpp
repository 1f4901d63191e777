// A damaged settings store at the window's start: one box, then a fresh store or the defaults
// for the run, and nothing told again at exit.
#include "QuorvelProcess.h"
#include "ScriptedMessageBox.h"
#include "TempDir.h"
#include "WindowFixture.h"
#include "app/DamagedSettingsPrompt.h"
#include "app/QuorvelFrame.h"
#include "platform/Clock.h"
#include "res/CommandIds.h"
#include "settings/SelectionSettings.h"
#include "ui/QuorvelDlg.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>

namespace quorvel::testing {
namespace {

// 20 KiB of noise, as `head -c 20480 /dev/urandom` leaves it, but the same every run.
std::string noise() {
    std::string bytes(20480, '\0');
    std::uint32_t state = 2463534242u;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state);
    }
    return bytes;
}

// How often `part` occurs in `text`.
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class DamagedSettings : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_dir.file("config"));
        std::filesystem::create_directories(m_dir.file("db"));
        clock::setTodayOverride(clock::LocalDate{2027, 1, 2});
    }
    void TearDown() override { clock::setTodayOverride(std::nullopt); }

    std::string storeFile() const { return m_dir.file("config/settings.db"); }
    void damage(const std::string& bytes) {
        std::ofstream(storeFile(), std::ios::binary | std::ios::trunc) << bytes;
    }
    std::vector<std::string> filesInConfig() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.file("config")))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir m_dir;
    ScriptedMessageBox m_boxes;
};

TEST_F(DamagedSettings, StartingAfreshKeepsTheDamagedFileBesideANewStore) {
    const std::string bytes = noise();
    damage(bytes);
    std::ofstream(storeFile() + "-wal", std::ios::binary) << "a log of the damaged store";
    Settings settings(storeFile());
    m_boxes.answer(MessageBoxAnswer::Yes);

    EXPECT_EQ(offerFreshSettings(settings), DamagedSettingsChoice::StartedAfresh);
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    const auto& box = m_boxes.shown()[0];
    EXPECT_EQ(box.caption, "Damaged Settings");
    EXPECT_EQ(box.flags, MbYesNo | MbIconExclamation);
    EXPECT_NE(box.text.find(storeFile() + ": file is not a database"), std::string::npos)
        << box.text;
    EXPECT_NE(box.text.find("settings.db.damaged-2027-01-02"), std::string::npos) << box.text;

    EXPECT_EQ(filesInConfig(), (std::vector<std::string>{"settings.db.damaged-2027-01-02",
                                                         "settings.db.damaged-2027-01-02-wal"}));
    EXPECT_TRUE(slurp(storeFile() + ".damaged-2027-01-02") == bytes);
    // The run goes on with a store that keeps what it is given.
    EXPECT_FALSE(writeCalc(settings, CalcSettings{2}).failed());
    EXPECT_EQ(readCalc(settings).sel, 2);

    // Damaged again the same day: the first one kept is not overwritten.
    settings.release();
    damage("again");
    m_boxes.answer(MessageBoxAnswer::Yes);
    EXPECT_EQ(offerFreshSettings(settings), DamagedSettingsChoice::StartedAfresh);
    EXPECT_TRUE(slurp(storeFile() + ".damaged-2027-01-02-2") == "again");
    EXPECT_TRUE(slurp(storeFile() + ".damaged-2027-01-02") == bytes);
}

TEST_F(DamagedSettings, GoingOnWithDefaultsSavesNothingAndSaysNothingMore) {
    damage("SQLite format 3");
    Settings settings(storeFile());
    m_boxes.answer(MessageBoxAnswer::No);
    EXPECT_EQ(offerFreshSettings(settings), DamagedSettingsChoice::DefaultsWithoutSaving);
    EXPECT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(writeCalc(settings, CalcSettings{2}).status, SettingsStatus::NotSaving);
    EXPECT_TRUE(slurp(storeFile()) == "SQLite format 3");

    // A sound store, or none, asks nothing.
    Settings none(m_dir.file("elsewhere/settings.db"));
    EXPECT_EQ(offerFreshSettings(none), DamagedSettingsChoice::None);
    EXPECT_EQ(m_boxes.shown().size(), 1u);
}

// The real program on a damaged store (random bytes, then a store cut short): one message at
// start naming the file and why, answered No by the console; the window then runs on the
// defaults, and the file is left as it was.
TEST_F(DamagedSettings, TheRealWindowTellsOnceAtStart) {
    {
        Settings made(storeFile()); // its last close folds the log into the file
        for (int sel = 0; sel < 4; ++sel)
            ASSERT_FALSE(writeCalc(made, CalcSettings{sel}).failed());
    }
    const std::string whole = slurp(storeFile());
    for (const std::string& bytes : {noise(), whole.substr(0, whole.size() / 2)}) {
        damage(bytes);
        // The first paint quits, and the quit asks "Exit Quorvel?", which the console declines:
        // once that is asked the start-up is over.
        const StartedQuorvel window = startQuorvel(m_dir.path(), {"--db-dir", m_dir.file("db")}, "",
                                                   {{"QT_QPA_PLATFORM", "offscreen"},
                                                    {"QUORVEL_SPLASH_MS", "0"},
                                                    {"QUORVEL_MESSAGES", "console"},
                                                    {"QUORVEL_QUIT_AFTER_FIRST_PAINT", "1"}});
        ASSERT_GT(window.pid, 0);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (slurp(window.errFile).find("Exit Quorvel?") == std::string::npos &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        kill(window.pid, SIGKILL);
        waitpid(window.pid, nullptr, 0);
        const std::string err = slurp(window.errFile);
        EXPECT_NE(err.find("Exit Quorvel?"), std::string::npos) << err;
        EXPECT_EQ(occurrences(err, "The settings file cannot be used:\n" + storeFile() + ": "), 1u)
            << err;
        EXPECT_EQ(err.find("Couldn't create registry key"), std::string::npos) << err;
        EXPECT_TRUE(slurp(storeFile()) == bytes);
    }
}

class DamagedSettingsWindow : public WindowFixture {};

// Every write of the run, up to the frame's last, takes nothing and tells nothing.
TEST_F(DamagedSettingsWindow, NoBoxAtExitRepeatsIt) {
    const std::string store = m_dir.file("config/settings.db");
    std::filesystem::create_directories(m_dir.file("config"));
    std::ofstream(store, std::ios::binary) << noise();
    ScriptedMessageBox boxes;
    {
        std::string failure;
        auto dialog = QuorvelDlg::create(nullptr, m_dbDir, failure);
        ASSERT_TRUE(dialog) << failure;
        auto frame = std::make_unique<QuorvelFrame>(std::move(dialog));
        boxes.answer(MessageBoxAnswer::No);
        EXPECT_EQ(offerFreshSettings(frame->settings()),
                  DamagedSettingsChoice::DefaultsWithoutSaving);
        frame->dialog().setUp();
        frame->setUp();
        frame->show();
        frame->command(CmdAlwaysOnTop);
        frame->command(CmdReturnToSystrayOnMinimise);
        boxes.answer(MessageBoxAnswer::Ok);
        EXPECT_TRUE(frame->close());
    }
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].caption, "Damaged Settings");
    EXPECT_EQ(boxes.shown()[1].text, "Exit Quorvel?");
    EXPECT_TRUE(slurp(store) == noise());
}

} // namespace
} // namespace quorvel::testing
