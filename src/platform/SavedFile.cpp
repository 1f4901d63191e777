#include "platform/SavedFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

constexpr int MostLinksFollowed = 40; // as the kernel's own limit (ELOOP)

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file a chain of symbolic links starting at `path` ends at; `info` holds its status, or
// `exists` is false when nothing is there yet. Empty with errno set when it cannot be told.
std::filesystem::path finalTarget(std::filesystem::path path, struct stat& info, bool& exists) {
    for (int links = 0; links <= MostLinksFollowed; ++links) {
        if (::lstat(path.c_str(), &info) != 0) {
            exists = false;
            return errno == ENOENT ? path : std::filesystem::path();
        }
        if (!S_ISLNK(info.st_mode)) {
            exists = true;
            return path;
        }
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) {
            errno = error.value();
            return {};
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    errno = ELOOP;
    return {};
}

} // namespace

std::string saveFileWhole(const std::filesystem::path& path, std::string_view bytes,
                          mode_t newFileMode) {
    struct stat info {};
    bool exists = false;
    const std::filesystem::path target = finalTarget(path, info, exists);
    if (target.empty())
        return std::strerror(errno);
    if (exists && !S_ISREG(info.st_mode))
        return "it is not a regular file";

    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string hidden = ".";
    hidden.append(target.filename().string()).append(".XXXXXX");
    std::string temporary = (folder / hidden).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return std::strerror(errno);
    mode_t mode = info.st_mode & 07777;
    if (!exists) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = newFileMode & ~mask;
    }
    bool saved = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int failure = saved ? 0 : errno;
    if (::close(fd) != 0 && saved) {
        saved = false;
        failure = errno;
    }
    if (saved && ::rename(temporary.c_str(), target.c_str()) != 0) {
        saved = false;
        failure = errno;
    }
    if (saved)
        return {};
    ::unlink(temporary.c_str());
    return std::strerror(failure);
}

} // namespace quorvel
