#include "StoreFixture.h"
#include "Unprivileged.h"
#include "settings/CountSettings.h"
#include "settings/FrameSettings.h"
#include "settings/HolDefsSettings.h"
#include "settings/MainDialogSettings.h"
#include "settings/SettingsKeys.h"
#include "settings/TipsSettings.h"

#include <filesystem>
#include <functional>
#include <sqlite3.h>

namespace quorvel::testing {
namespace {

// Every group's writer, with the message it shows when its key cannot be made.
struct Writer {
    const char* name;
    std::function<bool(RegCtl&)> write;
    int messageId;
};

std::vector<Writer> everyWriter() {
    return {
        {"Count", [](RegCtl& r) { return writeCount(r, CountCriteria{}); }, 446},
        {"Copy", [](RegCtl& r) { return writeCopy(r, CopySettings{3}); }, 448},
        {"Location", [](RegCtl& r) { return writeLocation(r, LocationSettings{}); }, 449},
        {"Options", [](RegCtl& r) { return writeOption(r, OptionId::OnTop, {}); }, 450},
        {"WindowSels", [](RegCtl& r) { return writeWindowSelsOnClose(r, {}); }, 450},
        {"Actual", [](RegCtl& r) { return writeActual(r, ActualSettings{1}); }, 451},
        {"Calc", [](RegCtl& r) { return writeCalc(r, CalcSettings{1}); }, 452},
        {"Tips", [](RegCtl& r) { return switchTipOff(r, "calc1"); }, 453},
        {"HolDefs", [](RegCtl& r) { return writeHolDefs(r, HolDefsSettings{}, 96); }, 493},
        {"Display", [](RegCtl& r) { return writeDisplay(r, DisplaySettings{120}); }, 494},
    };
}

class StoreFailureTest : public StoreFixture {
protected:
    void writeFile(const std::string& bytes) {
        std::ofstream(storeFile(), std::ios::binary) << bytes;
    }

    // Every writer fails with its own message; every reader still gives its defaults.
    void expectEveryGroupRefused(RegCtl& store) {
        for (const auto& writer : everyWriter()) {
            messages.clear();
            EXPECT_FALSE(writer.write(store)) << writer.name;
            EXPECT_EQ(registryErrors(), std::vector<int>{writer.messageId}) << writer.name;
            EXPECT_FALSE(store.isKeyOpen()) << writer.name;
        }
        messages.clear();
        const auto settings = readMainDialogSettings(store);
        EXPECT_EQ(settings.count.days, (std::array<std::int32_t, 7>{1, 1, 1, 1, 1, 1, 1}));
        EXPECT_TRUE(settings.options.promptClose);
        EXPECT_EQ(readLocation(store, 96, 500, 400).w, 500);
        EXPECT_EQ(readHolDefs(store, 120).widths[0], 170);
        EXPECT_FALSE(isTipSwitchedOff(store, "calc1"));
        EXPECT_TRUE(messages.shown().empty()); // reading never reports
    }
};

TEST_F(StoreFailureTest, ADamagedStoreIsKeptByteForByte) {
    std::string random(4096, '\0');
    for (std::size_t i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 7919u + 13u) % 251u);
    std::string header = std::string("SQLite format 3\0", 16) + std::string(4080, '\x5A');
    for (const std::string& garbage : {std::string("not a database\n"), random, header}) {
        writeFile(garbage);
        RegCtl fresh(storeFile());
        DWORD disposition = 0;
        EXPECT_EQ(fresh.CreateKey(HKEY_CURRENT_USER, CountGroup.key, KEY_ALL_ACCESS, &disposition),
                  ERROR_BADDB);
        EXPECT_EQ(fresh.OpenKey(HKEY_CURRENT_USER, CountGroup.key, KEY_READ), ERROR_BADDB);
        expectEveryGroupRefused(fresh);
        EXPECT_TRUE(readFileBytes(storeFile()) == garbage) << "the damaged file was changed";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.path()),
                                std::filesystem::directory_iterator()),
                  1)
            << "no journal or side files beside a damaged store";
    }
}

TEST_F(StoreFailureTest, AnotherProgramsDatabaseIsNotWrittenInto) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes(t TEXT); INSERT INTO notes VALUES('mine')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string before = readFileBytes(storeFile());

    expectEveryGroupRefused(reg);
    EXPECT_TRUE(readFileBytes(storeFile()) == before) << "the foreign database was changed";
}

TEST_F(StoreFailureTest, AStoreThatCannotBeCreatedShowsTheMessagesAndNothingBreaks) {
    // A regular file where the store's folder should be: refused even to root.
    std::ofstream(m_dir.file("blocker")) << "x";
    RegCtl blocked(m_dir.path() / "blocker" / "Quorvel" / "settings.db");
    expectEveryGroupRefused(blocked);
    // The folder that could not be made, and why, before the program's own text.
    EXPECT_TRUE(writeCount(blocked, CountCriteria{}) == false);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text,
              m_dir.file("blocker") + "/Quorvel: Not a directory\n" + stringById(446));
}

TEST_F(StoreFailureTest, AReadOnlyFolderShowsTheMessages) {
    // Root writes into read-only folders, so as root the check runs as "nobody".
    runUnprivileged(m_dir.path(), [this] {
        for (const bool storeExists : {false, true}) {
            const auto folder = m_dir.path() / (storeExists ? "with-store" : "empty");
            std::filesystem::create_directory(folder);
            if (storeExists) {
                RegCtl before(folder / "settings.db");
                ASSERT_EQ(
                    before.CreateKey(HKEY_CURRENT_USER, TipsGroup.key, KEY_ALL_ACCESS, nullptr), 0);
                before.SetDwordValue("calc2", 0);
                before.CloseKey();
            }
            std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec);
            RegCtl locked(folder / "settings.db");
            expectEveryGroupRefused(locked);
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        }
    });
}

TEST_F(StoreFailureTest, AFailedToggleKeepsTheOption) {
    std::ofstream(m_dir.file("blocker")) << "x";
    RegCtl broken(m_dir.path() / "blocker" / "settings.db");

    OptionsSettings options;
    EXPECT_FALSE(toggleOption(broken, OptionId::SplashMin, options)); // command 641
    EXPECT_FALSE(options.splashMin);
    WindowSelsSettings sels;
    EXPECT_FALSE(toggleOption(broken, WindowSelOption::CurDateLeft, sels));
    EXPECT_TRUE(sels.curDateLeft);
    // Command 627 has already flipped and acted; the failed write leaves that in memory.
    options.sysTray = true;
    EXPECT_FALSE(writeOption(broken, OptionId::SysTray, options));
    EXPECT_TRUE(options.sysTray);
    EXPECT_EQ(registryErrors(), (std::vector<int>{450, 450, 450}));
}

// Stands in for a store that refuses to make the Calc key, as a full or failing disk might.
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
    putDword(ProductKey, "made", 1);
    const CalcKeyRefusal refusal;
    RegCtl fresh(storeFile()); // a connection of its own, opened under the refusal

    WindowSelsSettings sels;
    sels.startWith = 1;
    EXPECT_FALSE(writeMainDialogClose(fresh, ActualSettings{2}, CalcSettings{3}, sels));
    EXPECT_EQ(registryErrors(), std::vector<int>{452});

    const auto back = readMainDialogSettings(fresh);
    EXPECT_EQ(back.actual.sel, 2);
    EXPECT_EQ(back.calc.sel, 0);
    EXPECT_EQ(back.windowSels.startWith, 1);
}

} // namespace
} // namespace quorvel::testing
