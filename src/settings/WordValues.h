#pragma once

#include "settings/GroupAccess.h"

#include <optional>
#include <string_view>

namespace quorvel {

// Room for the longest word a setting holds ("modified-following") and its terminator.
inline constexpr std::uint32_t WordBufferSize = 32;

// The value `name` of `key` read as one of a convention's words; nothing when unstored or not
// a word `fromWord` knows.
template <typename Convention>
std::optional<Convention> readWord(RegCtl& reg, const SettingsGroup& key, const char* name,
                                   std::optional<Convention> (*fromWord)(std::string_view)) {
    GroupReader group(reg, key);
    const auto word = group.text(name, WordBufferSize);
    return word ? fromWord(*word) : std::nullopt;
}

inline bool writeWord(RegCtl& reg, const SettingsGroup& key, const char* name,
                      std::string_view word) {
    GroupWriter group(reg, key);
    group.word(name, word);
    return group.finish();
}

} // namespace quorvel
