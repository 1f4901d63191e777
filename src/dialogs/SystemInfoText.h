#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

// What a Windows version query reports.
struct WindowsVersionInfo {
    std::uint32_t platformId = 0; // 1 the Windows 9x family, 2 the NT family
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t build = 0;
    std::string servicePack; // may be empty: the line then ends in a space
};

// The About box's line for a Windows version: "Microsoft Windows XP Service Pack 2",
// "Microsoft Windows NT 4.0 (Build 1381)", or "Unknown Windows version N" where N names the
// branch of the table that did not know the version.
std::string windowsVersionText(const WindowsVersionInfo& info);

// The line for the system the program runs on: its name and version as the system tells them.
std::string systemVersionText();

// A physical memory amount: whole KB ("1024 KB" for 1 MiB, "0 KB" below 1024 bytes).
std::string memoryText(std::uint64_t bytes);

} // namespace quorvel
