#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

// The line for the system the program runs on: its name and version as the system tells them.
std::string systemVersionText();

// A physical memory amount: whole KB ("1024 KB" for 1 MiB, "0 KB" below 1024 bytes).
std::string memoryText(std::uint64_t bytes);

} // namespace quorvel
