#pragma once

#include "settings/SettingsSchema.h"
#include "settings/SettingsStore.h"

#include <cstdint>
#include <span>
#include <string>

namespace quorvel {

// What the program reads from one stored value (or from none), by its type in the schema.
struct SettingReading {
    enum class Source {
        Unstored,       // nothing stored: the default
        Stored,         // stored in the form the program writes
        OtherForm,      // stored in another form, still read (a flag of 7 is on)
        StoredAsDefault // stored, but the reader cannot use it and takes the default
    };
    Source source = Source::Unstored;
    std::int32_t number = 0; // every type but Days and Word; Presence: 1 when present
    std::string text;        // Days and Word; a Word with no default reads as ""
};

// `stored` is null when the value is not stored.
SettingReading readSetting(const SettingDef& def, const SettingsStore::Value* stored);

// How the program writes a value of this setting.
SettingsStore::Value numberValue(const SettingDef& def, std::int32_t number);
SettingsStore::Value textValue(const SettingDef& def, std::string_view text);

// The number 4 bytes of data hold, the lowest byte first; shorter data gives the low bytes.
std::uint32_t numberOf(std::span<const std::uint8_t> data);

} // namespace quorvel
