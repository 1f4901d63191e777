#pragma once

#include <string>

namespace quorvel {

// The user's private folder for the instance slots and the change claim: $QUORVEL_RUNTIME_DIR
// when set (tests use it), else $XDG_RUNTIME_DIR/Quorvel, else /tmp/quorvel-<uid>.
std::string runtimeFolderPath();

enum class RuntimeOpen { CreateIfMissing, ExistingOnly };

// A descriptor of the folder, -1 when it is not a real directory owned by the user and
// writable by no one else. O_NOFOLLOW and the checks on the opened descriptor stop a planted
// symlink or someone else's folder from standing in for ours.
int openRuntimeFolder(RuntimeOpen mode);

// A read-write descriptor of the regular file `name` in the folder `folderFd`, owned by the
// user; -1 otherwise. Never follows a symlink.
int openPrivateFile(int folderFd, const std::string& name, RuntimeOpen mode);

} // namespace quorvel
