#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::xdg {

// The user's per-user folders after the freedesktop base-directory rules. Every function reads
// the environment when called, so a test may change it between calls.

// $HOME, else the password entry's home; empty when neither is known.
std::filesystem::path homeDir();

// $XDG_CONFIG_HOME when it is an absolute path (a relative one is ignored), else ~/.config.
std::filesystem::path configHome();

// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::filesystem::path dataHome();

// The database directory that holds the holiday table: `given` (--db-dir) when not empty, else
// $QUORVEL_DB_DIR when not empty, else <dataHome>/Quorvel. Relative paths are kept as given.
std::filesystem::path holidayTableDir(const std::string& given = {});
// Whether holidayTableDir(given) is the default folder, which the program makes itself.
bool isDefaultHolidayTableDir(const std::string& given = {});

// Where login autostart entries go: <configHome>/autostart.
std::filesystem::path autostartDir();

// The desktop folder: XDG_DESKTOP_DIR from <configHome>/user-dirs.dirs, else ~/Desktop.
std::filesystem::path desktopDir();

// $XDG_RUNTIME_DIR when it is an absolute path; empty otherwise (the caller picks a fallback).
std::filesystem::path runtimeDir();

// The folder of the program's settings store: the override when one is set, else
// $QUORVEL_CONFIG_DIR when not empty, else <configHome>/Quorvel.
std::filesystem::path quorvelConfigDir();

// Moves the settings store for this process (the --config-dir option); relative paths are
// taken from the current directory now. An empty path removes the override.
void setConfigDirOverride(const std::filesystem::path& dir);

// The value of `name` (for example "XDG_DESKTOP_DIR") in the text of a user-dirs.dirs file, with
// $HOME or ${HOME} expanded and shell quoting removed; the last assignment wins. Nothing when
// the name is not assigned or its value is not an absolute path.
std::optional<std::filesystem::path> userDirFromText(std::string_view fileText,
                                                     std::string_view name,
                                                     const std::filesystem::path& home);

} // namespace quorvel::xdg
