#include "settings/Settings.h"

#include "res/StringTable.h"

namespace quorvel {

std::string failureText(const SettingsWrite& write) {
    const std::string message = stringById(groupDef(write.group).failureMessageId);
    return write.reason.empty() ? message : write.reason + "\n" + message;
}

SettingReading GroupValues::reading(Setting setting) const {
    const SettingDef& def = settingDef(setting);
    const SettingsStore::Value* found = nullptr;
    for (const auto& value : m_values)
        if (findStoredSetting(groupDef(def.group).path, value.name) == &def)
            found = &value;
    return readSetting(def, found);
}

std::int32_t GroupValues::number(Setting setting, std::int32_t byDefault) const {
    const SettingReading read = reading(setting);
    return read.source == SettingReading::Source::Unstored ||
                   read.source == SettingReading::Source::StoredAsDefault
               ? byDefault
               : read.number;
}

GroupWrite& GroupWrite::number(Setting setting, std::int32_t value) {
    m_values.push_back(numberValue(settingDef(setting), value));
    return *this;
}

GroupWrite& GroupWrite::text(Setting setting, std::string_view text) {
    m_values.push_back(textValue(settingDef(setting), text));
    return *this;
}

Settings::Settings() = default;

Settings::Settings(std::filesystem::path storeFile) : m_storeFile(std::move(storeFile)) {}

Settings::~Settings() = default;

SettingsStore& Settings::store() {
    if (!m_store)
        m_store = std::make_unique<SettingsStore>(storeFile());
    return *m_store;
}

std::filesystem::path Settings::storeFile() const {
    if (m_store)
        return m_store->file();
    return m_storeFile ? *m_storeFile : SettingsStore::defaultFile();
}

GroupValues Settings::read(SettingGroup group) {
    if (m_setAside)
        return {};
    std::vector<SettingsStore::Value> values;
    if (store().groupValues(groupDef(group).path, values) != SettingsStatus::Ok)
        return {};
    return GroupValues(std::move(values), true);
}

SettingsWrite Settings::write(const GroupWrite& values) {
    SettingsWrite outcome{values.group(), SettingsStatus::NotSaving, {}};
    if (m_setAside)
        return outcome;
    outcome.status = store().writeValues(groupDef(values.group()).path, values.values());
    if (outcome.status != SettingsStatus::Ok)
        outcome.reason = store().lastFailure();
    return outcome;
}

SettingsStatus Settings::check(std::string& reason) {
    const SettingsStatus status = store().check();
    reason = store().lastFailure();
    return status;
}

void Settings::setAside() {
    m_setAside = true;
    release();
}

void Settings::release() {
    m_store.reset();
}

} // namespace quorvel
