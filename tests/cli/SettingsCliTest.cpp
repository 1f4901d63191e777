#include "ForeignSql.h"
#include "QuorvelProcess.h"
#include "TempDir.h"
#include "date/CountCriteria.h"
#include "platform/XdgPaths.h"
#include "settings/CountSettings.h"
#include "settings/SettingsStore.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

using Outcome = ProcessOutcome;

// Runs the real program with its settings environment inside the test's folder, then
// `environment` applied (an empty value unsets the variable).
class SettingsCliTest : public ::testing::Test {
protected:
    Outcome quorvel(const std::vector<std::string>& args,
                    const std::map<std::string, std::string>& environment = {}) {
        return runQuorvel(m_dir.path(), args, "", environment);
    }

    Outcome settings(std::vector<std::string> args) {
        args.insert(args.begin(), "settings");
        return quorvel(args);
    }

    std::string configDir() const { return m_dir.file("config"); }
    std::string storeFile() const { return m_dir.file("config/settings.db"); }

    TempDir m_dir;
};

TEST_F(SettingsCliTest, StoredDaysAreReadBackAndTakenAsCountCriteria) {
    const Outcome set = settings({"set", "Count", "days", "--string", "1111100"});
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.out, "");
    const Outcome get = settings({"get", "Count", "days"});
    EXPECT_EQ(get.status, 0) << get.err;
    EXPECT_EQ(get.out, "1111100\n");

    xdg::setConfigDirOverride(configDir());
    const CountCriteria criteria = readStoredCountCriteria();
    xdg::setConfigDirOverride({});
    EXPECT_EQ(criteria.days, (std::array<std::int32_t, 7>{1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(criteria.includedDays, 5);
    EXPECT_EQ(criteria.hol, 1);
}

TEST_F(SettingsCliTest, ListShowsValuesWithTypeAndDataAndSubkeys) {
    ASSERT_EQ(settings({"set", "Options", "retWinSels", "--dword", "1"}).status, 0);
    ASSERT_EQ(
        settings({"set", "Options/WindowSels", "startWith", "--dword", "-1", "--force"}).status, 0);
    ASSERT_EQ(settings({"set", "Options\\WindowSels", "calDateLeft", "--dword", "0x10"}).status, 0);
    {
        SettingsStore store(storeFile());
        SettingsStore::KeyId id = 0;
        ASSERT_EQ(store.findKey("Software\\Quorvel\\Version 2.5\\Options", id), 0);
        const std::uint8_t bytes[] = {0x01, 0xff};
        ASSERT_EQ(store.writeValue(id, "odd", REG_BINARY, bytes), 0);
    }

    const Outcome options = settings({"list", "Options"});
    EXPECT_EQ(options.status, 0) << options.err;
    EXPECT_EQ(options.out, "[Software\\Quorvel\\Version 2.5\\Options]\n"
                           "odd\tREG_BINARY\thex:01,ff\n"
                           "retWinSels\tREG_DWORD\t1\n"
                           "WindowSels\\\n");
    const Outcome sels = settings({"list", "options/windowsels/"});
    EXPECT_EQ(sels.out, "[Software\\Quorvel\\Version 2.5\\Options\\WindowSels]\n"
                        "calDateLeft\tREG_DWORD\t16\n"
                        "startWith\tREG_DWORD\t4294967295\t(read as the default)\n");
    const Outcome product = settings({"list"});
    EXPECT_EQ(product.out, "[Software\\Quorvel\\Version 2.5]\nOptions\\\n");
}

// What the program reads must be stored in its type and form; anything else is refused,
// names what was expected and stores nothing, unless forced.
TEST_F(SettingsCliTest, SetRefusesWhatTheProgramWouldMisread) {
    struct Row {
        std::vector<std::string> args;
        const char* expected;
    };
    // clang-format off
    const Row refused[] = {
        {{"Count", "hol", "--string", "0"}, "Count hol takes --dword 0 or 1"},
        {{"Count", "days", "--string", "11111"}, "--string of seven characters 0 or 1"},
        {{"Count", "days", "--string", "11111000"}, "--string of seven characters 0 or 1"},
        {{"Count", "days", "--dword", "1"}, "--string of seven characters 0 or 1"},
        {{"count", "LATE", "--dword", "2"}, "late takes --dword 0 or 1"},
        {{"Count", "skip", "--dword", "3"}, "--dword from 0 to 2"},
        {{"Calc", "sel", "--dword", "-1"}, "--dword from 0 to 3"},
        {{"Copy", "format", "--dword", "18"}, "--dword from 0 to 17"},
        {{"Options/WindowSels", "calDateLeft", "--dword", "820808"}, "--dword from 0 to 820807, or 1000000 for no saved date"},
        {{"Options/WindowSels", "calcAmt", "--dword", "1000000"}, "--dword from 0 to 999999"},
        {{"Location", "w", "--dword", "-1"}, "--dword from 0 to 2147483647"},
        {{"Display", "DPI", "--dword", "0"}, "--dword from 1 to 2147483647"},
        {{"Tips", "calc1", "--string", "off"}, "--dword with any number"},
    };
    // clang-format on
    for (const Row& row : refused) {
        std::vector<std::string> args = {"set"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        const Outcome run = settings(args);
        EXPECT_EQ(run.status, 1) << row.args[0] << " " << row.args[1];
        EXPECT_NE(run.err.find(row.expected), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("--force"), std::string::npos) << run.err;
        EXPECT_EQ(settings({"get", row.args[0], row.args[1]}).status, 1) << "stored anyway";
    }
    const std::vector<std::vector<std::string>> accepted = {
        {"Count", "days", "--string", "1111100"},
        {"Count", "skip", "--dword", "2"},
        {"Options/WindowSels", "calDateLeft", "--dword", "1000000"},
        {"Location", "x", "--dword", "-20"},
        {"Tips", "print", "--dword", "7"},
        {"Count", "notRead", "--string", "anything"},
        {"Elsewhere", "hol", "--string", "yes"},
    };
    for (auto args : accepted) {
        args.insert(args.begin(), "set");
        const Outcome run = settings(args);
        EXPECT_EQ(run.status, 0) << args[1] << " " << args[2] << ": " << run.err;
    }
}

TEST_F(SettingsCliTest, ForcedValuesAreStoredAndMarkedInTheList) {
    ASSERT_EQ(settings({"set", "Count", "hol", "--string", "0", "--force"}).status, 0);
    ASSERT_EQ(settings({"set", "Count", "days", "--string", "11111111", "--force"}).status, 0);
    ASSERT_EQ(settings({"set", "Count", "late", "--dword", "0"}).status, 0);

    const Outcome list = settings({"list", "Count"});
    EXPECT_EQ(list.out, "[Software\\Quorvel\\Version 2.5\\Count]\n"
                        "days\tREG_SZ\t11111111\t(read as the default)\n"
                        "hol\tREG_SZ\t0\t(expected --dword 0 or 1)\n"
                        "late\tREG_DWORD\t0\n");
    // As marked: the text "0" reads as on, and the long days text as every weekday.
    xdg::setConfigDirOverride(configDir());
    const CountCriteria criteria = readStoredCountCriteria();
    xdg::setConfigDirOverride({});
    EXPECT_EQ(criteria.hol, 1);
    EXPECT_EQ(criteria.includedDays, 7);
    EXPECT_EQ(criteria.late, 0);
}

TEST_F(SettingsCliTest, DeleteRemovesAValueOrAKeyWithEverythingBelow) {
    ASSERT_EQ(settings({"set", "Count", "days", "--string", "1111111"}).status, 0);
    ASSERT_EQ(settings({"set", "Count", "hol", "--dword", "0"}).status, 0);
    ASSERT_EQ(settings({"set", "Options/WindowSels", "calcAmt", "--dword", "5"}).status, 0);

    EXPECT_EQ(settings({"delete", "Count", "days"}).status, 0);
    EXPECT_EQ(settings({"get", "Count", "days"}).status, 1);
    EXPECT_EQ(settings({"get", "Count", "hol"}).out, "0\n");
    EXPECT_EQ(settings({"delete", "Options"}).status, 0);
    EXPECT_EQ(settings({"list", "Options/WindowSels"}).status, 1);
    EXPECT_EQ(settings({"list"}).out, "[Software\\Quorvel\\Version 2.5]\nCount\\\n");
}

TEST_F(SettingsCliTest, MissingKeysAndValuesAreRefused) {
    ASSERT_EQ(settings({"set", "Count", "hol", "--dword", "1"}).status, 0);
    const std::vector<std::vector<std::string>> cases = {
        {"list", "Copy"},   {"get", "Copy", "format"},   {"get", "Count", "days"},
        {"delete", "Copy"}, {"delete", "Count", "days"},
    };
    for (const auto& args : cases) {
        const Outcome run = settings(args);
        EXPECT_EQ(run.status, 1) << args[0] << " " << args[1];
        EXPECT_NE(run.err.find("not found"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(SettingsCliTest, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"rename", "Count"},
        {"get", "Count"},
        {"list", "Count", "days"},
        {"delete"},
        {"set", "Count", "days"},
        {"set", "Count", "days", "--dword", "1", "--string", "x"},
        {"set", "Count", "hol", "--dword", "12x"},
        {"set", "Count", "hol", "--dword", "4294967296"},
        {"set", "Count", "hol", "--dword", "-2147483649"},
        {"get", "Count", "hol", "--dword", "1"},
        {"list", "Count", "--force"},
        {"list", "--config-dir"},
        {"list", "--config-dir="},
    };
    for (const auto& args : cases) {
        const Outcome run = settings(args);
        std::string line;
        for (const auto& arg : args)
            line += arg + " ";
        EXPECT_EQ(run.status, 2) << line;
        EXPECT_NE(run.err.find("\nTry 'quorvel settings"), std::string::npos) << line << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(configDir()));
}

TEST_F(SettingsCliTest, TheStoreMovesWithOptionOrEnvironmentElseFollowsXdg) {
    ASSERT_EQ(settings({"set", "Calc", "sel", "--dword", "1"}).status, 0);
    EXPECT_TRUE(std::filesystem::exists(storeFile()));

    const std::string option = m_dir.file("option");
    ASSERT_EQ(settings({"set", "Calc", "sel", "--dword", "2", "--config-dir", option}).status, 0);
    EXPECT_TRUE(std::filesystem::exists(option + "/settings.db"));
    EXPECT_EQ(settings({"get", "Calc", "sel", "--config-dir=" + option}).out, "2\n");
    EXPECT_EQ(settings({"get", "Calc", "sel"}).out, "1\n");

    const Outcome xdg =
        quorvel({"settings", "set", "Calc", "sel", "--dword", "3"}, {{"QUORVEL_CONFIG_DIR", ""}});
    EXPECT_EQ(xdg.status, 0) << xdg.err;
    EXPECT_TRUE(std::filesystem::exists(m_dir.file("xdg/Quorvel/settings.db")));
    const Outcome home = quorvel({"settings", "set", "Calc", "sel", "--dword", "3"},
                                 {{"QUORVEL_CONFIG_DIR", ""}, {"XDG_CONFIG_HOME", "relative"}});
    EXPECT_EQ(home.status, 0) << home.err;
    EXPECT_TRUE(std::filesystem::exists(m_dir.file("home/.config/Quorvel/settings.db")));
}

TEST_F(SettingsCliTest, ADamagedStoreIsReportedAndLeftAlone) {
    std::filesystem::create_directories(configDir());
    const std::string garbage = "this was never a settings store\n";
    std::ofstream(storeFile(), std::ios::binary) << garbage;

    const Outcome list = settings({"list"});
    EXPECT_EQ(list.status, 1);
    EXPECT_NE(list.err.find("damaged"), std::string::npos) << list.err;
    EXPECT_NE(list.err.find(storeFile() + ": file is not a database\n"), std::string::npos)
        << list.err;
    EXPECT_EQ(settings({"set", "Count", "hol", "--dword", "0"}).status, 1);
    EXPECT_EQ(slurp(storeFile()), garbage);
}

TEST_F(SettingsCliTest, AStoreFromSomeoneElseRunsNothingOfItsOwn) {
    ASSERT_EQ(settings({"set", "Count", "hol", "--dword", "0"}).status, 0);
    ASSERT_EQ(runForeignSql(storeFile(),
                            "CREATE TRIGGER a AFTER INSERT ON vals BEGIN DELETE FROM vals; END;"
                            "CREATE TRIGGER u AFTER UPDATE ON vals BEGIN DELETE FROM vals; END"),
              "");
    const Outcome set = settings({"set", "Count", "late", "--dword", "0"});
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(settings({"set", "Count", "hol", "--dword", "1"}).status, 0);
    EXPECT_EQ(settings({"get", "Count", "late"}).out, "0\n");
    EXPECT_EQ(settings({"get", "Count", "hol"}).out, "1\n");

    ASSERT_EQ(runForeignSql(storeFile(), "ALTER TABLE vals RENAME TO kept;"
                                         "CREATE VIEW vals AS SELECT * FROM kept"),
              "");
    const std::string before = slurp(storeFile());
    const Outcome refused = settings({"set", "Count", "hol", "--dword", "0"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("damaged"), std::string::npos) << refused.err;
    EXPECT_TRUE(slurp(storeFile()) == before);
}

} // namespace
} // namespace quorvel::testing
