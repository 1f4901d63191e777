#include "platform/PhysicalMemory.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/sysinfo.h>

namespace quorvel {

std::optional<std::uint64_t> memAvailableFromText(std::string_view meminfo) {
    constexpr std::string_view Key = "MemAvailable:";
    for (std::size_t at = meminfo.find(Key); at != std::string_view::npos;
         at = meminfo.find(Key, at + 1)) {
        if (at != 0 && meminfo[at - 1] != '\n')
            continue;
        const std::size_t digits = meminfo.find_first_not_of(' ', at + Key.size());
        if (digits == std::string_view::npos)
            return std::nullopt;
        std::uint64_t kib = 0;
        const char* end = meminfo.data() + meminfo.size();
        const auto [next, error] = std::from_chars(meminfo.data() + digits, end, kib);
        if (error != std::errc() || next == meminfo.data() + digits)
            return std::nullopt;
        return kib * 1024; // the kernel writes kB, meaning KiB
    }
    return std::nullopt;
}

PhysicalMemory physicalMemory() {
    PhysicalMemory memory;
    struct sysinfo info {};
    if (sysinfo(&info) == 0) {
        memory.totalBytes = static_cast<std::uint64_t>(info.totalram) * info.mem_unit;
        memory.availableBytes = static_cast<std::uint64_t>(info.freeram) * info.mem_unit;
    }
    std::ifstream file("/proc/meminfo");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (const auto available = memAvailableFromText(text))
        memory.availableBytes = *available;
    return memory;
}

} // namespace quorvel
