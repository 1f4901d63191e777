#include "platform/ShellShortcuts.h"

#include "QuorvelProcess.h"
#include "ScopedEnv.h"
#include "ScriptedMessageBox.h"
#include "TempDir.h"
#include "platform/Executable.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnv;
using Shown = testing::ScriptedMessageBox::Shown;
using Folder = ShellShortcuts::Folder;

// A home folder of its own with the XDG config folder in it; the desktop is ~/Desktop.
class ShellShortcutsTest : public ::testing::Test {
protected:
    fs::path home() const { return m_dir.path() / "home"; }
    fs::path autostartLink() const { return home() / ".config/autostart/Quorvel v2.5.desktop"; }
    fs::path desktopLink() const { return home() / "Desktop/Quorvel v2.5.desktop"; }

    testing::TempDir m_dir;
    ScopedEnv m_home{"HOME", home().string()};
    ScopedEnv m_config{"XDG_CONFIG_HOME", std::nullopt};
    testing::ScriptedMessageBox m_boxes;
    ShellShortcuts m_links;
};

TEST_F(ShellShortcutsTest, EachToggleAddsThenRemovesItsShortcut) {
    struct Case {
        Folder folder;
        fs::path link;
        const char* caption;
        const char* added;
        const char* removed;
        fs::perms mode;
    };
    const fs::perms entry = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read;
    const fs::perms launcher =
        entry | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // clang-format off
    const Case cases[] = {
        {Folder::Startup, autostartLink(), "Run at Startup", "Shortcut added to StartUp folder", "Shortcut removed from StartUp folder", entry},
        {Folder::Desktop, desktopLink(), "Add Shortcut to Desktop", "Shortcut added to Desktop", "Shortcut removed from Desktop", launcher},
    };
    // clang-format on
    const fs::path program = runningExecutable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const auto has = [&] {
            return c.folder == Folder::Startup ? m_links.HasStartupShortcut()
                                               : m_links.HasDesktopShortcut();
        };
        const auto toggle = [&] {
            c.folder == Folder::Startup ? m_links.toggleStartupShortcut()
                                        : m_links.toggleDesktopShortcut();
        };
        m_boxes.clear();
        EXPECT_FALSE(has());
        EXPECT_EQ(c.folder == Folder::Startup ? m_links.startupLinkPath()
                                              : m_links.desktopLinkPath(),
                  c.link);

        toggle(); // the folder does not exist yet
        ASSERT_TRUE(fs::is_regular_file(c.link));
        EXPECT_TRUE(has());
        EXPECT_EQ(fs::status(c.link).permissions(), c.mode);
        const std::string text = testing::slurp(c.link.string());
        EXPECT_NE(text.find("\nName=Quorvel v2.5\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\nIcon=example.quorvel.Quorvel\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\nExec=\"" + program.string() + "\"\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\nPath=" + program.parent_path().string() + "\n"), std::string::npos)
            << text;
        // Nothing but the entry is left in the folder.
        EXPECT_EQ(
            std::distance(fs::directory_iterator(c.link.parent_path()), fs::directory_iterator()),
            1);

        toggle();
        EXPECT_FALSE(fs::exists(c.link));
        EXPECT_FALSE(has());
        const std::vector<Shown> expected = {{c.added, c.caption, MbOk},
                                             {c.removed, c.caption, MbOk}};
        EXPECT_EQ(m_boxes.shown(), expected);
    }
}

// A shortcut path that is a link to a file not yet made (a dotfiles folder, say) is written
// through: the link stays and its target gets the entry.
TEST_F(ShellShortcutsTest, ALinkInTheFolderIsWrittenThroughToItsTarget) {
    const fs::path target = m_dir.path() / "dotfiles/quorvel.desktop";
    fs::create_directories(target.parent_path());
    fs::create_directories(autostartLink().parent_path());
    fs::create_symlink(target, autostartLink());
    EXPECT_FALSE(m_links.HasStartupShortcut());
    m_links.toggleStartupShortcut();
    EXPECT_TRUE(fs::is_symlink(autostartLink()));
    EXPECT_NE(testing::slurp(target.string()).find("\nName=Quorvel v2.5\n"), std::string::npos);
    EXPECT_TRUE(m_links.HasStartupShortcut());
}

TEST_F(ShellShortcutsTest, FoldersFollowXdgSettingsAndAnyFileThereCounts) {
    ScopedEnv config("XDG_CONFIG_HOME", (m_dir.path() / "conf").string());
    fs::create_directories(m_dir.path() / "conf");
    std::ofstream(m_dir.path() / "conf/user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n";
    EXPECT_FALSE(m_links.HasDesktopShortcut());
    EXPECT_EQ(m_links.desktopLinkPath(), home() / "Bureau/Quorvel v2.5.desktop");

    // A shortcut put there by hand is removed by the next toggle.
    const fs::path startup = m_dir.path() / "conf/autostart/Quorvel v2.5.desktop";
    fs::create_directories(startup.parent_path());
    std::ofstream(startup) << "[Desktop Entry]\n";
    EXPECT_TRUE(m_links.HasStartupShortcut());
    m_links.toggleStartupShortcut();
    EXPECT_FALSE(fs::exists(startup));
    EXPECT_FALSE(m_links.startupShortcutPresent());
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text, "Shortcut removed from StartUp folder");
}

