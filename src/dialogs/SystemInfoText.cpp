#include "dialogs/SystemInfoText.h"

#include <QString>
#include <QSysInfo>

namespace quorvel {
namespace {

constexpr const char* Windows = "Microsoft Windows";

std::string named(const char* release, const std::string& servicePack) {
    return std::string(Windows) + " " + release + " " + servicePack;
}

std::string unknown(int branch) {
    return "Unknown Windows version " + std::to_string(branch);
}

} // namespace

std::string windowsVersionText(const WindowsVersionInfo& info) {
    const std::string& sp = info.servicePack;
    if (info.platformId == 1) {
        switch (info.minor) {
        case 0:
            return named("95", sp);
        case 10:
            return named("98", sp);
        case 90:
            return named("Me", sp);
        default:
            return unknown(1);
        }
    }
    if (info.platformId != 2)
        return unknown(5);
    switch (info.major) {
    case 3:
    case 4:
        return std::string(Windows) + " NT " + std::to_string(info.major) + "." +
               std::to_string(info.minor) + " (Build " + std::to_string(info.build & 0xFFFFu) + ")";
    case 5:
        return info.minor == 0 ? named("2000", sp) : info.minor == 1 ? named("XP", sp) : unknown(2);
    case 6:
        return info.minor == 0 ? named("Vista", sp) : info.minor == 1 ? named("7", sp) : unknown(3);
    default:
        return unknown(4);
    }
}

std::string systemVersionText() {
    return QSysInfo::prettyProductName().toStdString();
}

std::string memoryText(std::uint64_t bytes) {
    return std::to_string(bytes / 1024) + " KB";
}

} // namespace quorvel
