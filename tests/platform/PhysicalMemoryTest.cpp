#include "platform/PhysicalMemory.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(PhysicalMemory, AvailableMemoryIsReadFromItsOwnLine) {
    constexpr const char* Meminfo = "MemTotal:       16318420 kB\n"
                                    "MemFree:         1203112 kB\n"
                                    "MemAvailable:    9876543 kB\n"
                                    "Buffers:          412000 kB\n";
    EXPECT_EQ(memAvailableFromText(Meminfo), 9876543ull * 1024);
    EXPECT_EQ(memAvailableFromText("MemTotal: 100 kB\nXMemAvailable: 5 kB\n"), std::nullopt);
    EXPECT_EQ(memAvailableFromText("MemAvailable:\n"), std::nullopt);
    EXPECT_EQ(memAvailableFromText(""), std::nullopt);
}

TEST(PhysicalMemory, TheMachineReportsSomeMemory) {
    const PhysicalMemory memory = physicalMemory();
    EXPECT_GT(memory.totalBytes, 0u);
    EXPECT_GT(memory.availableBytes, 0u);
    EXPECT_LE(memory.availableBytes, memory.totalBytes);
}

} // namespace
} // namespace quorvel
