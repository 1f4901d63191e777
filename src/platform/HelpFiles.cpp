#include "platform/HelpFiles.h"

#include "platform/Executable.h"

namespace quorvel::help {
namespace {

std::filesystem::path programDirOverride;

} // namespace

std::vector<std::filesystem::path> searchDirs(const std::filesystem::path& programDir) {
    return {programDir, (programDir / ".." / "share" / "quorvel").lexically_normal()};
}

std::optional<std::filesystem::path> findFile(std::string_view name,
                                              const std::filesystem::path& programDir) {
    if (programDir.empty())
        return std::nullopt;
    for (const auto& dir : searchDirs(programDir)) {
        const auto candidate = dir / name;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

std::filesystem::path programDir() {
    if (!programDirOverride.empty())
        return programDirOverride;
    return runningExecutable().parent_path();
}

void setProgramDirOverride(const std::filesystem::path& dir) {
    programDirOverride = dir;
}

} // namespace quorvel::help
