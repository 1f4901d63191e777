#include "holidays/presets/PresetLibrary.h"

#include "platform/HelpFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace quorvel {

PresetLibrary PresetLibrary::installed() {
    std::vector<std::filesystem::path> folders;
    if (const std::filesystem::path program = help::programDir(); !program.empty())
        for (const std::filesystem::path& folder : help::searchDirs(program))
            folders.push_back(folder / FolderName);
    return PresetLibrary(std::move(folders));
}

bool PresetLibrary::isName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

std::vector<std::string> PresetLibrary::names() const {
    std::vector<std::string> list;
    for (const auto& folder : m_folders) {
        std::error_code error;
        for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
            const std::filesystem::path& path = item.path();
            const std::string name = path.stem().string();
            std::error_code ignored;
            if (path.extension() == FileSuffix && isName(name) && item.is_regular_file(ignored))
                list.push_back(name);
        }
    }
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

PresetParse PresetLibrary::load(std::string_view name) const {
    return load(name, 0);
}

PresetParse PresetLibrary::load(std::string_view name, int depth) const {
    const std::string unknown = "no holiday set is called '" + std::string(name) + "'";
    if (!isName(name))
        return {std::nullopt, unknown};
    for (const auto& folder : m_folders) {
        const std::filesystem::path path = folder / (std::string(name) + FileSuffix);
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error))
            continue;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        std::ifstream in(path, std::ios::binary);
        if (error || !in)
            return {std::nullopt, path.string() + " cannot be read"};
        if (size > MaxFileBytes)
            return {std::nullopt, path.string() + " is larger than a holiday set can be"};
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        const PresetIncluder include = [this, depth](std::string_view other) {
            if (depth >= MaxIncludeDepth)
                return PresetParse{std::nullopt, "sets include each other too deeply"};
            return load(other, depth + 1);
        };
        PresetParse parse = parsePreset(std::string(name), text, include);
        if (!parse.preset)
            parse.problem = path.string() + ", " + parse.problem;
        return parse;
    }
    return {std::nullopt, unknown};
}

} // namespace quorvel
