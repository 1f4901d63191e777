#include "platform/XdgPaths.h"

#include "ScopedEnv.h"
#include "TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quorvel::xdg {
namespace {

using testing::ScopedEnv;

TEST(XdgPaths, ConfigHomeTakesOnlyAnAbsoluteXdgConfigHome) {
    ScopedEnv home("HOME", "/home/ann");
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/srv/conf");
        EXPECT_EQ(configHome(), "/srv/conf");
        EXPECT_EQ(autostartDir(), "/srv/conf/autostart");
    }
    for (const char* ignored : {"relative/conf", ""}) {
        ScopedEnv config("XDG_CONFIG_HOME", ignored);
        EXPECT_EQ(configHome(), "/home/ann/.config") << "XDG_CONFIG_HOME=" << ignored;
    }
    ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(autostartDir(), "/home/ann/.config/autostart");
}

TEST(XdgPaths, ConfigDirPrefersOverrideThenEnvironmentThenXdg) {
    ScopedEnv config("XDG_CONFIG_HOME", "/srv/conf");
    ScopedEnv quorvel("QUORVEL_CONFIG_DIR", std::nullopt);
    EXPECT_EQ(quorvelConfigDir(), "/srv/conf/Quorvel");

    ScopedEnv fromEnvironment("QUORVEL_CONFIG_DIR", "/tmp/qenv");
    EXPECT_EQ(quorvelConfigDir(), "/tmp/qenv");

    setConfigDirOverride("/tmp/qoption");
    EXPECT_EQ(quorvelConfigDir(), "/tmp/qoption");
    setConfigDirOverride("relative");
    EXPECT_EQ(quorvelConfigDir(), std::filesystem::current_path() / "relative");
    setConfigDirOverride({});
    EXPECT_EQ(quorvelConfigDir(), "/tmp/qenv");
}

TEST(XdgPaths, RuntimeDirIsEmptyUnlessAbsolute) {
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", "/run/user/1000");
        EXPECT_EQ(runtimeDir(), "/run/user/1000");
    }
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", "run/user");
        EXPECT_TRUE(runtimeDir().empty());
    }
    ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
    EXPECT_TRUE(runtimeDir().empty());
}

TEST(XdgPaths, UserDirsEntries) {
    struct Case {
        const char* name;
        const char* text;
        std::optional<std::filesystem::path> expected;
    };
    // clang-format off
    const Case cases[] = {
        {"home relative, as written by xdg-user-dirs-update", "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", "/home/ann/Schreibtisch"},
        {"braced home", "XDG_DESKTOP_DIR=\"${HOME}/Desk\"", "/home/ann/Desk"},
        {"absolute", "XDG_DESKTOP_DIR=\"/data/desk\"", "/data/desk"},
        {"bare word with comment", "XDG_DESKTOP_DIR=$HOME/Desk # mine", "/home/ann/Desk"},
        {"single quotes keep $HOME literal", "XDG_DESKTOP_DIR='/x/$HOME'", "/x/$HOME"},
        {"escaped quote and space", "XDG_DESKTOP_DIR=\"$HOME/My \\\"Desk\\\" Top\"", "/home/ann/My \"Desk\" Top"},
        {"$HOMEDIR is another variable", "XDG_DESKTOP_DIR=\"/a/$HOMEDIR\"", "/a/$HOMEDIR"},
        {"home itself, trailing slash", "XDG_DESKTOP_DIR=\"$HOME/\"", "/home/ann"},
        {"export and indentation", "  export XDG_DESKTOP_DIR=\"$HOME/E\"", "/home/ann/E"},
        {"last assignment wins", "XDG_DESKTOP_DIR=\"$HOME/A\"\nXDG_DESKTOP_DIR=\"$HOME/B\"", "/home/ann/B"},
        {"relative is refused", "XDG_DESKTOP_DIR=\"Desktop\"", std::nullopt},
        {"longer name does not match", "XDG_DESKTOP_DIR2=\"/x\"", std::nullopt},
        {"commented out", "#XDG_DESKTOP_DIR=\"/x\"", std::nullopt},
        {"empty file", "", std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(userDirFromText(c.text, "XDG_DESKTOP_DIR", "/home/ann"), c.expected) << c.name;
}

TEST(XdgPaths, DesktopDirReadsUserDirsFileElseHomeDesktop) {
    testing::TempDir dir;
    ScopedEnv home("HOME", (dir.path() / "home").string());
    ScopedEnv config("XDG_CONFIG_HOME", (dir.path() / "conf").string());
    EXPECT_EQ(desktopDir(), dir.path() / "home" / "Desktop");

    std::filesystem::create_directories(dir.path() / "conf");
    std::ofstream(dir.path() / "conf" / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n";
    EXPECT_EQ(desktopDir(), dir.path() / "home" / "Bureau");
}

} // namespace
} // namespace quorvel::xdg
