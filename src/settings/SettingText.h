#pragma once

#include "settings/SettingReading.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Settings as `quorvel settings` writes and takes them: flags on/off, dates YYYY-MM-DD, the
// words of a choice, numbers in decimal.

// What the program reads, in those words: "on", "1111100", "2024-07-01", "desktop".
std::string settingText(const SettingDef& def, const SettingReading& reading);
// Stored data as it is, whatever the setting: a text, a decimal number of 4 bytes, else hex.
std::string storedText(const SettingsStore::Value& value);
// What the setting takes: "on or off", "a number from 0 to 2".
std::string expectedText(const SettingDef& def);

// What `text` asks to store: a value, or (a caution prompt's "on") no value at all.
struct SettingChange {
    enum class Kind { Store, Remove };
    Kind kind = Kind::Store;
    SettingsStore::Value value;
};
enum class Checking { AsTheProgramWrites, AnyNumberOrText };
// Nothing when the setting does not take `text`. AnyNumberOrText stores any number for a
// number-typed setting, and any text for a text-typed one.
std::optional<SettingChange> parseSettingText(const SettingDef& def, std::string_view text,
                                              Checking checking);

} // namespace quorvel
