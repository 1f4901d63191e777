#include "TempDir.h"
#include "settings/SettingReading.h"
#include "settings/SettingsStore.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quorvel::testing {
namespace {

// Set in the children: "<writer index> <fd to wait on> <store file>".
constexpr const char* WriterEnv = "QUORVEL_TEST_STORE_WRITER";
constexpr const char* SharedKey = "Software\\Quorvel\\Version 2.5\\Stress";
constexpr int Writers = 3;
constexpr int ValuesPerWriter = 300;

std::string valueName(int writer, int i) {
    std::string name = "w";
    name += std::to_string(writer);
    name += '_';
    name += std::to_string(i);
    return name;
}

// Odd values go to one of five sub-keys, so the writers also create keys at the same time.
std::string keyOf(int i) {
    std::string key = SharedKey;
    if (i % 2 != 0) {
        key += "\\Sub";
        key += std::to_string(i % 10);
    }
    return key;
}

std::uint32_t valueData(int writer, int i) {
    return static_cast<std::uint32_t>(writer * 100000 + i);
}

// One instance's writes, each value written the way the program writes a group (the group
// made when missing, its values set in one transaction). The exit status tells the parent: 0
// when every write succeeded.
int runWriter(const char* assignment) {
    int writer = 0;
    int goFd = -1;
    char file[4096] = {};
    if (std::sscanf(assignment, "%d %d %4095[^\n]", &writer, &goFd, file) != 3)
        return 2;
    char ignored = 0;
    while (read(goFd, &ignored, 1) > 0) {
    } // end of file: the parent let every writer go at once

    SettingsStore store(file);
    for (int i = 0; i < ValuesPerWriter; ++i) {
        const std::uint32_t data = valueData(writer, i);
        const SettingsStore::Value value{
            valueName(writer, i),
            SettingsStore::Type::Number,
            {static_cast<std::uint8_t>(data), static_cast<std::uint8_t>(data >> 8),
             static_cast<std::uint8_t>(data >> 16), static_cast<std::uint8_t>(data >> 24)}};
        if (const SettingsStatus status = store.writeValues(keyOf(i), {&value, 1});
            status != SettingsStatus::Ok) {
            std::printf("write %d failed: %d %s\n", i, static_cast<int>(status),
                        store.lastFailure().c_str());
            return 1;
        }
    }
    return 0;
}

// In a child the writer runs before main() and the process ends there, so the test program
// itself never lists a child's half as a test of its own.
[[maybe_unused]] const bool writerChild = [] {
    if (const char* assignment = std::getenv(WriterEnv)) {
        const int status = runWriter(assignment);
        std::fflush(stdout);
        _exit(status);
    }
    return false;
}();

TEST(StoreConcurrency, ThreeInstancesLoseNoValue) {
    TempDir dir;
    const std::string file = dir.file("settings.db"); // not there yet: the writers race to make it
    int go[2];
    ASSERT_EQ(pipe(go), 0);

    std::vector<pid_t> children;
    for (int writer = 0; writer < Writers; ++writer) {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry; ++entry)
            environment.emplace_back(*entry);
        environment.push_back(std::string(WriterEnv) + "=" + std::to_string(writer) + " " +
                              std::to_string(go[0]) + " " + file);
        std::vector<char*> envp;
        envp.reserve(environment.size() + 1);
        for (auto& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        const std::string log = dir.file("writer" + std::to_string(writer) + ".log");

        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(go[1]);
            const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, STDOUT_FILENO);
            char self[] = "/proc/self/exe";
            char* argv[] = {self, nullptr};
            execve(self, argv, envp.data());
            _exit(127);
        }
        children.push_back(pid);
    }
    close(go[0]);
    close(go[1]);

    for (std::size_t i = 0; i < children.size(); ++i) {
        int status = 0;
        ASSERT_EQ(waitpid(children[i], &status, 0), children[i]);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "writer " << i << " failed:\n"
            << std::ifstream(dir.file("writer" + std::to_string(i) + ".log")).rdbuf();
    }

    SettingsStore store(file);
    for (int writer = 0; writer < Writers; ++writer) {
        for (int i = 0; i < ValuesPerWriter; ++i) {
            SettingsStore::Value value;
            EXPECT_EQ(store.readValue(keyOf(i), valueName(writer, i), value), SettingsStatus::Ok)
                << valueName(writer, i);
            EXPECT_EQ(numberOf(value.data), valueData(writer, i));
        }
    }
    // Five sub-groups, each made once although all writers created them at the same time.
    std::vector<std::string> paths;
    ASSERT_EQ(store.groupPaths(paths), SettingsStatus::Ok);
    std::vector<std::string> expected = {SharedKey};
    for (const char* sub : {"Sub1", "Sub3", "Sub5", "Sub7", "Sub9"})
        expected.push_back(std::string(SharedKey) + "\\" + sub);
    EXPECT_EQ(paths, expected);
}

} // namespace
} // namespace quorvel::testing
