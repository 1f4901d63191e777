#include "DamagedTable.h"
#include "ForeignSql.h"
#include "StoreFixture.h"
#include "Unprivileged.h"
#include "res/StringTable.h"
#include "settings/CountSettings.h"
#include "settings/FrameSettings.h"
#include "settings/HolDefsSettings.h"
#include "settings/MainDialogSettings.h"
#include "settings/TipsSettings.h"

#include <filesystem>
#include <functional>
#include <sqlite3.h>

namespace quorvel::testing {
namespace {

// Every group's writer, with the message the window shows when it fails.
struct Writer {
    const char* name;
    std::function<SettingsWrite(Settings&)> write;
    int messageId;
};

std::vector<Writer> everyWriter() {
    return {
        {"Count", [](Settings& s) { return writeCount(s, CountCriteria{}); }, 446},
        {"Copy", [](Settings& s) { return writeCopy(s, CopySettings{3}); }, 448},
        {"Location", [](Settings& s) { return writeLocation(s, LocationSettings{}); }, 449},
        {"Options", [](Settings& s) { return writeOption(s, OptionId::OnTop, {}); }, 450},
        {"WindowSels", [](Settings& s) { return writeWindowSelsOnClose(s, {}); }, 450},
        {"Actual", [](Settings& s) { return writeActual(s, ActualSettings{1}); }, 451},
        {"Calc", [](Settings& s) { return writeCalc(s, CalcSettings{1}); }, 452},
        {"Tips", [](Settings& s) { return switchTipOff(s, Setting::TipCalc1); }, 453},
        {"HolDefs", [](Settings& s) { return writeHolDefs(s, HolDefsSettings{}, 96); }, 493},
        {"Display", [](Settings& s) { return writeDisplay(s, DisplaySettings{120}); }, 494},
    };
}

class StoreFailureTest : public StoreFixture {
protected:
    void writeFile(const std::string& bytes) {
        std::ofstream(storeFile(), std::ios::binary) << bytes;
    }

    // Every writer fails and says which group; every reader still gives its defaults.
    static void expectEveryGroupRefused(Settings& store) {
        for (const auto& writer : everyWriter()) {
            const SettingsWrite write = writer.write(store);
            EXPECT_TRUE(write.failed()) << writer.name;
            EXPECT_EQ(groupDef(write.group).failureMessageId, writer.messageId) << writer.name;
            EXPECT_EQ(failureText(write).substr(failureText(write).rfind('\n') + 1),
                      stringById(writer.messageId))
                << writer.name;
        }
        const auto read = readMainDialogSettings(store);
        EXPECT_EQ(read.count.days, (std::array<std::int32_t, 7>{1, 1, 1, 1, 1, 1, 1}));
        EXPECT_TRUE(read.options.promptClose);
        EXPECT_EQ(readLocation(store, 96, 500, 400).w, 500);
        EXPECT_EQ(readHolDefs(store, 120).widths[0], 170);
        EXPECT_FALSE(isTipSwitchedOff(store, Setting::TipCalc1));
    }
};

TEST_F(StoreFailureTest, ADamagedStoreIsKeptByteForByte) {
    std::string random(4096, '\0');
    for (std::size_t i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 7919u + 13u) % 251u);
    std::string header = std::string("SQLite format 3\0", 16) + std::string(4080, '\x5A');
    for (const std::string& garbage : {std::string("not a database\n"), random, header}) {
        writeFile(garbage);
        Settings fresh(storeFile());
        std::string reason;
        EXPECT_EQ(fresh.check(reason), SettingsStatus::Damaged);
        EXPECT_EQ(reason.rfind(storeFile() + ": ", 0), 0u) << reason;
        expectEveryGroupRefused(fresh);
        EXPECT_TRUE(readFileBytes(storeFile()) == garbage) << "the damaged file was changed";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()),
                                std::filesystem::directory_iterator()),
                  1)
            << "no journal or side files beside a damaged store";
    }
}

