#include "platform/RuntimeFolder.h"

#include "platform/XdgPaths.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

std::string runtimeFolderPath() {
    if (const char* overridden = std::getenv("QUORVEL_RUNTIME_DIR"); overridden && *overridden)
        return overridden;
    if (const std::filesystem::path xdgDir = xdg::runtimeDir(); !xdgDir.empty())
        return (xdgDir / "Quorvel").string();
    return "/tmp/quorvel-" + std::to_string(geteuid());
}

int openRuntimeFolder(RuntimeOpen mode) {
    const std::string path = runtimeFolderPath();
    if (mode == RuntimeOpen::CreateIfMissing && mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return -1;
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid() ||
        (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

int openPrivateFile(int folderFd, const std::string& name, RuntimeOpen mode) {
    const int flags =
        O_RDWR | O_NOFOLLOW | O_CLOEXEC | (mode == RuntimeOpen::CreateIfMissing ? O_CREAT : 0);
    const int fd = openat(folderFd, name.c_str(), flags, 0600);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
        close(fd);
        return -1;
    }
    return fd;
}

} // namespace quorvel
