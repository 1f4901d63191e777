#include "platform/Executable.h"

namespace quorvel {

std::filesystem::path runningExecutable() {
    std::error_code error;
    auto path = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

} // namespace quorvel
