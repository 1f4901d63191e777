#pragma once

#include <filesystem>

namespace quorvel {

// The program's shortcuts: a desktop entry "Quorvel v2.5.desktop" in the user's autostart
// folder ("Run at Startup") and in the desktop folder ("Add Shortcut to Desktop"). Holds the
// link paths last computed and the results of the last existence tests; the frame owns one.
class ShellShortcuts {
public:
    static constexpr const char* LinkName = "Quorvel v2.5.desktop";

    enum class Folder { Startup, Desktop };

    // Compute the link path in the XDG autostart or desktop folder and answer whether that
    // file exists. A folder that cannot be told (no home folder) gives an empty path: false.
    bool HasStartupShortcut();
    bool HasDesktopShortcut();

    const std::filesystem::path& startupLinkPath() const { return m_startupLinkPath; }
    const std::filesystem::path& desktopLinkPath() const { return m_desktopLinkPath; }
    bool startupShortcutPresent() const { return m_startupPresent; }
    bool desktopShortcutPresent() const { return m_desktopPresent; }

    // CmdRunAtStartup "Run at Startup" and CmdDesktopShortcut "Add Shortcut to Desktop": remove the
    // shortcut when it exists, else create it, and say which happened or that it failed.
    void toggleStartupShortcut();
    void toggleDesktopShortcut();
    // Where shortcuts made by the toggles start the program: the folder of the holiday table in
    // use, so that a program started from one opens the same table. Empty: the program's folder.
    void setWorkingDir(std::filesystem::path dir) { m_workingDir = std::move(dir); }

    // Writes a shortcut to `program`, started in `workingDir` (no working folder when empty),
    // at `linkPath`; a desktop-folder shortcut is made executable, as file managers ask of a
    // launcher they may start. A failing step is reported with its "IShellLink Error" message.
    // Answers whether the file was written.
    static bool CreateShortcut(const std::filesystem::path& linkPath,
                               const std::filesystem::path& program,
                               const std::filesystem::path& workingDir, Folder folder);
    // The same for the running program, started in its own folder.
    static bool CreateShortcut(const std::filesystem::path& linkPath, Folder folder);

private:
    void toggle(Folder folder);

    std::filesystem::path m_startupLinkPath;
    std::filesystem::path m_desktopLinkPath;
    bool m_startupPresent = false;
    bool m_desktopPresent = false;
    std::filesystem::path m_workingDir;
};

} // namespace quorvel
