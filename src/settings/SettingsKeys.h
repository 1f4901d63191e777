#pragma once

namespace quorvel {

// The program's key below the user's root and its ten groups.
inline constexpr const char* ProductKey = "Software\\Quorvel\\Version 2.5";

// A group's key and the message shown when it cannot be created for writing.
struct SettingsGroup {
    const char* key;
    int failureMessageId; // "Couldn't create registry key - ..." in the string table
};

inline constexpr SettingsGroup CountGroup{"Software\\Quorvel\\Version 2.5\\Count", 446};
inline constexpr SettingsGroup CopyGroup{"Software\\Quorvel\\Version 2.5\\Copy", 448};
inline constexpr SettingsGroup LocationGroup{"Software\\Quorvel\\Version 2.5\\Location", 449};
inline constexpr SettingsGroup OptionsGroup{"Software\\Quorvel\\Version 2.5\\Options", 450};
inline constexpr SettingsGroup WindowSelsGroup{
    "Software\\Quorvel\\Version 2.5\\Options\\WindowSels", 450};
inline constexpr SettingsGroup ActualGroup{"Software\\Quorvel\\Version 2.5\\Actual", 451};
inline constexpr SettingsGroup CalcGroup{"Software\\Quorvel\\Version 2.5\\Calc", 452};
inline constexpr SettingsGroup TipsGroup{"Software\\Quorvel\\Version 2.5\\Tips", 453};
inline constexpr SettingsGroup HolDefsGroup{"Software\\Quorvel\\Version 2.5\\HolDefs", 493};
inline constexpr SettingsGroup DisplayGroup{"Software\\Quorvel\\Version 2.5\\Display", 494};

} // namespace quorvel
