#include "platform/ShellShortcuts.h"

#include "platform/DesktopEntry.h"
#include "platform/Executable.h"
#include "platform/MessageBox.h"
#include "platform/SavedFile.h"
#include "platform/XdgPaths.h"
#include "res/Product.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

struct FolderTexts {
    const char* caption;
    const char* removed;
    const char* notRemoved;
    const char* added;
    const char* notAdded;
};

constexpr FolderTexts StartupTexts{"Run at Startup", "Shortcut removed from StartUp folder",
                                   "Shortcut could not be removed from StartUp folder",
                                   "Shortcut added to StartUp folder",
                                   "Shortcut could not be added to StartUp folder"};
constexpr FolderTexts DesktopTexts{"Add Shortcut to Desktop", "Shortcut removed from Desktop",
                                   "Shortcut could not be removed from Desktop",
                                   "Shortcut added to Desktop",
                                   "Shortcut could not be added to Desktop"};

constexpr const char* LinkErrorCaption = "IShellLink Error";
constexpr const char* LinkComment = "Count days between dates and calculate dates";

void linkError(const char* text) {
    showMessage(text, LinkErrorCaption, MbIconStop);
}

// Only an absolute folder is a known one: without a home folder the XDG paths are relative.
std::filesystem::path linkIn(const std::filesystem::path& folder) {
    return folder.is_absolute() ? folder / ShellShortcuts::LinkName : std::filesystem::path();
}

bool fileExists(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

// Writes the whole file at once (a link is written through to its target), so that a desktop
// never sees half an entry.
bool saveFile(const std::filesystem::path& path, const std::string& text, mode_t mode) {
    if (path.empty() || !path.has_parent_path())
        return false;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        return false;
    return saveFileWhole(path, text, mode).empty();
}

} // namespace

bool ShellShortcuts::HasStartupShortcut() {
    m_startupLinkPath = linkIn(xdg::autostartDir());
    m_startupPresent = fileExists(m_startupLinkPath);
    return m_startupPresent;
}

bool ShellShortcuts::HasDesktopShortcut() {
    m_desktopLinkPath = linkIn(xdg::desktopDir());
    m_desktopPresent = fileExists(m_desktopLinkPath);
    return m_desktopPresent;
}

void ShellShortcuts::toggleStartupShortcut() {
    toggle(Folder::Startup);
}

void ShellShortcuts::toggleDesktopShortcut() {
    toggle(Folder::Desktop);
}

void ShellShortcuts::toggle(Folder folder) {
    const bool startup = folder == Folder::Startup;
    const FolderTexts& texts = startup ? StartupTexts : DesktopTexts;
    const bool present = startup ? HasStartupShortcut() : HasDesktopShortcut();
    const std::filesystem::path& link = startup ? m_startupLinkPath : m_desktopLinkPath;
    // Desktops watch these folders themselves; no change notification is needed.
    if (present) {
        std::error_code error;
        std::filesystem::remove(link, error);
        showMessage(error ? texts.notRemoved : texts.removed, texts.caption, MbOk);
    } else {
        const auto program = runningExecutable();
        const bool created = CreateShortcut(
            link, program, m_workingDir.empty() ? program.parent_path() : m_workingDir, folder);
        showMessage(created ? texts.added : texts.notAdded, texts.caption, MbOk);
    }
    (startup ? m_startupPresent : m_desktopPresent) = fileExists(link);
}

bool ShellShortcuts::CreateShortcut(const std::filesystem::path& linkPath,
                                    const std::filesystem::path& program,
                                    const std::filesystem::path& workingDir, Folder folder) {
    // The installed icon; a program run from its build tree gets the desktop's default icon.
    desktop_entry::Launcher launcher{ProductName, LinkComment, program, workingDir, ProductAppId};
    // An entry without its command would start nothing, so a program path that cannot be
    // written stops here; a working folder that cannot be is left out.
    if (program.empty() || !desktop_entry::execArgument(program.string())) {
        linkError("IShellLink::SetPath failed");
        return false;
    }
    if (!workingDir.empty() && !desktop_entry::stringValue(workingDir.string())) {
        linkError("IShellLink::SetWorkingDirectory failed");
        launcher.workingDir.clear();
    }
    const auto text = desktop_entry::launcherText(launcher);
    const mode_t mode = folder == Folder::Desktop ? 0755 : 0644;
    if (!text || !saveFile(linkPath, *text, mode)) {
        linkError("IShellLink::Save failed");
        return false;
    }
    return true;
}

bool ShellShortcuts::CreateShortcut(const std::filesystem::path& linkPath, Folder folder) {
    const auto program = runningExecutable();
    return CreateShortcut(linkPath, program, program.parent_path(), folder);
}

} // namespace quorvel
