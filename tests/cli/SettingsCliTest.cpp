#include "DamagedTable.h"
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

    CountCriteria storedCriteria() {
        xdg::setConfigDirOverride(configDir());
        std::string problem;
        const auto criteria = readStoredCountCriteria(problem);
        xdg::setConfigDirOverride({});
        EXPECT_TRUE(criteria.has_value()) << problem;
        return criteria.value_or(CountCriteria{});
    }

    std::string configDir() const { return m_dir.file("config"); }
    std::string storeFile() const { return m_dir.file("config/settings.db"); }

    TempDir m_dir;
};

TEST_F(SettingsCliTest, StoredSettingsAreReadBackAndTakenAsCountCriteria) {
    const Outcome set = settings({"set", "count.days", "1111100"});
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.out, "");
    ASSERT_EQ(settings({"set", "count.holidays", "off"}).status, 0);
    EXPECT_EQ(settings({"get", "count.days"}).out, "1111100\n");
    EXPECT_EQ(settings({"get", "count.holidays"}).out, "off\n");
    EXPECT_EQ(settings({"get", "options.prompt-close"}).out, "on\n"); // not stored: its default

    const CountCriteria criteria = storedCriteria();
    EXPECT_EQ(criteria.days, (std::array<std::int32_t, 7>{1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(criteria.includedDays, 5);
    EXPECT_EQ(criteria.hol, 0);
    EXPECT_EQ(criteria.late, 1);

    // In the file as the program has always kept them.
    SettingsStore store(storeFile());
    SettingsStore::Value days;
    ASSERT_EQ(store.readValue("Software\\Quorvel\\Version 2.5\\Count", "days", days),
              SettingsStatus::Ok);
    EXPECT_EQ(days.type, SettingsStore::Type::Text);
    EXPECT_EQ(std::string(days.data.begin(), days.data.end()), std::string("1111100\0", 8));
}

TEST_F(SettingsCliTest, ListShowsWhatTheProgramReadsAndMarksHowItCameAbout) {
    ASSERT_EQ(settings({"set", "selections.start-with", "2"}).status, 0);
    ASSERT_EQ(settings({"set", "selections.date-left", "2024-07-01"}).status, 0);
    ASSERT_EQ(settings({"set", "selections.plus-minus", "-1", "--force"}).status, 0);
    ASSERT_EQ(settings({"set", "selections.current-date-left", "7", "--force"}).status, 0);
    {
        SettingsStore store(storeFile());
        const SettingsStore::Value odd{"odd", SettingsStore::Type::Binary, {0x01, 0xff}};
        ASSERT_EQ(
            store.writeValues("Software\\Quorvel\\Version 2.5\\Options\\WindowSels", {&odd, 1}),
            SettingsStatus::Ok);
    }

    const Outcome list = settings({"list", "selections"});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out, "selections.current-date-left\ton\t(stored 7; expected on or off)\n"
                        "selections.current-date-right\ton\t(default)\n"
                        "selections.date-left\t2024-07-01\n"
                        "selections.date-right\tnone\t(default)\n"
                        "selections.start-with\t2\n"
                        "selections.plus-minus\t0\t(stored -1, read as the default)\n"
                        "selections.amount\t0\t(default)\n"
                        "selections:odd\thex:01,ff\t(not read by the program)\n");

    const Outcome all = settings({"list"});
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_NE(all.out.find("count.days\t1111111\t(default)\n"), std::string::npos);
    EXPECT_NE(all.out.find("options.week-start\tthe locale's\t(default)\n"), std::string::npos);
    EXPECT_NE(all.out.find("options.zoom\t100\t(default)\n"), std::string::npos);
    EXPECT_NE(all.out.find("location.width\tthe frame's default width\t(default)\n"),
              std::string::npos);
    EXPECT_NE(all.out.find("tips.calc1\ton\t(default)\n"), std::string::npos);
    EXPECT_NE(all.out.find("selections.start-with\t2\n"), std::string::npos);
}

// What the program reads must be given in the form it writes; anything else is refused,
// names what was expected and stores nothing, unless forced.
TEST_F(SettingsCliTest, SetRefusesWhatTheProgramWouldMisread) {
    struct Row {
        const char* name;
        const char* value;
        const char* expected;
    };
    // clang-format off
    const Row refused[] = {
        {"count.holidays",        "0",          "count.holidays takes on or off"},
        {"count.days",            "11111",      "seven characters 0 or 1, Monday first"},
        {"count.days",            "11111000",   "seven characters 0 or 1, Monday first"},
        {"count.skip",            "3",          "a number from 0 to 2"},
        {"count.roll",            "forward",    "none, following, preceding, modified-following or modified-preceding"},
        {"calc.unit",             "-1",         "a number from 0 to 3"},
        {"copy.format",           "18",         "a number from 0 to 17, or none"},
        {"selections.date-left",  "1752-09-13", "a date from 1752-09-14 to 3999-12-31, or none"},
        {"selections.amount",     "1000000",    "a number from 0 to 999999"},
        {"location.width",        "-1",         "a number from 0 to 2147483647"},
        {"display.dpi",           "0",          "a number from 1 to 2147483647"},
        {"options.week-start",    "Monday",     "sunday or monday"},
        {"options.zoom",          "175",        "100, 125, 150, 200 or desktop"},
        {"tips.calc1",            "0",          "on or off"},
    };
    // clang-format on
    for (const Row& row : refused) {
        const Outcome run = settings({"set", row.name, row.value});
        EXPECT_EQ(run.status, 1) << row.name << " " << row.value;
        EXPECT_NE(run.err.find(row.expected), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("--force"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(storeFile())) << "stored anyway";

    const std::vector<std::pair<std::string, std::string>> accepted = {
        {"count.days", "1111100"},
        {"count.skip", "2"},
        {"count.roll", "modified-following"},
        {"copy.format", "none"},
        {"selections.date-left", "none"},
        {"selections.date-right", "3999-12-31"},
        {"location.x", "-20"},
        {"options.zoom", "desktop"},
        {"options.date-order", "dmy"},
        {"tips.print", "off"},
    };
    for (const auto& [name, value] : accepted) {
        const Outcome run = settings({"set", name, value});
        EXPECT_EQ(run.status, 0) << name << " " << value << ": " << run.err;
        EXPECT_EQ(settings({"get", name}).out, value + "\n");
    }
}

TEST_F(SettingsCliTest, ForcedValuesAreStoredAndReadAsTheProgramReadsThem) {
    ASSERT_EQ(settings({"set", "count.holidays", "48", "--force"}).status, 0);
    ASSERT_EQ(settings({"set", "count.days", "11111111", "--force"}).status, 0);
    ASSERT_EQ(settings({"set", "count.late", "off"}).status, 0);

    const Outcome list = settings({"list", "count"});
    EXPECT_NE(list.out.find("count.days\t1111111\t(stored \"11111111\", read as the default)\n"),
              std::string::npos)
        << list.out;
    EXPECT_NE(list.out.find("count.holidays\ton\t(stored 48; expected on or off)\n"),
              std::string::npos)
        << list.out;
    EXPECT_NE(list.out.find("count.late\toff\n"), std::string::npos) << list.out;
    const CountCriteria criteria = storedCriteria();
    EXPECT_EQ(criteria.hol, 1);
    EXPECT_EQ(criteria.includedDays, 7);
    EXPECT_EQ(criteria.late, 0);
}

TEST_F(SettingsCliTest, DeleteGoesBackToTheDefault) {
    ASSERT_EQ(settings({"set", "count.days", "1111100"}).status, 0);
    ASSERT_EQ(settings({"set", "count.holidays", "off"}).status, 0);
    ASSERT_EQ(settings({"set", "options.prompt-close", "off"}).status, 0);
    ASSERT_EQ(settings({"set", "selections.amount", "5"}).status, 0);
    ASSERT_EQ(settings({"set", "tips.rcal1", "off"}).status, 0);

    EXPECT_EQ(settings({"delete", "count.days"}).status, 0);
    EXPECT_EQ(settings({"get", "count.days"}).out, "1111111\n");
    EXPECT_EQ(settings({"get", "count.holidays"}).out, "off\n");
    EXPECT_EQ(settings({"delete", "count.days"}).status, 0) << "nothing left to delete";
    EXPECT_EQ(settings({"set", "tips.rcal1", "on"}).status, 0); // shown again: its value goes
    EXPECT_EQ(settings({"get", "tips.rcal1"}).out, "on\n");

    // A group's own values only: the selections kept under the options stay.
    EXPECT_EQ(settings({"delete", "options"}).status, 0);
    EXPECT_EQ(settings({"get", "options.prompt-close"}).out, "on\n");
    EXPECT_EQ(settings({"get", "selections.amount"}).out, "5\n");
}

TEST_F(SettingsCliTest, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"rename", "count.days"},
        {"get"},
        {"get", "count.days", "1111111"},
        {"list", "count", "days"},
        {"delete"},
        {"set", "count.days"},
        {"set", "count.days", "1111111", "extra"},
        {"get", "count.hol"},
        {"set", "Count", "days"},
        {"list", "Options/WindowSels"},
        {"delete", "nothing"},
        {"get", "count.days", "--force"},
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
    EXPECT_NE(settings({"get", "count.hol"}).err.find("`quorvel settings list` names them"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(configDir()));
}

TEST_F(SettingsCliTest, TheStoreMovesWithOptionOrEnvironmentElseFollowsXdg) {
    ASSERT_EQ(settings({"set", "calc.unit", "1"}).status, 0);
    EXPECT_TRUE(std::filesystem::exists(storeFile()));

    const std::string option = m_dir.file("option");
    ASSERT_EQ(settings({"set", "calc.unit", "2", "--config-dir", option}).status, 0);
    EXPECT_TRUE(std::filesystem::exists(option + "/settings.db"));
    EXPECT_EQ(settings({"get", "calc.unit", "--config-dir=" + option}).out, "2\n");
    EXPECT_EQ(settings({"get", "calc.unit"}).out, "1\n");

    const Outcome xdg =
        quorvel({"settings", "set", "calc.unit", "3"}, {{"QUORVEL_CONFIG_DIR", ""}});
    EXPECT_EQ(xdg.status, 0) << xdg.err;
    EXPECT_TRUE(std::filesystem::exists(m_dir.file("xdg/Quorvel/settings.db")));
    const Outcome home = quorvel({"settings", "set", "calc.unit", "3"},
                                 {{"QUORVEL_CONFIG_DIR", ""}, {"XDG_CONFIG_HOME", "relative"}});
    EXPECT_EQ(home.status, 0) << home.err;
    EXPECT_TRUE(std::filesystem::exists(m_dir.file("home/.config/Quorvel/settings.db")));
}

// Refused with its path and reason by every command that reads it, and never written into.
TEST_F(SettingsCliTest, ADamagedStoreIsReportedAndLeftAlone) {
    std::filesystem::create_directories(configDir());
    ASSERT_EQ(settings({"set", "count.holidays", "off"}).status, 0);
    ASSERT_EQ(settings({"set", "calc.unit", "2"}).status, 0);
    ASSERT_EQ(runForeignSql(storeFile(), "PRAGMA wal_checkpoint(TRUNCATE)"), "");
    ASSERT_TRUE(swapCellsOfALeafPage(storeFile()));
    const std::string swapped = slurp(storeFile());
    const std::string garbage = "this was never a settings store\n";

    for (const std::string& damage : {swapped, garbage}) {
        std::ofstream(storeFile(), std::ios::binary | std::ios::trunc) << damage;
        const std::vector<std::vector<std::string>> readers = {
            {"settings", "list"},
            {"settings", "get", "count.holidays"},
            {"settings", "set", "count.late", "off"},
            {"settings", "delete", "count.holidays"},
            {"count", "--from", "2000-01-01", "--to", "2000-01-11"},
            {"calc", "--start", "2000-01-07", "--plus", "5", "--unit", "days"},
            {"format", "2000-09-29"},
        };
        for (const auto& args : readers) {
            const Outcome run = quorvel(args);
            EXPECT_EQ(run.status, 1) << args[0] << " " << args[1];
            EXPECT_NE(run.err.find(storeFile() + ": "), std::string::npos) << run.err;
            EXPECT_NE(run.err.find("damaged"), std::string::npos) << run.err;
            EXPECT_EQ(run.out, "") << args[0] << " " << args[1];
        }
        EXPECT_TRUE(slurp(storeFile()) == damage);
    }
}

TEST_F(SettingsCliTest, AStoreFromSomeoneElseRunsNothingOfItsOwn) {
    ASSERT_EQ(settings({"set", "count.holidays", "off"}).status, 0);
    ASSERT_EQ(runForeignSql(storeFile(),
                            "CREATE TRIGGER a AFTER INSERT ON vals BEGIN DELETE FROM vals; END;"
                            "CREATE TRIGGER u AFTER UPDATE ON vals BEGIN DELETE FROM vals; END"),
              "");
    const Outcome set = settings({"set", "count.late", "off"});
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(settings({"set", "count.holidays", "on"}).status, 0);
    EXPECT_EQ(settings({"get", "count.late"}).out, "off\n");
    EXPECT_EQ(settings({"get", "count.holidays"}).out, "on\n");

    ASSERT_EQ(runForeignSql(storeFile(), "ALTER TABLE vals RENAME TO kept;"
                                         "CREATE VIEW vals AS SELECT * FROM kept"),
              "");
    const std::string before = slurp(storeFile());
    const Outcome refused = settings({"set", "count.holidays", "off"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("damaged"), std::string::npos) << refused.err;
    EXPECT_TRUE(slurp(storeFile()) == before);
}

} // namespace
} // namespace quorvel::testing
