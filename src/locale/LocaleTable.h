#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvel::localetable {

enum Flag : std::uint8_t { UsDefaults = 1, MondayFirst = 2 };

// One name a locale is known by ("de", "de_DE", "iw_IL"), with its facts.
struct Entry {
    const char* name;
    std::uint8_t flags;
    const char* shortForm;
    const char* longForm;
};

// Sorted by name, byte by byte; written at build time from Qt's locale database.
extern const Entry entries[];
extern const std::size_t entryCount;

} // namespace quorvel::localetable
