#include "platform/DisplayPresence.h"

#include <cstdlib>
#include <string_view>

namespace quorvel {
namespace {

bool given(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

bool platformCanStart(std::string_view platform) {
    // A platform may carry options after a colon: "xcb:foo=bar".
    platform = platform.substr(0, platform.find(':'));
    if (platform == "xcb")
        return given("DISPLAY");
    if (platform.starts_with("wayland"))
        return given("WAYLAND_DISPLAY");
    return true;
}

} // namespace

bool displayAvailable() {
    const char* asked = std::getenv("QT_QPA_PLATFORM");
    if (!asked || !*asked)
        return given("DISPLAY") || given("WAYLAND_DISPLAY");
    std::string_view platforms = asked;
    while (!platforms.empty()) {
        const std::size_t end = platforms.find(';');
        if (platformCanStart(platforms.substr(0, end)))
            return true;
        if (end == std::string_view::npos)
            break;
        platforms.remove_prefix(end + 1);
    }
    return false;
}

} // namespace quorvel
