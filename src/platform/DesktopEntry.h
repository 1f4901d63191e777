#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::desktop_entry {

// Text for freedesktop desktop entry files (the Desktop Entry Specification, version 1.0
// keys). Values must be UTF-8 without control characters other than tab, newline and carriage
// return; the functions answer nothing for a value that cannot be written.

// A value of type string: backslash, newline, tab and carriage return escaped.
std::optional<std::string> stringValue(std::string_view text);

// One program argument for an Exec line: always double-quoted, with `"`, `` ` ``, `$` and `\`
// escaped inside the quotes and `%` doubled, then escaped as a string value.
std::optional<std::string> execArgument(std::string_view argument);

// What a launcher entry needs. Name and comment are plain UTF-8 text of our own.
struct Launcher {
    std::string name;
    std::string comment;
    std::filesystem::path program;
    std::filesystem::path workingDir; // empty: no Path key
    std::string icon;                 // an icon-theme name; empty: no Icon key
};

// The entry's file text; nothing when one of its values cannot be written.
std::optional<std::string> launcherText(const Launcher& launcher);

} // namespace quorvel::desktop_entry