TEST_F(ShellShortcutsTest, FailuresAreReportedStepByStep) {
    // The autostart folder cannot be made: a file stands where it belongs.
    fs::create_directories(home() / ".config");
    std::ofstream(home() / ".config/autostart") << "not a folder";
    m_links.toggleStartupShortcut();

    // The desktop "shortcut" is a folder with something in it, which is not removed.
    fs::create_directories(desktopLink() / "inside");
    m_links.toggleDesktopShortcut();
    EXPECT_TRUE(m_links.desktopShortcutPresent());

    const std::vector<Shown> expected = {
        {"IShellLink::Save failed", "IShellLink Error", MbIconStop},
        {"Shortcut could not be added to StartUp folder", "Run at Startup", MbOk},
        {"Shortcut could not be removed from Desktop", "Add Shortcut to Desktop", MbOk},
    };
    EXPECT_EQ(m_boxes.shown(), expected);
}

TEST_F(ShellShortcutsTest, ProgramPathThatCannotBeWrittenStopsWorkingFolderIsLeftOut) {
    const fs::path link = m_dir.path() / "Quorvel v2.5.desktop";
    EXPECT_FALSE(ShellShortcuts::CreateShortcut(link, "/opt/\x01q", "/opt", Folder::Startup));
    EXPECT_FALSE(fs::exists(link));
    EXPECT_FALSE(ShellShortcuts::CreateShortcut(link, "", "/opt", Folder::Startup));

    EXPECT_TRUE(ShellShortcuts::CreateShortcut(link, "/opt/q", "/opt/\xff", Folder::Startup));
    const std::string text = testing::slurp(link.string());
    EXPECT_NE(text.find("Exec=\"/opt/q\""), std::string::npos) << text;
    EXPECT_EQ(text.find("Path="), std::string::npos) << text;

    const std::vector<Shown> expected = {
        {"IShellLink::SetPath failed", "IShellLink Error", MbIconStop},
        {"IShellLink::SetPath failed", "IShellLink Error", MbIconStop},
        {"IShellLink::SetWorkingDirectory failed", "IShellLink Error", MbIconStop},
    };
    EXPECT_EQ(m_boxes.shown(), expected);
}

// Folders whose names need every kind of quoting in an Exec line.
const char* const AwkwardFolders[] = {"plain",        "with space",      "dollar $HOME",
                                      "quote \"q\"",  "back\\slash",     "tick `x`",
                                      "percent 100%", "it's;&|<>~*?#()", "zo\xc3\xab"};

TEST_F(ShellShortcutsTest, WrittenEntriesPassDesktopFileValidate) {
    const fs::path validate = testing::findOnPath("desktop-file-validate");
    if (validate.empty())
        GTEST_SKIP() << "desktop-file-validate is not installed (Debian package "
                        "desktop-file-utils); the README's set-up installs it";
    for (const char* folder : AwkwardFolders) {
        const fs::path dir = m_dir.path() / folder;
        const fs::path link = m_dir.path() / "links" / "Quorvel v2.5.desktop";
        ASSERT_TRUE(ShellShortcuts::CreateShortcut(link, dir / "quorvel", dir, Folder::Desktop));
        const auto outcome = testing::runProgram(m_dir.path(), {validate.string(), link.string()},
                                                 testing::currentEnvironment());
        EXPECT_EQ(outcome.status, 0) << folder << "\n" << outcome.out << outcome.err;
        EXPECT_EQ(outcome.out + outcome.err, "") << folder;
    }
    EXPECT_TRUE(m_boxes.shown().empty());
}

// The real test of an Exec line: a desktop launches exactly the program named, in the
// working folder named.
TEST_F(ShellShortcutsTest, LaunchedEntryRunsTheProgramInItsFolder) {
    const fs::path gio = testing::findOnPath("gio");
    if (gio.empty())
        GTEST_SKIP() << "gio is not installed (Debian package libglib2.0-bin); the README's "
                        "set-up installs it";
    for (const char* folder : AwkwardFolders) {
        SCOPED_TRACE(folder);
        // GLib looks the program up before it turns "%%" back into "%", so it refuses entries
        // whose program path holds a percent sign, correct as they are.
        if (std::string_view(folder).find('%') != std::string_view::npos)
            continue;
        const fs::path dir = m_dir.path() / "programs" / folder;
        const fs::path program = dir / "run me";
        const fs::path report = m_dir.path() / "report.txt";
        fs::remove(report);
        fs::create_directories(dir);
        std::ofstream(program) << "#!/bin/sh\n{ pwd; echo \"$0\"; } > '" << report.string()
                               << ".part' && mv '" << report.string() << ".part' '"
                               << report.string() << "'\n";
        fs::permissions(program, fs::perms::owner_all);
        const fs::path link = m_dir.path() / "Quorvel v2.5.desktop";
        ASSERT_TRUE(ShellShortcuts::CreateShortcut(link, program, dir, Folder::Desktop));

        const auto outcome = testing::runProgram(
            m_dir.path(), {gio.string(), "launch", link.string()}, testing::currentEnvironment());
        ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
        // gio returns once the program is started; its report follows shortly.
        for (int i = 0; i < 1000 && !fs::exists(report); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(testing::slurp(report.string()), dir.string() + "\n" + program.string() + "\n");
    }
}

} // namespace
} // namespace quorvel
