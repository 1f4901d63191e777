#include "platform/Executable.h"

#include <string>

namespace quorvel {

std::filesystem::path runningExecutable() {
    std::error_code error;
    std::string path = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error)
        return {};
    // A binary rebuilt while it runs is still named by its path, which now holds the new one.
    constexpr std::string_view deleted = " (deleted)";
    if (path.size() > deleted.size() && path.ends_with(deleted))
        path.resize(path.size() - deleted.size());
    return path;
}

} // namespace quorvel
