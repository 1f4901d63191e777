/*
 * Finds rows of the settings table by command-line name or by stored path and name, and builds a
 * row's command-line name; the pointers returned lead into that static table.
 */
#include "settings/SettingsSchema.h"

#include <string>

namespace quorvel {
namespace {

// Folds only A to Z, whatever the locale; other bytes must match exactly.
bool sameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

} // namespace

const SettingDef* findSetting(std::string_view fullName) {
    for (const SettingDef& def : AllSettings) {
        const std::string_view group = groupDef(def.group).name;
        // The length test comes first so the index and substr stay in range: "count.holidays" is 5
        // + 1 + 8 = 14. Case counts here.
        if (fullName.size() == group.size() + 1 + def.cliName.size() &&
            fullName.substr(0, group.size()) == group && fullName[group.size()] == '.' &&
            fullName.substr(group.size() + 1) == def.cliName)
            return &def;
    }
    return nullptr;
}

const SettingDef* findStoredSetting(std::string_view path, std::string_view name) {
    // The name alone is not enough: "sel" is stored under both Calc and Actual.
    for (const SettingDef& def : AllSettings)
        if (sameName(path, groupDef(def.group).path) && sameName(name, def.name))
            return &def;
    return nullptr;
}

std::string settingName(const SettingDef& def) {
    return std::string(groupDef(def.group).name) + "." + std::string(def.cliName);
}

} // namespace quorvel
