#pragma once

#include <filesystem>

namespace quorvel {

// The running program's own file with every symbolic link resolved (/proc/self/exe), so that
// shortcuts and the help look-up find the real binary, installed or in the build tree. Empty
// when the system cannot tell.
std::filesystem::path runningExecutable();

} // namespace quorvel
