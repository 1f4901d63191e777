#include "platform/PrivateLibrary.h"

#include "platform/Executable.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace quorvel {

PrivateFunction loadPrivateFunction(const std::string& libraryFile, const char* name) {
    const std::filesystem::path executable = runningExecutable();
    if (executable.empty())
        return {nullptr, "cannot find the running program's file"};
    const std::filesystem::path folder = executable.parent_path();
    std::filesystem::path library = folder / libraryFile;
    std::error_code error;
    if (!std::filesystem::exists(library, error))
        library = (folder / QUORVEL_PRIVATE_LIBDIR / libraryFile).lexically_normal();
    // Loaded by its full path, so no search path (and no RPATH) can put another in its place.
    void* handle = ::dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        const char* reason = ::dlerror();
        return {nullptr, reason ? reason : library.string() + ": cannot be loaded"};
    }
    void* function = ::dlsym(handle, name);
    if (!function)
        return {nullptr, library.string() + ": has no " + name};
    return {function, {}};
}

} // namespace quorvel
