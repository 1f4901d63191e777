#pragma once

#include "res/MessageIds.h"

#include <array>
#include <cstddef>

namespace quorvel {

// The program's key below the user's root.
inline constexpr char ProductKey[] = "Software\\Quorvel\\Version 2.5";

namespace keys {

// A name known at compile time, as a template argument.
template <std::size_t N> struct Name {
    constexpr Name(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            chars[i] = text[i];
    }
    char chars[N]{};
};

// ProductKey, '\' and `name`, terminated: the full path of a group's key.
template <Name name>
inline constexpr auto Below = [] {
    constexpr std::size_t productLength = sizeof ProductKey - 1;
    std::array<char, productLength + 1 + sizeof name.chars> path{};
    for (std::size_t i = 0; i < productLength; ++i)
        path[i] = ProductKey[i];
    path[productLength] = '\\';
    for (std::size_t i = 0; i < sizeof name.chars; ++i)
        path[productLength + 1 + i] = name.chars[i];
    return path;
}();

} // namespace keys

// A group's key and the message shown when it cannot be created for writing.
struct SettingsGroup {
    const char* key;
    int failureMessageId; // "Couldn't create registry key - ..." in the string table
};

// The ten groups.
inline constexpr SettingsGroup CountGroup{keys::Below<"Count">.data(), IdsRegistryCount};
inline constexpr SettingsGroup CopyGroup{keys::Below<"Copy">.data(), IdsRegistryCopy};
inline constexpr SettingsGroup LocationGroup{keys::Below<"Location">.data(), IdsRegistryLocation};
inline constexpr SettingsGroup OptionsGroup{keys::Below<"Options">.data(), IdsRegistryOptions};
inline constexpr SettingsGroup WindowSelsGroup{keys::Below<"Options\\WindowSels">.data(),
                                               IdsRegistryOptions};
inline constexpr SettingsGroup ActualGroup{keys::Below<"Actual">.data(), IdsRegistryActual};
inline constexpr SettingsGroup CalcGroup{keys::Below<"Calc">.data(), IdsRegistryCalc};
inline constexpr SettingsGroup TipsGroup{keys::Below<"Tips">.data(), IdsRegistryTips};
inline constexpr SettingsGroup HolDefsGroup{keys::Below<"HolDefs">.data(), IdsRegistryHolDefs};
inline constexpr SettingsGroup DisplayGroup{keys::Below<"Display">.data(), IdsRegistryDisplay};

} // namespace quorvel
