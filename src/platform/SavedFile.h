#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace quorvel {

// Writes `bytes` as the whole new content of `path`, all at once as QSaveFile does: into a
// temporary file beside the target, then renamed over it, so a reader sees the old file or the
// new one and never half of either. A symbolic link is written through to the file it names
// (the link stays a link); a target that is there and is no regular file (a folder, a device,
// a pipe) is refused and left alone. An existing file keeps its permissions, a new one gets
// `newFileMode` under the umask. Empty on success, else why it failed.
std::string saveFileWhole(const std::filesystem::path& path, std::string_view bytes,
                          mode_t newFileMode);

} // namespace quorvel
