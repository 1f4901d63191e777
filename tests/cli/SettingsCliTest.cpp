#include "TempDir.h"
#include "date/CountCriteria.h"
#include "platform/XdgPaths.h"
#include "settings/CountSettings.h"
#include "settings/SettingsStore.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quorvel::testing {
namespace {

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The null-terminated array execve wants.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Runs the real program. Its settings environment is always pointed into the test's folder
// (HOME, XDG_CONFIG_HOME, QUORVEL_CONFIG_DIR), then `environment` is applied; an empty
// value there unsets the variable.
class SettingsCliTest : public ::testing::Test {
protected:
    Outcome quorvel(const std::vector<std::string>& args,
                    const std::map<std::string, std::string>& environment = {}) {
        const char* binary = std::getenv("QUORVEL_BINARY");
        if (!binary) {
            ADD_FAILURE() << "QUORVEL_BINARY is not set";
            return {};
        }
        std::map<std::string, std::string> variables;
        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            const auto equals = text.find('=');
            variables[text.substr(0, equals)] = text.substr(equals + 1);
        }
        variables["HOME"] = m_dir.file("home");
        variables["XDG_CONFIG_HOME"] = m_dir.file("xdg");
        variables["QUORVEL_CONFIG_DIR"] = configDir();
        for (const auto& [name, value] : environment) {
            if (value.empty())
                variables.erase(name);
            else
                variables[name] = value;
        }
        std::vector<std::string> envText;
        envText.reserve(variables.size());
        for (const auto& [name, value] : variables)
            envText.emplace_back(name).append("=").append(value);
        std::vector<char*> envp = pointersTo(envText);
        std::vector<std::string> argText{binary};
        argText.insert(argText.end(), args.begin(), args.end());
        std::vector<char*> argv = pointersTo(argText);

