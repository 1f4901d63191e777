#pragma once

#include "settings/SettingReading.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsStatus.h"
#include "settings/SettingsStore.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// How a group's write came out. The window shows a failed one as the group's "Couldn't create
// registry key" message, after the store's reason.
struct SettingsWrite {
    SettingGroup group = SettingGroup::Count;
    SettingsStatus status = SettingsStatus::Ok;
    std::string reason; // "<file>: <why>", or empty when nothing more is known

    // A store set aside for the run takes nothing and tells nothing.
    bool failed() const {
        return status != SettingsStatus::Ok && status != SettingsStatus::NotSaving;
    }
};

// The message for a failed write: the reason, when known, on a line before the group's text.
std::string failureText(const SettingsWrite& write);

// One group's stored values as read at one moment; every setting of the group reads its
// default when the group is not stored or could not be read.
class GroupValues {
public:
    GroupValues() = default;
    explicit GroupValues(std::vector<SettingsStore::Value> values, bool stored)
        : m_values(std::move(values)), m_stored(stored) {}

    // Whether the group itself is stored, whatever it holds.
    bool isStored() const { return m_stored; }
    SettingReading reading(Setting setting) const;
    std::int32_t number(Setting setting) const { return reading(setting).number; }
    // A number whose default is decided by the caller (the frame's size).
    std::int32_t number(Setting setting, std::int32_t byDefault) const;
    bool flag(Setting setting) const { return number(setting) != 0; }
    std::string text(Setting setting) const { return reading(setting).text; }

private:
    std::vector<SettingsStore::Value> m_values;
    bool m_stored = false;
};

// The values one write stores in one group, all or none.
class GroupWrite {
public:
    explicit GroupWrite(SettingGroup group) : m_group(group) {}

    GroupWrite& number(Setting setting, std::int32_t value);
    GroupWrite& flag(Setting setting, bool on) { return number(setting, on ? 1 : 0); }
    GroupWrite& text(Setting setting, std::string_view text);

    SettingGroup group() const { return m_group; }
    const std::vector<SettingsStore::Value>& values() const { return m_values; }

private:
    SettingGroup m_group;
    std::vector<SettingsStore::Value> m_values;
};

// The program's settings, read and written by group. A read never fails: what cannot be read
// reads as its default. Owned by the frame and lent to the windows that read and write.
class Settings {
public:
    // The store at SettingsStore::defaultFile(), looked up at the first use so that a
    // --config-dir given after construction still counts.
    Settings();
    explicit Settings(std::filesystem::path storeFile);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    std::filesystem::path storeFile() const;

    GroupValues read(SettingGroup group);
    SettingsWrite write(const GroupWrite& values);

    // Opens and checks the store: Ok, NotFound (none yet) or why it cannot be used, with the
    // store's words in `reason`.
    SettingsStatus check(std::string& reason);
    // For the rest of the run every setting reads its default and nothing is written.
    void setAside();
    bool isSetAside() const { return m_setAside; }
    // Lets go of the file, so it can be moved; the next use opens it again.
    void release();

    SettingsStore& store();

private:
    std::optional<std::filesystem::path> m_storeFile;
    std::unique_ptr<SettingsStore> m_store;
    bool m_setAside = false;
};

} // namespace quorvel