// Pages that each parse, rows out of order: found by the check at open, before anything is
// read from it in part or written into it.
TEST_F(StoreFailureTest, AStoreWithRowsOutOfOrderIsRefusedWithItsFinding) {
    CountCriteria criteria;
    criteria.hol = 0;
    ASSERT_FALSE(writeCount(settings, criteria).failed());
    ASSERT_FALSE(writeCalc(settings, CalcSettings{2}).failed());
    settings.release();
    ASSERT_EQ(runForeignSql(storeFile(), "PRAGMA wal_checkpoint(TRUNCATE)"), "");
    ASSERT_TRUE(swapCellsOfALeafPage(storeFile()));
    const std::string before = readFileBytes(storeFile());

    Settings damaged(storeFile());
    std::string reason;
    EXPECT_EQ(damaged.check(reason), SettingsStatus::Damaged);
    // The check's first finding, after the file: "row 1 missing from index ...".
    EXPECT_EQ(reason.rfind(storeFile() + ": ", 0), 0u) << reason;
    EXPECT_NE(reason.find("index"), std::string::npos) << reason;
    expectEveryGroupRefused(damaged);
    EXPECT_EQ(readCount(damaged).hol, 1) << "a damaged store is not read in part";
    EXPECT_TRUE(readFileBytes(storeFile()) == before);
}

TEST_F(StoreFailureTest, AnotherProgramsDatabaseIsNotWrittenInto) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes(t TEXT); INSERT INTO notes VALUES('mine')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string before = readFileBytes(storeFile());

    expectEveryGroupRefused(settings);
    EXPECT_TRUE(readFileBytes(storeFile()) == before) << "the foreign database was changed";
}

TEST_F(StoreFailureTest, AStoreThatCannotBeCreatedTellsWhyAndNothingBreaks) {
    // A regular file where the store's folder should be: refused even to root.
    std::ofstream(m_dir.file("blocker")) << "x";
    Settings blocked(m_dir.path() / "blocker" / "Quorvel" / "settings.db");
    expectEveryGroupRefused(blocked);
    // The folder that could not be made, and why, before the program's own text.
    EXPECT_EQ(failureText(writeCount(blocked, CountCriteria{})),
              m_dir.file("blocker") + "/Quorvel: Not a directory\n" + stringById(446));
}

// A dotfile manager's link is followed to its file, but a link to nothing is never made into
// a file where it points.
TEST_F(StoreFailureTest, ALinkIsFollowedButItsMissingTargetIsNeverMade) {
    const std::string target = m_dir.file("elsewhere.db");
    std::filesystem::create_symlink(target, storeFile());
    EXPECT_TRUE(writeCalc(settings, CalcSettings{2}).failed());
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(readCalc(settings).sel, 0);

    {
        Settings real(target);
        ASSERT_FALSE(writeCalc(real, CalcSettings{3}).failed());
    }
    Settings linked(storeFile());
    EXPECT_EQ(readCalc(linked).sel, 3);
    ASSERT_FALSE(writeActual(linked, ActualSettings{1}).failed());
    EXPECT_TRUE(std::filesystem::is_symlink(storeFile()));
    Settings again(target);
    EXPECT_EQ(readActual(again).sel, 1);
}

TEST_F(StoreFailureTest, AReadOnlyFolderRefusesEveryGroup) {
    // Root writes into read-only folders, so as root the check runs as "nobody".
    runUnprivileged(m_dir.path(), [this] {
        for (const bool storeExists : {false, true}) {
            const auto folder = m_dir.path() / (storeExists ? "with-store" : "empty");
            std::filesystem::create_directory(folder);
            if (storeExists) {
                Settings before(folder / "settings.db");
                ASSERT_FALSE(switchTipOff(before, Setting::TipCalc2).failed());
            }
            std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec);
            Settings locked(folder / "settings.db");
            expectEveryGroupRefused(locked);
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        }
    });
}

