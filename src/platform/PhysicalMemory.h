#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvel {

struct PhysicalMemory {
    std::uint64_t totalBytes = 0;
    // What programs may still take without swapping.
    std::uint64_t availableBytes = 0;
};

// The machine's physical memory now: the kernel's MemAvailable where it reports one, else
// its free memory; zeros when the system does not tell.
PhysicalMemory physicalMemory();

// MemAvailable from the text of /proc/meminfo, in bytes; nothing when the line is missing.
std::optional<std::uint64_t> memAvailableFromText(std::string_view meminfo);

} // namespace quorvel