        const std::string outFile = m_dir.file("stdout");
        const std::string errFile = m_dir.file("stderr");
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
            dup2(open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
            execve(binary, argv.data(), envp.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(outFile), slurp(errFile)};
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
    EXPECT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(set.out, "");
    const Outcome get = settings({"get", "Count", "days"});
    EXPECT_EQ(get.exitCode, 0) << get.err;
    EXPECT_EQ(get.out, "1111100\n");

    xdg::setConfigDirOverride(configDir());
    const CountCriteria criteria = readStoredCountCriteria();
    xdg::setConfigDirOverride({});
    EXPECT_EQ(criteria.days, (std::array<std::int32_t, 7>{1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(criteria.includedDays, 5);
    EXPECT_EQ(criteria.hol, 1);
}

TEST_F(SettingsCliTest, ListShowsValuesWithTypeAndDataAndSubkeys) {
    ASSERT_EQ(settings({"set", "Options", "retWinSels", "--dword", "1"}).exitCode, 0);
    ASSERT_EQ(settings({"set", "Options/WindowSels", "startWith", "--dword", "-1"}).exitCode, 0);
    ASSERT_EQ(settings({"set", "Options\\WindowSels", "calDateLeft", "--dword", "0x10"}).exitCode,
              0);
    {
        SettingsStore store(storeFile());
        SettingsStore::KeyId id = 0;
        ASSERT_EQ(store.findKey("Software\\Quorvel\\Version 2.5\\Options", id), 0);
        const std::uint8_t bytes[] = {0x01, 0xff};
        ASSERT_EQ(store.writeValue(id, "odd", REG_BINARY, bytes), 0);
    }

    const Outcome options = settings({"list", "Options"});
    EXPECT_EQ(options.exitCode, 0) << options.err;
    EXPECT_EQ(options.out, "[Software\\Quorvel\\Version 2.5\\Options]\n"
                           "odd\tREG_BINARY\thex:01,ff\n"
                           "retWinSels\tREG_DWORD\t1\n"
                           "WindowSels\\\n");
    const Outcome sels = settings({"list", "options/windowsels/"});
    EXPECT_EQ(sels.out, "[Software\\Quorvel\\Version 2.5\\Options\\WindowSels]\n"
                        "calDateLeft\tREG_DWORD\t16\n"
                        "startWith\tREG_DWORD\t4294967295\n");
    const Outcome product = settings({"list"});
    EXPECT_EQ(product.out, "[Software\\Quorvel\\Version 2.5]\nOptions\\\n");
}

TEST_F(SettingsCliTest, DeleteRemovesAValueOrAKeyWithEverythingBelow) {
    ASSERT_EQ(settings({"set", "Count", "days", "--string", "1111111"}).exitCode, 0);
    ASSERT_EQ(settings({"set", "Count", "hol", "--dword", "0"}).exitCode, 0);
    ASSERT_EQ(settings({"set", "Options/WindowSels", "calcAmt", "--dword", "5"}).exitCode, 0);

    EXPECT_EQ(settings({"delete", "Count", "days"}).exitCode, 0);
    EXPECT_EQ(settings({"get", "Count", "days"}).exitCode, 1);
    EXPECT_EQ(settings({"get", "Count", "hol"}).out, "0\n");
    EXPECT_EQ(settings({"delete", "Options"}).exitCode, 0);
    EXPECT_EQ(settings({"list", "Options/WindowSels"}).exitCode, 1);
    EXPECT_EQ(settings({"list"}).out, "[Software\\Quorvel\\Version 2.5]\nCount\\\n");
}

TEST_F(SettingsCliTest, MissingKeysAndValuesAreRefused) {
    ASSERT_EQ(settings({"set", "Count", "hol", "--dword", "1"}).exitCode, 0);
    const std::vector<std::vector<std::string>> cases = {
        {"list", "Copy"},   {"get", "Copy", "format"},   {"get", "Count", "days"},
        {"delete", "Copy"}, {"delete", "Count", "days"},
    };
    for (const auto& args : cases) {
        const Outcome run = settings(args);
        EXPECT_EQ(run.exitCode, 1) << args[0] << " " << args[1];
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
        {"list", "--config-dir"},
        {"list", "--config-dir="},
    };
    for (const auto& args : cases) {
        const Outcome run = settings(args);
        std::string line;
        for (const auto& arg : args)
            line += arg + " ";
        EXPECT_EQ(run.exitCode, 2) << line;
        EXPECT_NE(run.err.find("Usage:"), std::string::npos) << line;
    }
    EXPECT_FALSE(std::filesystem::exists(configDir()));
}

TEST_F(SettingsCliTest, TheStoreMovesWithOptionOrEnvironmentElseFollowsXdg) {
    ASSERT_EQ(settings({"set", "Calc", "sel", "--dword", "1"}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(storeFile()));

    const std::string option = m_dir.file("option");
    ASSERT_EQ(settings({"set", "Calc", "sel", "--dword", "2", "--config-dir", option}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(option + "/settings.db"));
    EXPECT_EQ(settings({"get", "Calc", "sel", "--config-dir=" + option}).out, "2\n");
    EXPECT_EQ(settings({"get", "Calc", "sel"}).out, "1\n");

    const Outcome xdg =
        quorvel({"settings", "set", "Calc", "sel", "--dword", "3"}, {{"QUORVEL_CONFIG_DIR", ""}});
    EXPECT_EQ(xdg.exitCode, 0) << xdg.err;
    EXPECT_TRUE(std::filesystem::exists(m_dir.file("xdg/Quorvel/settings.db")));
    const Outcome home = quorvel({"settings", "set", "Calc", "sel", "--dword", "3"},
                                 {{"QUORVEL_CONFIG_DIR", ""}, {"XDG_CONFIG_HOME", "relative"}});
    EXPECT_EQ(home.exitCode, 0) << home.err;
    EXPECT_TRUE(std::filesystem::exists(m_dir.file("home/.config/Quorvel/settings.db")));
}

TEST_F(SettingsCliTest, ADamagedStoreIsReportedAndLeftAlone) {
    std::filesystem::create_directories(configDir());
    const std::string garbage = "this was never a settings store\n";
    std::ofstream(storeFile(), std::ios::binary) << garbage;

    const Outcome list = settings({"list"});
    EXPECT_EQ(list.exitCode, 1);
    EXPECT_NE(list.err.find("damaged"), std::string::npos) << list.err;
    EXPECT_EQ(settings({"set", "Count", "hol", "--dword", "0"}).exitCode, 1);
    EXPECT_EQ(slurp(storeFile()), garbage);
}

} // namespace
} // namespace quorvel::testing
