#include "platform/XdgPaths.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace quorvel::xdg {
namespace {

std::filesystem::path configDirOverride;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::filesystem::path absoluteFromEnvironment(const char* name) {
    std::filesystem::path value = environment(name);
    return value.is_absolute() ? value : std::filesystem::path();
}

// One shell word as user-dirs.dirs writes it: "double quoted" (with backslash escapes),
// 'single quoted' or bare, and $HOME / ${HOME} expanded outside single quotes. A comment or
// the end of the line ends the word.
std::string unquoteWord(std::string_view text, const std::string& home) {
    std::string out;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote == '\'') {
            if (c == '\'')
                quote = 0;
            else
                out += c;
            continue;
        }
        if (quote == 0 && (c == ' ' || c == '\t' || c == '#' || c == ';'))
            break;
        if (c == '"' || (c == '\'' && quote == 0)) {
            quote = quote == c ? '\0' : c;
            continue;
        }
        if (c == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            // Inside double quotes a backslash escapes only these; elsewhere anything.
            if (quote == 0 || next == '"' || next == '\\' || next == '$' || next == '`') {
                out += next;
                ++i;
                continue;
            }
        }
        if (c == '$') {
            const std::string_view rest = text.substr(i + 1);
            if (rest.rfind("{HOME}", 0) == 0) {
                out += home;
                i += 6;
                continue;
            }
            if (rest.rfind("HOME", 0) == 0) {
                const char after = rest.size() > 4 ? rest[4] : '\0';
                const bool nameGoesOn =
                    after == '_' || std::isalnum(static_cast<unsigned char>(after));
                if (!nameGoesOn) {
                    out += home;
                    i += 4;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

} // namespace

std::filesystem::path homeDir() {
    const std::string home = environment("HOME");
    if (!home.empty())
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

std::filesystem::path configHome() {
    const auto fromEnvironment = absoluteFromEnvironment("XDG_CONFIG_HOME");
    return fromEnvironment.empty() ? homeDir() / ".config" : fromEnvironment;
}

std::filesystem::path dataHome() {
    const auto fromEnvironment = absoluteFromEnvironment("XDG_DATA_HOME");
    return fromEnvironment.empty() ? homeDir() / ".local" / "share" : fromEnvironment;
}

std::filesystem::path holidayTableDir(const std::string& given) {
    if (!given.empty())
        return given;
    const std::string fromEnvironment = environment("QUORVEL_DB_DIR");
    if (!fromEnvironment.empty())
        return fromEnvironment;
    return dataHome() / "Quorvel";
}

bool isDefaultHolidayTableDir(const std::string& given) {
    return given.empty() && environment("QUORVEL_DB_DIR").empty();
}

std::filesystem::path autostartDir() {
    return configHome() / "autostart";
}

std::filesystem::path desktopDir() {
    const auto home = homeDir();
    std::ifstream file(configHome() / "user-dirs.dirs");
    if (file) {
        std::stringstream text;
        text << file.rdbuf();
        if (auto dir = userDirFromText(text.str(), "XDG_DESKTOP_DIR", home))
            return *dir;
    }
    return home / "Desktop";
}

std::filesystem::path runtimeDir() {
    return absoluteFromEnvironment("XDG_RUNTIME_DIR");
}

std::filesystem::path quorvelConfigDir() {
    if (!configDirOverride.empty())
        return configDirOverride;
    const std::string fromEnvironment = environment("QUORVEL_CONFIG_DIR");
    if (!fromEnvironment.empty())
        return std::filesystem::absolute(fromEnvironment);
    return configHome() / "Quorvel";
}

void setConfigDirOverride(const std::filesystem::path& dir) {
    configDirOverride = dir.empty() ? dir : std::filesystem::absolute(dir);
}

std::optional<std::filesystem::path> userDirFromText(std::string_view fileText,
                                                     std::string_view name,
                                                     const std::filesystem::path& home) {
    std::optional<std::filesystem::path> found;
    std::size_t lineStart = 0;
    while (lineStart <= fileText.size()) {
        std::size_t lineEnd = fileText.find('\n', lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = fileText.size();
        std::string_view line = fileText.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;

        const auto first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            continue;
        line.remove_prefix(first);
        if (line.rfind("export", 0) == 0 && line.size() > 6 &&
            (line[6] == ' ' || line[6] == '\t')) {
            line.remove_prefix(6);
            line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        }
        if (line.size() <= name.size() || line.substr(0, name.size()) != name ||
            line[name.size()] != '=')
            continue;

        auto value = std::filesystem::path(unquoteWord(line.substr(name.size() + 1), home.string()))
                         .lexically_normal();
        if (!value.has_filename() && value != value.root_path())
            value = value.parent_path(); // "$HOME/" names the home folder itself
        // The file may only name $HOME-relative or absolute folders; anything else is ignored.
        found = value.is_absolute() ? std::optional(value) : std::nullopt;
    }
    return found;
}

} // namespace quorvel::xdg