TEST_F(StoreFailureTest, AFailedToggleKeepsTheOption) {
    std::ofstream(m_dir.file("blocker")) << "x";
    Settings broken(m_dir.path() / "blocker" / "settings.db");

    OptionsSettings options;
    // What CmdSplashMinimum does, on a store that cannot be written.
    const OptionToggle splash = toggleOption(broken, OptionId::SplashMin, options);
    EXPECT_FALSE(splash.flipped);
    EXPECT_TRUE(splash.write.failed());
    EXPECT_FALSE(options.splashMin);
    WindowSelsSettings sels;
    EXPECT_FALSE(toggleOption(broken, WindowSelOption::CurDateLeft, sels).flipped);
    EXPECT_TRUE(sels.curDateLeft);
    // CmdPlaceInSystray has already flipped and acted; the failed write leaves that in memory.
    options.sysTray = true;
    EXPECT_EQ(writeOption(broken, OptionId::SysTray, options).group, SettingGroup::Options);
    EXPECT_TRUE(options.sysTray);
}

// A store set aside for the run (the user chose to go on with defaults) reads every default,
// takes no write and reports none as failed.
TEST_F(StoreFailureTest, AStoreSetAsideReadsDefaultsAndTakesNothing) {
    ASSERT_FALSE(writeCalc(settings, CalcSettings{2}).failed());
    const std::string before = readFileBytes(storeFile());
    settings.setAside();
    EXPECT_EQ(readCalc(settings).sel, 0);
    for (const auto& writer : everyWriter()) {
        const SettingsWrite write = writer.write(settings);
        EXPECT_FALSE(write.failed()) << writer.name;
        EXPECT_EQ(write.status, SettingsStatus::NotSaving) << writer.name;
    }
    Settings later(storeFile());
    EXPECT_EQ(readCalc(later).sel, 2);
    EXPECT_EQ(readCount(later).hol, 1);
}

// Stands in for a store that refuses to make the Calc group, as a full or failing disk might.
// The store never runs a trigger its file holds; a TEMP trigger belongs to the connection, so
// this one is put into every connection opened while the refusal is in force.
class CalcKeyRefusal {
public:
    CalcKeyRefusal() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&install)); }
    ~CalcKeyRefusal() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&install)); }
    CalcKeyRefusal(const CalcKeyRefusal&) = delete;
    CalcKeyRefusal& operator=(const CalcKeyRefusal&) = delete;

private:
    // Only where the store's table exists: a statement failing here would fail the open.
    static int install(sqlite3* db, const char**, const void*) {
        bool hasKeys = false;
        sqlite3_exec(
            db, "SELECT 1 FROM main.sqlite_schema WHERE name = 'keys'",
            [](void* found, int, char**, char**) {
                *static_cast<bool*>(found) = true;
                return 0;
            },
            &hasKeys, nullptr);
        if (hasKeys)
            sqlite3_exec(db,
                         "CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.keys "
                         "WHEN NEW.path LIKE '%\\Calc' BEGIN SELECT RAISE(ABORT, 'no'); END",
                         nullptr, nullptr, nullptr);
        return SQLITE_OK;
    }
};

TEST_F(StoreFailureTest, TheThreeCloseGroupsAreIndependent) {
    putNumber(SettingGroup::Display, "made", 1);
    const CalcKeyRefusal refusal;
    Settings fresh(storeFile()); // a connection of its own, opened under the refusal

    WindowSelsSettings sels;
    sels.startWith = 1;
    const auto writes = writeMainDialogClose(fresh, ActualSettings{2}, CalcSettings{3}, sels);
    EXPECT_FALSE(writes[0].failed());
    EXPECT_TRUE(writes[1].failed());
    EXPECT_EQ(groupDef(writes[1].group).failureMessageId, 452);
    EXPECT_FALSE(writes[2].failed());

    const auto back = readMainDialogSettings(fresh);
    EXPECT_EQ(back.actual.sel, 2);
    EXPECT_EQ(back.calc.sel, 0);
    EXPECT_EQ(back.windowSels.startWith, 1);
}

} // namespace
} // namespace quorvel::testing
