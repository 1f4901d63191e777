#pragma once

#include "holidays/presets/PresetFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The ready-made holiday sets shipped with the program: one file NAME.holidays each, in a
// folder "presets" where the help file is looked for (help::searchDirs: beside the program,
// then <prefix>/share/quorvel). A name found in an earlier folder hides a later one.
class PresetLibrary {
public:
    static constexpr const char* FolderName = "presets";
    static constexpr const char* FileSuffix = ".holidays";
    static constexpr std::uintmax_t MaxFileBytes = 1 << 20; // a set is a few kilobytes

    explicit PresetLibrary(std::vector<std::filesystem::path> folders)
        : m_folders(std::move(folders)) {}
    // The folders of the running program (or of help::setProgramDirOverride).
    static PresetLibrary installed();

    // A set's name is 1..64 of a-z, 0-9 and '-', so that no name reaches outside the folders.
    static bool isName(std::string_view name);

    // Every set, sorted by name.
    std::vector<std::string> names() const;
    // The set called `name`, or why it cannot be had.
    PresetParse load(std::string_view name) const;

    const std::vector<std::filesystem::path>& folders() const { return m_folders; }

private:
    static constexpr int MaxIncludeDepth = 4; // a state includes its country, and no deeper

    PresetParse load(std::string_view name, int depth) const;

    std::vector<std::filesystem::path> m_folders;
};

} // namespace quorvel
